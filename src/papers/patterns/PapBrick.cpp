/*
 * Draws bricks row by row as rectangles. PlaceTiles turns each side of the area into a count, a
 * start and a step, from which the corners follow. Unless Aligned is set, even rows start half a
 * brick in and hold one brick fewer, which keeps them inside the block.
 */
#include "papers/patterns/PapBrick.h"

#include <vector>

#include "model/Primitives.h"
#include "output/PageFrame.h"
#include "papers/patterns/Tiling.h"
#include "platform/Canvas.h"

void TPapBrick::Create() {
  StartCreate(16, "Brickwork pattern");
  Width = DoubleStep.Value();
  Height = UnitStep.Value();
  Aligned = false;
  PlaceOnSheet();
}

bool TPapBrick::ValuesInRange() const {
  return TPap::ValuesInRange() && NearlyInRange(Width, 0.4L, 5) && NearlyInRange(Height, 0.4L, 5);
}

TDrawResult TPapBrick::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode) const {
  const TTileAxis x = PlaceTiles(AreaWidth, Width, width, -OriginX);
  const TTileAxis y = PlaceTiles(AreaHeight, Height, height, OriginY);
  if (!FewEnough(x.Count, y.Count)) return {};
  SelectPen(c, ls.Pen(1));
  std::vector<TPoint> p(4);
  const int32_t half = Nearest(x.Step / 2);
  for (int32_t r = 1; r <= y.Count; ++r) {
    const int32_t T = y.At(r - 1), B = y.At(r);
    const bool shifted = !Aligned && r % 2 == 0;
    const int32_t start = shifted ? x.Start + half : x.Start;
    // With 5 columns a shifted row has 4 bricks, reaching from 0.5 to 4.5 steps.
    const int32_t count = shifted ? x.Count - 1 : x.Count;
    int32_t left = start;
    for (int32_t b = 1; b <= count; ++b) {
      // Each edge is rounded from the row's start, so rounding errors don't add up, and neighbours
      // share the same edge.
      const int32_t right = start + Nearest(b * x.Step);
      p[0] = {left, T}, p[1] = {right, T}, p[2] = {right, B}, p[3] = {left, B};
      c.Polygon(p);
      left = right;
    }
  }
  return {};
}

TESSELOR_DESIGN(TPapBrick)
