/*
 * Tiles the drawing area with whole bricks, each edge rounded from its exact position so that
 * neighbours meet. Create sets the starting sizes; Draw fits, centres and outlines the bricks row
 * by row.
 */
#include "designs/patterns/BrickPatternPaper.h"

#include <vector>

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "designs/patterns/Tiling.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

void BrickPatternPaper::Create() {
  StartCreate("Brickwork pattern");
  Width = DoubleStep.Value();
  Height = UnitStep.Value();
  Aligned = false;
  PlaceOnSheet();
}

DrawResult BrickPatternPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  const TileAxis x = PlaceTiles(AreaWidth, Width, width, -c.OriginX());
  const TileAxis y = PlaceTiles(AreaHeight, Height, height, c.OriginY());
  if (!FewEnough(x.Count, y.Count)) return {};
  SelectPen(c, ls.LevelPen(1));
  std::vector<Point> p(4);
  const int32_t half = Nearest(x.Step / 2);
  for (int32_t r = 1; r <= y.Count; ++r) {
    const int32_t T = y.At(r - 1), B = y.At(r);
    const bool shifted = !Aligned && r % 2 == 0;
    // A shifted row starts half a brick in and holds one brick less, so it stays inside the block:
    // with 5 bricks across it runs from 0.5 to 4.5.
    const int32_t start = shifted ? x.Start + half : x.Start;
    const int32_t count = shifted ? x.Count - 1 : x.Count;
    int32_t left = start;
    for (int32_t b = 1; b <= count; ++b) {
      const int32_t right = start + Nearest(b * x.Step);
      p[0] = {left, T}, p[1] = {right, T}, p[2] = {right, B}, p[3] = {left, B};
      c.Polygon(p);
      left = right;
    }
  }
  return {};
}

TESSELOR_DESIGN(BrickPatternPaper)
