/*
 * Converts between packed colours with red in the low byte and QColor, draws a colour rectangle
 * for a button's icon, and lets the user pick a new colour. Callers hold only packed values, so
 * byte order is dealt with in the two converters alone.
 */
#include "shared/ColorSwatch.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QIcon>
#include <QPainter>
#include <algorithm>

QColor QColorFromBGR(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

uint32_t BGRFromQColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16);
}

// A 40 by 20 button gives a 40 by 10 pixmap with the rectangle on x 1 to 36. Sizes are raised to
// at least 1 because a pixmap of zero size is null and can't be painted on.
QPixmap ColorSwatchPixmap(int buttonWidth, int buttonHeight, uint32_t color) {
  const int w = std::max(buttonWidth, 1), h = std::max(buttonHeight / 2, 1);
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  if (w < 5 || h < 2) return pm;
  QPainter p(&pm);
  // The rectangle covers x 1 .. w - 4 and y 0 .. h - 1, outline included.
  p.fillRect(QRect(1, 0, w - 4, h), QColorFromBGR(color));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  // With a 1 pixel pen drawRect reaches one pixel beyond the given width and height, so both are
  // one less than in the fill.
  p.drawRect(QRect(1, 0, w - 5, h - 1));
  return pm;
}

void ColorSwatch(QAbstractButton* button, uint32_t color) {
  const QPixmap pm = ColorSwatchPixmap(button->width(), button->height(), color);
  button->setIcon(QIcon(pm));
  button->setIconSize(pm.size());
}

bool PickColor(QWidget* parent, uint32_t& color) {
  // Our own dialog rather than a platform one, so that it behaves alike everywhere.
  QColorDialog dlg(QColorFromBGR(color), parent);
  dlg.setOption(QColorDialog::DontUseNativeDialog);
  if (dlg.exec() != QDialog::Accepted) return false;
  color = BGRFromQColor(dlg.currentColor());
  return true;
}
