#pragma once
// Pointer events sent straight to a widget, as the preview tests drive it.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// A pointer move without buttons, straight to the widget.
inline void HoverAt(QWidget* w, QPoint p) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Press, then let the pointer warp that a handle press asks for arrive.
inline void PressAt(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  HoverAt(w, p);
  QTest::mousePress(w, b, Qt::NoModifier, p);
  QCoreApplication::processEvents();
}

inline void DragTo(QWidget* w, QPoint p) { QTest::mouseMove(w, p); }

inline void ReleaseAt(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseRelease(w, b, Qt::NoModifier, p);
  QCoreApplication::processEvents();
}
