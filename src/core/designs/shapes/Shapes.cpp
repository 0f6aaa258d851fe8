#include "designs/shapes/Shapes.h"

#include <cmath>

#include "page/PageFrame.h"

Point AreaCentre(int32_t width, int32_t height) {
  return {width / 2 - OriginX, height / 2 + OriginY};
}

Point OnEllipse(Point c, Extended rx, Extended ry, Extended a) {
  Extended s, cs;
  SinCos(a, s, cs);
  return {c.x + Nearest(rx * cs), c.y + Nearest(ry * s)};
}
