/*
 * Builds rows of triangles from a zigzag lattice of half-base pitches plus the horizontal lines
 * that serve as bases. Both parts must agree on which vertices lie on which line.
 */
#include "designs/patterns/TrianglePatternPaper.h"

#include <cmath>

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "designs/patterns/Tiling.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

void TrianglePatternPaper::Create() {
  StartCreate("Triangle pattern");
  Width = UnitStep.Value();
  Height = DoubleStep.Value();
  Equilateral = false;
  PlaceOnSheet();
}

bool TrianglePatternPaper::OwnValuesInRange() const { return NearlyInRange(Height, 0.4L * std::sqrt(3.0L) / 2, 5); }

DrawResult TrianglePatternPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  const TileAxis x = PlaceTiles(AreaWidth, Width / 2, width, -c.OriginX());
  const TileAxis y = PlaceTiles(AreaHeight, Height, height, c.OriginY());
  if (!FewEnough(x.Count, y.Count)) return {};
  SelectPen(c, ls.LevelPen(1));
  DrawLattice(c, x, y);
  // Each row line joins the first and the last zigzag vertex lying on it.
  const int32_t n = x.Count;
  for (int32_t i = 0; i <= y.Count; ++i) {
    const int32_t first = i % 2 == 0 ? 0 : 1;
    const int32_t last = (n % 2 == i % 2) ? n : n - 1;
    if (last <= first) continue;
    const int32_t yi = y.At(i);
    c.MoveTo(x.At(first), yi);
    c.LineTo(x.At(last), yi);
  }
  return {};
}

TESSELOR_DESIGN(TrianglePatternPaper)
