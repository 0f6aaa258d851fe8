/*
 * Draws a star as one closed polyline around the area's centre, its vertices alternating between
 * outer and inner radii. Both radii derive from half the area's width and are scaled per axis, so
 * the star keeps its proportions in centimetres.
 */
#include "designs/shapes/StarPaper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "designs/shapes/Shapes.h"
#include "kinds/KindTable.h"

void StarPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<StarPaper>());
  DesignName = "Star paper";
  Ratio = 1.0L;
  PointCount = 4;
  HeartSize = 10;
  DoubleSize = 15;
  SingleStar = false;
  LineStyles = GlobalSettings.SingleLineSet;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

DrawResult StarPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  if (!(AreaWidth > 0) || !(AreaHeight > 0)) return {};
  const Point centre = AreaCentre(c, width, height);
  const Extended sx = width / AreaWidth, sy = height / AreaHeight;
  const int32_t n = FieldOf<&StarPaper::PointCount>().Clamp(PointCount);
  const Extended heart = FieldOf<&StarPaper::HeartSize>().Clamp(HeartSize) / 5.0L;
  // A HeartSize of 0 gives an inner radius of rOut / 1.3, while 10 makes heart 2 and gives rOut /
  // 5.3.
  const Extended rOut = AreaWidth / 2, rIn = rOut / (heart * heart + 1.3L);
  const auto at = [&](Extended r, Extended th) { return OnEllipse(centre, r * sx, r * sy, th); };
  std::vector<Point> pts;
  if (SingleStar) {
    pts.reserve(size_t(2 * n + 1));
    for (int32_t i = 0; i < 2 * n; ++i)
      pts.push_back(at(i % 2 == 0 ? rOut : rIn, (static_cast<Extended>(i) / n - 0.5L) * kPi));
  } else {
    // DoubleSize 15 puts the shorter points 15/25 of the way from the notches to the long points;
    // 25 makes both kinds equal.
    const Extended rMid = (rOut - rIn) * FieldOf<&StarPaper::DoubleSize>().Clamp(DoubleSize) / 25 + rIn;
    pts.reserve(size_t(4 * n + 1));
    for (int32_t i = 0; i < 4 * n; ++i) {
      // Odd vertices are notches and even ones alternate long and short, so n counts the long
      // points: 4 gives 16 vertices, 22.5 degrees apart.
      const Extended r = i % 2 == 1 ? rIn : (i / 2) % 2 == 0 ? rOut : rMid;
      pts.push_back(at(r, (static_cast<Extended>(i) / n - 1) * kPi / 2));
    }
  }
  pts.push_back(pts[0]);
  SelectPen(c, ls.LevelPen(0));
  c.Polyline(pts);
  return {};
}

TESSELOR_DESIGN(StarPaper)
