/*
 * Draws one ellipse across the drawing area with evenly spaced radii, and gives the design its
 * defaults, stream format, copy and range check. The sector count is its only field beyond TPap,
 * and it is read and written after the base data.
 */
#include "papers/shapes/PapEllipseShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "papers/shapes/Shapes.h"

namespace {
}

void TPapEllipseShape::Create() {
  TPap::Create();
  TakeRow(21);
  DesignName = "Ellipse";
  SectorCount = 24;
  LineSet = Settings.SingleLineSet;
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

void TPapEllipseShape::CreateFromStream(TReader& r) {
  TPap::CreateFromStream(r);
  SectorCount = r.Int32();
}

void TPapEllipseShape::SaveToStream(TWriter& w) const {
  TPap::SaveToStream(w);
  w.Int32(SectorCount);
}

void TPapEllipseShape::Assign(const TPap& other) {
  TPap::Assign(other);
  if (const auto* o = dynamic_cast<const TPapEllipseShape*>(&other)) SectorCount = o->SectorCount;
}

bool TPapEllipseShape::ValuesInRange() const { return TPap::ValuesInRange() && InRange(SectorCount, 0, 500); }

// Radii come first, so the outline is drawn over their ends. 24 sectors put a radius every 15
// degrees, starting at angle 0. A count of zero or less leaves just the outline, and one above 500
// is cut to 500.
TDrawResult TPapEllipseShape::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode) const {
  const TPoint centre = AreaCentre(width, height);
  const Extended rx = width / 2.0L, ry = height / 2.0L;
  const int32_t n = std::min(SectorCount, 500);
  if (n > 0) {
    SelectPen(c, ls.Pen(1));
    for (int32_t k = 0; k < n; ++k) {
      const TPoint p = OnEllipse(centre, rx, ry, 2 * kPi * k / n);
      c.MoveTo(centre.x, centre.y);
      c.LineTo(p.x, p.y);
    }
  }
  SelectPen(c, ls.Pen(0));
  BezierEllipse(c, 0, centre.x, centre.y, rx, ry);
  return {};
}

TESSELOR_DESIGN(TPapEllipseShape)
