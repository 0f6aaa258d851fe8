#pragma once
// A live preview for the editor frame tests, telling what a frame's handler
// asked of it. A repaint of the page while not zoomed can only come from
// RefreshPreview; leaving the zoom view comes from LeaveZoom (or RefreshPreview).
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <functional>

#include "PreviewWindow.h"

class PreviewProbe : public QObject {
 public:
  PreviewWindow view;
  int paints = 0;

  // Shows CurrentDesign's area as it is now.
  PreviewProbe() {
    view.resize(700, 900);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) qWarning("preview not exposed");
    view.ViewPaintBox->installEventFilter(this);
    view.UpdateAreaRect();
  }
  bool Repaints(const std::function<void()>& action) {
    Settle();
    paints = 0;
    action();
    Settle();
    return paints > 0;
  }
  bool LeavesZoom(const std::function<void()>& action) {
    view.Zoom();
    if (!view.Zoomed()) return false;
    action();
    return !view.Zoomed();
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }

 private:
  static void Settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QTest::qWait(10);
    }
  }
};
