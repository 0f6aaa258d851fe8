/*
 * Draws a regular polygon with optional radii and circumscribed circle, and gives the design its
 * defaults, stream format, copy and range check. One list of vertices serves both the radii and
 * the sides, so they meet exactly.
 */
#include "papers/shapes/PapPolygonShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "papers/shapes/Shapes.h"

namespace {
}

void TPapPolygonShape::Create() {
  TPap::Create();
  TakeRow(32);
  DesignName = "Polygon";
  Ratio = 1.0L;
  SideCount = 7;
  ShowRadii = true;
  ShowCircle = true;
  LineSet = Settings.SingleLineSet;
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

void TPapPolygonShape::CreateFromStream(TReader& r) {
  TPap::CreateFromStream(r);
  SideCount = r.Int32();
  ShowRadii = r.Bool();
  ShowCircle = r.Bool();
}

void TPapPolygonShape::SaveToStream(TWriter& w) const {
  TPap::SaveToStream(w);
  w.Int32(SideCount);
  w.Bool(ShowRadii);
  w.Bool(ShowCircle);
}

void TPapPolygonShape::Assign(const TPap& other) {
  TPap::Assign(other);
  const auto* o = dynamic_cast<const TPapPolygonShape*>(&other);
  if (!o) return;
  SideCount = o->SideCount;
  ShowRadii = o->ShowRadii;
  ShowCircle = o->ShowCircle;
}

bool TPapPolygonShape::ValuesInRange() const { return TPap::ValuesInRange() && InRange(SideCount, 3, 30); }

TDrawResult TPapPolygonShape::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode) const {
  if (!(AreaWidth > 0) || !(AreaHeight > 0)) return {};
  const TPoint centre = AreaCentre(width, height);
  const Extended R = AreaWidth / 2;
  // Both radii come from the area's width. An area 18 wide and 27 high on a canvas of 18000 by
  // 27000 gives 9000 for both, so the circle stays round.
  const Extended Rx = R * (width / AreaWidth), Ry = R * (height / AreaHeight);
  const int32_t n = std::clamp(SideCount, 3, 30);
  if (ShowCircle) {
    SelectPen(c, ls.Pen(1));
    BezierEllipse(c, 0, centre.x, centre.y, Rx, Ry);
  }
  std::vector<TPoint> pts(static_cast<size_t>(n + 1));
  // The half turned into -pi / 2 puts vertex 0 at the top; four sides give -90, 0, 90 and 180
  // degrees.
  for (int32_t g = 0; g < n; ++g) pts[size_t(g)] = OnEllipse(centre, Rx, Ry, (2.0L * g / n - 0.5L) * kPi);
  // Repeats the first vertex because a polyline does not close itself.
  pts[size_t(n)] = pts[0];
  if (ShowRadii) {
    SelectPen(c, ls.Pen(1));
    for (int32_t g = 0; g < n; ++g) {
      c.MoveTo(centre.x, centre.y);
      c.LineTo(pts[size_t(g)].x, pts[size_t(g)].y);
    }
  }
  // The sides come last, over the circle and the radii.
  SelectPen(c, ls.Pen(0));
  c.Polyline(pts);
  return {};
}

TESSELOR_DESIGN(TPapPolygonShape)
