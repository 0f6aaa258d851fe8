/*
 * Paints a fixed-size, frameless window that stays on top, centred on the primary screen when
 * there is one. Each paint redraws everything from back to front, so the grid comes before the
 * translucent band and the band before its text.
 */
#include "SplashWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setFixedSize(667, 298);
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xF4, 0xF8, 0xFF));
  // A sheet of graph paper: minor, medium and major lines.
  const QRect sheet = rect().adjusted(12, 12, -12, -12);
  for (int i = 0, x = sheet.left(); x <= sheet.right(); ++i, x += 6) {
    // Tens are tested before fives because every tenth line is also a fifth: x = 12 and 72 are
    // major, x = 42 is medium.
    p.setPen(i % 10 == 0 ? QColor(0x01, 0x8A, 0xEF) : i % 5 == 0 ? QColor(0x00, 0xB9, 0xFF) : QColor(0xC8, 0xE6, 0xFF));
    p.drawLine(x, sheet.top(), x, sheet.bottom());
  }
  for (int i = 0, y = sheet.top(); y <= sheet.bottom(); ++i, y += 6) {
    p.setPen(i % 10 == 0 ? QColor(0x01, 0x8A, 0xEF) : i % 5 == 0 ? QColor(0x00, 0xB9, 0xFF) : QColor(0xC8, 0xE6, 0xFF));
    p.drawLine(sheet.left(), y, sheet.right(), y);
  }
  // The lowered panel and its black frame.
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(sheet.adjusted(-1, -1, 0, 0));
  p.setPen(Qt::black);
  // A one-pixel pen draws a QRect one pixel wider and higher than its size, hence the -1 that
  // keeps the right and bottom edges visible.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont f("Arial", 40, QFont::Bold);
  p.setFont(f);
  const QRect band(sheet.left() + 60, sheet.center().y() - 45, sheet.width() - 120, 90);
  p.fillRect(band, QColor(255, 255, 255, 230));
  p.setPen(QColor(0x10, 0x30, 0x70));
  p.drawText(band, Qt::AlignCenter, "Tesselor");
  p.setFont(QFont("Arial", 11));
  p.drawText(band.adjusted(0, 0, 0, 40), Qt::AlignHCenter | Qt::AlignBottom, "graph paper, to the hundredth of a millimetre");
}
