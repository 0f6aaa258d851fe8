/*
 * Draws an ellipse as wide and high as the area, with optional radii from its centre. The radii go
 * first in the level 1 pen, so the level 0 outline covers their ends.
 */
#include "designs/shapes/EllipseShapePaper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "designs/shapes/Shapes.h"
#include "kinds/KindTable.h"

namespace {
}

void EllipseShapePaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<EllipseShapePaper>());
  DesignName = "Ellipse";
  SectorCount = 24;
  LineStyles = GlobalSettings.SingleLineSet;
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

DrawResult EllipseShapePaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  const Point centre = AreaCentre(c, width, height);
  const Extended rx = width / 2.0L, ry = height / 2.0L;
  const int32_t n = FieldOf<&EllipseShapePaper::SectorCount>().Clamp(SectorCount);
  if (n > 0) {
    SelectPen(c, ls.LevelPen(1));
    for (int32_t k = 0; k < n; ++k) {
      // The angle is the ellipse's parameter, so sectors look equal only when rx and ry match in
      // size: 45 degrees with radii 100 and 50 lands near (71, 35).
      const Point p = OnEllipse(centre, rx, ry, 2 * kPi * k / n);
      c.MoveTo(centre.x, centre.y);
      c.LineTo(p.x, p.y);
    }
  }
  SelectPen(c, ls.LevelPen(0));
  BezierEllipse(c, 0, centre.x, centre.y, rx, ry);
  return {};
}

TESSELOR_DESIGN(EllipseShapePaper)
