// Tesselor: designing and printing graph paper.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "page/WindowPlacement.h"
#include "Startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return RunTesselor(app);
}
