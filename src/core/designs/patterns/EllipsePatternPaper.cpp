/*
 * Covers the area with whole ellipse cells, as one grid or as two, one shifted half a cell across
 * and the other half a cell down. Draw lays out the grids and tells Piece which part of each
 * ellipse lies inside the block. FishScales keeps the layout but reduces the pieces to their upper
 * arcs.
 */
#include "designs/patterns/EllipsePatternPaper.h"

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "designs/patterns/Tiling.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

void EllipsePatternPaper::Create() {
  StartCreate("Ellipse pattern");
  Width = DoubleStep.Value();
  Height = TripleStep.Value();
  Crossed = true;
  WithFrame = false;
  FishScales = false;
  PlaceOnSheet();
}

bool EllipsePatternPaper::OwnValuesInRange() const {
  // The field list admits lengths from 0, so the real lower limit is applied here, where a derived
  // kind can raise it through MinimumSide.
  return NearlyInRange(Width, MinimumSide(), 5) && NearlyInRange(Height, MinimumSide(), 5) && GridsInRange();
}

void EllipsePatternPaper::Piece(Canvas& c, int piece, int32_t l, int32_t r, int32_t t, int32_t b) const {
  const int32_t xm = static_cast<int32_t>((static_cast<int64_t>(l) + r - 1) / 2);
  const int32_t ym = static_cast<int32_t>((static_cast<int64_t>(t) + b - 1) / 2);
  // Start and end of the counter-clockwise arc.
  Point s, e;
  // Piece 0 is the whole ellipse (equal ends), 1 the lower half, 2 the left, 3 the upper, 4 the
  // right.
  if (!FishScales) {
    switch (piece) {
      case 0: s = e = {l, ym}; break;
      case 1: s = {l, ym}, e = {r, ym}; break;
      case 2: s = {xm, t}, e = {xm, b}; break;
      case 3: s = {r, ym}, e = {l, ym}; break;
      default: s = {xm, b}, e = {xm, t}; break;
    }
  } else {
    // Whole and upper pieces both give the upper half, the lower half vanishes, and the side
    // halves shrink to upper quarters.
    switch (piece) {
      case 0: case 3: s = {r, ym}, e = {l, ym}; break;
      case 1: return;
      case 2: s = {xm, t}, e = {l, ym}; break;
      default: s = {r, ym}, e = {xm, t}; break;
    }
  }
  c.Arc(l, t, r, b, s.x, s.y, e.x, e.y);
}

DrawResult EllipsePatternPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  const int32_t nx = WholePitches(AreaWidth, Width), ny = WholePitches(AreaHeight, Height);
  const TileAxis x = CentredAxis(nx, AreaWidth, Width, width, -c.OriginX());
  const TileAxis y = CentredAxis(ny, AreaHeight, Height, height, c.OriginY());
  // Both grids, each a cell larger than the block.
  if (!FewEnough(nx + 1, ny + 1, 2)) return {};
  SelectPen(c, ls.LevelPen(1));
  // Cell k of a grid starting at xa spans from its (k - 1)-th to its k-th position.
  auto Grid = [&](const TileAxis& gx, int32_t cols, const TileAxis& gy, int32_t rows, auto pieceOf) {
    for (int32_t r = 1; r <= rows; ++r) {
      const int32_t t = gy.At(r - 1), b = gy.At(r);
      for (int32_t k = 1; k <= cols; ++k) Piece(c, pieceOf(r, k), gx.At(k - 1), gx.At(k), t, b);
    }
  };
  if (!Crossed) {
    Grid(x, nx, y, ny, [](int32_t, int32_t) { return 0; });
  } else {
    // Grid A: the block's rows, columns shifted half a cell left; grid B the other way.
    const TileAxis xs = CentredAxis(nx + 1, AreaWidth, Width, width, -c.OriginX());
    const TileAxis ys = CentredAxis(ny + 1, AreaHeight, Height, height, c.OriginY());
    // The extra column overhangs the block by half a cell on either side: with nx = 3, cell 1
    // shows its right half, cell 4 its left half, and 2 and 3 are whole.
    Grid(xs, nx + 1, y, ny, [nx](int32_t, int32_t k) { return k == 1 ? 4 : k == nx + 1 ? 2 : 0; });
    Grid(x, nx, ys, ny + 1, [ny](int32_t r, int32_t) { return r == 1 ? 1 : r == ny + 1 ? 3 : 0; });
  }
  if (WithFrame) {
    SelectPen(c, ls.LevelPen(0));
    OutlineBlock(c, x, y);
  }
  return {};
}

TESSELOR_DESIGN(EllipsePatternPaper)
