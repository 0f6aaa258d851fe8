/*
 * Finds the drawing area's middle, shifted by the origin, and points on an ellipse rounded to
 * canvas units.
 */
#include "papers/shapes/Shapes.h"

#include <cmath>

#include "output/PageFrame.h"

TPoint AreaCentre(int32_t width, int32_t height) {
  return {width / 2 - OriginX, height / 2 + OriginY};
}

TPoint OnEllipse(TPoint c, Extended rx, Extended ry, Extended a) {
  Extended s, cs;
  SinCos(a, s, cs);
  return {c.x + Nearest(rx * cs), c.y + Nearest(ry * s)};
}
