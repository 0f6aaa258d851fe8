/*
 * Computes the scale and the baseline offset for placing text laid out at a reference size.
 */
#include "canvas/TextPlace.h"

#include "canvas/Canvas.h"

double TextScale(int32_t height, double ascent, double descent, double referenceEm) {
  // Negated as a double: -INT32_MIN does not fit an int32_t.
  if (height < 0) return -double(height) / referenceEm;
  const double cell = ascent + descent;
  // A font without any cell height gets scale 0 instead of a division by zero.
  return cell > 0 ? height / cell : 0.0;
}

PointF TextStart(int32_t flags, bool middle, double width, double ascent, double descent) {
  PointF d{0, ascent};
  // Compared whole and before taRight, since in GDI's flags taCenter contains taRight's bit.
  if ((flags & taCenter) == taCenter)
    d.x = -width / 2;
  else if (flags & taRight)
    d.x = -width;
  // Ascent 8 and descent 2 give 3, so the cell spans -5 to 5.
  if (middle)
    d.y = (ascent - descent) / 2;
  else if ((flags & taBaseline) == taBaseline)
    d.y = 0;
  else if (flags & taBottom)
    d.y = -descent;
  return d;
}
