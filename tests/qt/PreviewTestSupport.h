#pragma once
// Shared by the preview's Qt tests: a fixed sheet, and hands for the modal
// boxes and dialogs that the windows open.
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Pointer.h"
#include "model/Settings.h"
#include "canvas/Canvas.h"

// Readable rectangles in failure messages.
inline char* toString(const Rect& r) {
  return qstrdup(QString("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom).toUtf8().constData());
}

// A 20 x 28 cm sheet shown in centimetres: a 500 x 700 paint box is 0.04 cm per pixel.
inline void UseTestSheet() {
  QLocale::setDefault(QLocale::c());  // edits show a decimal point
  ResetSettings();
  SetPrinterService(nullptr);
  GlobalSettings.UnitSystem = 0;
  ApplyUnitFactor();
  UnitName = "cm";
  PrintableWidth = 20;
  PrintableHeight = 28;
}

// Runs act on the next modal window of type W once it is up (polling the event loop).
template <class W>
void OnNextModal(std::function<void(W*)> act, int tries = 300) {
  QTimer::singleShot(5, [act, tries] {
    if (auto* w = dynamic_cast<W*>(QApplication::activeModalWidget())) {
      act(w);
    } else if (tries > 0) {
      OnNextModal<W>(act, tries - 1);
    }
  });
}

// What the next message box said; it is closed with OK.
struct BoxSeen {
  int count = 0;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

inline void CatchNextBox(BoxSeen& seen) {
  OnNextModal<QMessageBox>([&seen](QMessageBox* box) {
    ++seen.count;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    box->accept();
  });
}
