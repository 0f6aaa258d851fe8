#pragma once
// Colour buttons: the swatch glyph, the colour dialog, and the 0x00BBGGRR
// colours of our files against Qt's colours.
#include <QColor>
#include <QPixmap>
#include <cstdint>

class QAbstractButton;
class QWidget;

QColor QColorFromBGR(uint32_t color);
uint32_t BGRFromQColor(const QColor& c);

// The glyph of a button of that size: as wide as the button, half as high,
// a black-outlined rectangle of the colour from x 1 to width - 3; transparent elsewhere.
QPixmap ColorSwatchPixmap(int buttonWidth, int buttonHeight, uint32_t color);
// Makes that glyph the button's only image.
void ColorSwatch(QAbstractButton* button, uint32_t color);

// The colour dialog, opened on colour; true and colour changed on OK.
bool PickColor(QWidget* parent, uint32_t& color);
