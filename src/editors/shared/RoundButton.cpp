/*
 * Paints a round push button and turns presses on its face into clicked(). Each paint computes the
 * ellipse kept in face_, and a press counts only inside it, so the button takes no press before
 * its first paint or between a resize and the next paint. The press sets down_ and the release
 * clears it; both ask for a repaint, because down_ decides the rim's colours and widths.
 */
#include "shared/RoundButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "shared/ColorSwatch.h"

RoundButton::RoundButton(QWidget* parent) : QWidget(parent) {
  color_ = BGRFromQColor(palette().color(QPalette::Button));
  resize(50, 50);
}

void RoundButton::SetButtonColor(uint32_t color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void RoundButton::SetCaption(const QString& caption) {
  if (caption.isEmpty() || caption == caption_) return;
  caption_ = caption;
  update();
}

QColor RoundButton::CaptionColor() const {
  if (!isEnabled()) return QColor(0x80, 0x80, 0x80);
  // The low byte of color_ is red, the next green, the third blue. Mid grey 0x808080 sums to 3 *
  // 128 = 384 and still gets a white caption.
  const int sum = int(color_ & 0xFF) + int((color_ >> 8) & 0xFF) + int((color_ >> 16) & 0xFF);
  return sum <= 384 ? Qt::white : Qt::black;
}

RoundButton::CaptionParts RoundButton::SplitCaption(const QString& caption) {
  CaptionParts parts;
  const qsizetype amp = caption.indexOf('&');
  // Only the first ampersand counts. "&Stop" splits into "", "S" and "top"; "Stop&" has nothing to
  // mark and stays whole, ampersand included.
  if (amp < 0 || amp >= caption.size() - 1) {
    parts.before = caption;
    return parts;
  }
  parts.hasMnemonic = true;
  parts.before = caption.left(amp);
  parts.mnemonic = caption.mid(amp + 1, 1);
  parts.after = caption.mid(amp + 2);
  return parts;
}

void RoundButton::resizeEvent(QResizeEvent*) {
  // A stale face would take clicks outside the new ellipse until the next paint.
  face_.reset();
}

void RoundButton::paintEvent(QPaintEvent*) {
  const int w = width(), h = height();
  const QRect faceRect(3, 3, w - 6, h - 6);
  face_ = QRegion(faceRect, QRegion::Ellipse);

  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor fill = QColorFromBGR(color_);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);

  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(QRectF(faceRect));

  // Border, 2 pixels out from the face.
  p.setPen(QPen(down_ ? QColor(Qt::black) : shadow, 1));
  p.drawEllipse(QRectF(1.5, 1.5, w - 3.0, h - 3.0));

  // Raised or sunken rim: upper-left half from the top-right corner direction
  // counter-clockwise to the bottom-left one, then the lower-right half.
  const double a = std::atan2(double(h - 6), double(w - 6)) * 180.0 / M_PI;
  // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock. A square face
  // gives 45 degrees, so start is 720 and span 2880, and the first half ends at 225 degrees, the
  // bottom-left.
  const int start = int(std::lround(a * 16)), span = 180 * 16;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(down_ ? shadow : light, down_ ? 1 : 2));
  p.drawArc(QRectF(faceRect), start, span);
  p.setPen(QPen(down_ ? light : shadow, down_ ? 1 : 2));
  p.drawArc(QRectF(2, 2, w - 4, h - 4), start + span, span);

  if (caption_.isEmpty()) return;
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setFont(font());
  p.setPen(CaptionColor());
  const QFontMetrics fm(font());
  // Centred on the whole caption, ampersand included.
  const int x = w / 2 - fm.horizontalAdvance(caption_) / 2;
  const int y = h / 2 - fm.height() / 2;
  const int base = y + fm.ascent();
  const CaptionParts parts = SplitCaption(caption_);
  p.drawText(x, base, parts.before);
  if (!parts.hasMnemonic) return;
  int at = x + fm.horizontalAdvance(parts.before);
  QFont under = font();
  under.setUnderline(true);
  p.setFont(under);
  p.drawText(at, base, parts.mnemonic);
  at += QFontMetrics(under).horizontalAdvance(parts.mnemonic);
  p.setFont(font());
  p.drawText(at, base, parts.after);
}

void RoundButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !face_ || !face_->contains(e->position().toPoint())) {
    e->ignore();
    return;
  }
  down_ = true;
  update();
}

void RoundButton::mouseReleaseEvent(QMouseEvent* e) {
  if (!down_ || e->button() != Qt::LeftButton) return;
  down_ = false;
  update();
  // The release is tested against the whole widget, not the ellipse; dragging out of the rectangle
  // cancels the click. down_ is already false, so a slot sees the button up.
  if (rect().contains(e->position().toPoint())) emit clicked();
}
