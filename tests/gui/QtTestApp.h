#pragma once
// Fonts and painting need an application object; one serves the whole run.
#include <QApplication>

inline void EnsureQtApp() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "gui_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // never deleted: tearing Qt down during static destruction is fragile
}
