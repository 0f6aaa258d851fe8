/*
 * Draws rhombi as mirrored zigzags over a lattice of half diagonals, then outlines the block in
 * another pen if a frame is wanted.
 */
#include "designs/patterns/DiamondPatternPaper.h"

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "designs/patterns/Tiling.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

void DiamondPatternPaper::Create() {
  StartCreate("Diamond pattern");
  Width = Height = UnitStep.Value();
  WithFrame = true;
  PlaceOnSheet();
}

DrawResult DiamondPatternPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  // The pitch is half a diagonal, so a block can end mid-rhombus: 10.5 cm at width 1 gives 21
  // pitches.
  const TileAxis x = PlaceTiles(AreaWidth, Width / 2, width, -c.OriginX());
  const TileAxis y = PlaceTiles(AreaHeight, Height / 2, height, c.OriginY());
  if (!FewEnough(x.Count, y.Count)) return {};
  SelectPen(c, ls.LevelPen(1));
  DrawLattice(c, x, y);
  if (WithFrame) {
    SelectPen(c, ls.LevelPen(0));
    OutlineBlock(c, x, y);
  }
  return {};
}

TESSELOR_DESIGN(DiamondPatternPaper)
