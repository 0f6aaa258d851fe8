/*
 * Places shapes on the canvas: one function finds the area's centre relative to the origin, the
 * other rounds offsets around a centre.
 */
#include "designs/shapes/Shapes.h"

#include <cmath>

#include "canvas/Canvas.h"
#include "page/PageFrame.h"

Point AreaCentre(const Canvas& c, int32_t width, int32_t height) {
  return {width / 2 - c.OriginX(), height / 2 + c.OriginY()};
}

Point OnEllipse(Point c, Extended rx, Extended ry, Extended a) {
  Extended s, cs;
  SinCos(a, s, cs);
  return {c.x + Nearest(rx * cs), c.y + Nearest(ry * s)};
}
