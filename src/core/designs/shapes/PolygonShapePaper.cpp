/*
 * Draws a closed polygon over its optional circle and radii. The vertices are computed once and
 * shared by the radii and the outline, which is painted last in the level 0 pen.
 */
#include "designs/shapes/PolygonShapePaper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "designs/shapes/Shapes.h"
#include "kinds/KindTable.h"

namespace {
}

void PolygonShapePaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<PolygonShapePaper>());
  DesignName = "Polygon";
  Ratio = 1.0L;
  SideCount = 7;
  ShowRadii = true;
  ShowCircle = true;
  LineStyles = GlobalSettings.SingleLineSet;
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

DrawResult PolygonShapePaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  // Written as a negated test so that NaN is refused along with zero and negative sizes, which are
  // divisors below.
  if (!(AreaWidth > 0) || !(AreaHeight > 0)) return {};
  const Point centre = AreaCentre(c, width, height);
  const Extended R = AreaWidth / 2;
  const Extended Rx = R * (width / AreaWidth), Ry = R * (height / AreaHeight);
  const int32_t n = FieldOf<&PolygonShapePaper::SideCount>().Clamp(SideCount);
  if (ShowCircle) {
    SelectPen(c, ls.LevelPen(1));
    BezierEllipse(c, 0, centre.x, centre.y, Rx, Ry);
  }
  std::vector<Point> pts(static_cast<size_t>(n + 1));
  // Starting at -90 degrees puts the first vertex straight above or below the centre, by the sign
  // of Ry; with 7 sides the next is at about -38.6 degrees.
  for (int32_t g = 0; g < n; ++g) pts[size_t(g)] = OnEllipse(centre, Rx, Ry, (2.0L * g / n - 0.5L) * kPi);
  pts[size_t(n)] = pts[0];
  if (ShowRadii) {
    SelectPen(c, ls.LevelPen(1));
    for (int32_t g = 0; g < n; ++g) {
      c.MoveTo(centre.x, centre.y);
      c.LineTo(pts[size_t(g)].x, pts[size_t(g)].y);
    }
  }
  SelectPen(c, ls.LevelPen(0));
  c.Polyline(pts);
  return {};
}

TESSELOR_DESIGN(PolygonShapePaper)
