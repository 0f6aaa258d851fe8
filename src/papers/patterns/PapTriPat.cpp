/*
 * Draws a triangle tiling as a lattice plus horizontal row lines, and stores, copies and checks
 * the values behind it. Draw works from Width and Height alone; Equilateral is only carried along
 * here.
 */
#include "papers/patterns/PapTriPat.h"

#include <cmath>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "output/PageFrame.h"
#include "papers/patterns/Tiling.h"
#include "platform/Canvas.h"

void TPapTriPat::Create() {
  TPap::Create();
  TakeRow(13);
  DesignName = "Triangle pattern";
  const bool imperial = Settings.UnitSystem == 1;
  Width = imperial ? 1.27L : 1;
  Height = imperial ? 2.54L : 2;
  Equilateral = false;
  LineSet = Settings.SingleLineSet;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

void TPapTriPat::CreateFromStream(TReader& r) {
  TPap::CreateFromStream(r);
  Width = r.Ext();
  Height = r.Ext();
  Equilateral = r.Bool();
}

// The reference cast throws std::bad_cast when the other design is not a triangle pattern.
void TPapTriPat::Assign(const TPap& other) {
  TPap::Assign(other);
  const auto& o = dynamic_cast<const TPapTriPat&>(other);
  Width = o.Width;
  Height = o.Height;
  Equilateral = o.Equilateral;
}

void TPapTriPat::SaveToStream(TWriter& w) const {
  TPap::SaveToStream(w);
  w.Ext(Width);
  w.Ext(Height);
  w.Bool(Equilateral);
}

bool TPapTriPat::ValuesInRange() const {
  // An equilateral row may be lower than the smallest width.
  return TPap::ValuesInRange() && LengthIn(Width, 0.4L, 5) && LengthIn(Height, 0.4L * std::sqrt(3.0L) / 2, 5);
}

TDrawResult TPapTriPat::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode) const {
  // Columns are half a base wide, so each apex falls on a column edge.
  const TTileAxis x = PlaceTiles(AreaWidth, Width / 2, width, -OriginX);
  const TTileAxis y = PlaceTiles(AreaHeight, Height, height, OriginY);
  if (!FewEnough(x.Count, y.Count)) return {};
  SelectPen(c, ls.Pen(1));
  DrawLattice(c, x, y);
  // Each row line joins the first and the last zigzag vertex lying on it.
  const int32_t n = x.Count;
  for (int32_t i = 0; i <= y.Count; ++i) {
    const int32_t first = i % 2 == 0 ? 0 : 1;
    const int32_t last = (n % 2 == i % 2) ? n : n - 1;
    // With a single column each line holds just one vertex, so there is nothing to join.
    if (last <= first) continue;
    const int32_t yi = y.At(i);
    c.MoveTo(x.At(first), yi);
    c.LineTo(x.At(last), yi);
  }
  return {};
}

TESSELOR_DESIGN(TPapTriPat)
