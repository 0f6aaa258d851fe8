/*
 * Fits whole pitches into an extent, centres them as an axis, and draws lattices and outlines from
 * such axes. Positions come from the unrounded Step, so rounding errors do not add up along a
 * block.
 */
#include "designs/patterns/Tiling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/Canvas.h"

int32_t WholePitches(Extended extent, Extended pitch) {
  if (!(pitch > 0) || !(extent > 0) || !std::isfinite(extent / pitch)) return 0;
  return std::clamp(TruncInt(WholeSteps(extent / pitch)), 0, kMaxTiles);
}

TileAxis CentredAxis(int32_t count, Extended extent, Extended pitch, int32_t size, int32_t offset) {
  TileAxis a;
  a.Count = std::clamp(count, 0, kMaxTiles);
  if (extent > 0 && std::isfinite(pitch)) a.Step = size * pitch / extent;
  if (!std::isfinite(a.Step)) a.Step = 0;
  // With size 1000 and 4 pitches of 230, 80 units remain and position 0 lies 40 in; a negative
  // size works the same way downwards.
  a.Start = static_cast<int32_t>((static_cast<int64_t>(size) - Nearest(a.Count * a.Step)) / 2 + offset);
  return a;
}

void DrawLattice(Canvas& c, const TileAxis& x, const TileAxis& y) {
  if (x.Count <= 0) return;
  std::vector<Point> zigzag;
  zigzag.reserve(static_cast<size_t>(x.Count) + 1);
  for (int32_t band = 1; band <= y.Count; ++band) {
    // Lines band - 1 and band: the one of the vertex's parity.
    const int32_t even = band % 2 == 0 ? band : band - 1;
    const int32_t odd = band % 2 == 0 ? band - 1 : band;
    const int32_t yEven = y.At(even), yOdd = y.At(odd);
    zigzag.clear();
    for (int32_t e = 0; e <= x.Count; ++e) zigzag.push_back({x.At(e), e % 2 == 0 ? yEven : yOdd});
    c.Polyline(zigzag);
  }
}

void OutlineBlock(Canvas& c, const TileAxis& x, const TileAxis& y) {
  const int32_t l = x.Start, r = x.End(), t = y.Start, b = y.End();
  c.Polyline({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
}

