/*
 * Inscribes one octagon in each whole square cell of a centred block, cutting the corners in
 * drawing units.
 */
#include "designs/patterns/OctagonPatternPaper.h"

#include <cmath>
#include <vector>

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "designs/patterns/Tiling.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

void OctagonPatternPaper::Create() {
  StartCreate("Octogon pattern paper");
  Width = DoubleStep.Value();
  PlaceOnSheet();
}

DrawResult OctagonPatternPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  const TileAxis x = PlaceTiles(AreaWidth, Width, width, -c.OriginX());
  const TileAxis y = PlaceTiles(AreaHeight, Width, height, c.OriginY());
  if (!FewEnough(x.Count, y.Count)) return {};
  // A regular octagon cuts s / (2 + sqrt 2) off each corner of its square.
  const Extended cut = std::sqrt(2.0L) + 2;
  // The cut is taken per axis since the two steps can differ in size and sign. A step of 341 gives
  // a cut of 100, leaving a flat side of 141, which equals the slant 100 * sqrt 2.
  const int32_t cx = Nearest(x.Step / cut), cy = Nearest(y.Step / cut);
  SelectPen(c, ls.LevelPen(1));
  std::vector<Point> p(9);
  for (int32_t r = 1; r <= y.Count; ++r) {
    const int32_t T = y.At(r - 1), B = y.At(r);
    for (int32_t k = 1; k <= x.Count; ++k) {
      const int32_t L = x.At(k - 1), R = x.At(k);
      p[0] = {L + cx, T}, p[1] = {R - cx, T}, p[2] = {R, T + cy}, p[3] = {R, B - cy};
      p[4] = {R - cx, B}, p[5] = {L + cx, B}, p[6] = {L, B - cy}, p[7] = {L, T + cy}, p[8] = p[0];
      c.Polyline(p);
    }
  }
  return {};
}

TESSELOR_DESIGN(OctagonPatternPaper)
