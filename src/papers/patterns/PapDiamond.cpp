/*
 * Draws the rhombi as one lattice with pen 1, then the optional frame with pen 0, so the frame
 * lies over the lattice's ends.
 */
#include "papers/patterns/PapDiamond.h"

#include "model/Primitives.h"
#include "output/PageFrame.h"
#include "papers/patterns/Tiling.h"
#include "platform/Canvas.h"

void TPapDiamond::Create() {
  StartCreate(19, "Diamond pattern");
  Width = Height = UnitStep.Value();
  WithFrame = true;
  PlaceOnSheet();
}

bool TPapDiamond::ValuesInRange() const {
  return TPap::ValuesInRange() && NearlyInRange(Width, 0.3L, 5) && NearlyInRange(Height, 0.3L, 5);
}

TDrawResult TPapDiamond::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode) const {
  // One tile is half a diagonal, so a block can end on half a rhombus: a count of 5 is two and a
  // half.
  const TTileAxis x = PlaceTiles(AreaWidth, Width / 2, width, -OriginX);
  const TTileAxis y = PlaceTiles(AreaHeight, Height / 2, height, OriginY);
  if (!FewEnough(x.Count, y.Count)) return {};
  SelectPen(c, ls.Pen(1));
  DrawLattice(c, x, y);
  if (WithFrame) {
    SelectPen(c, ls.Pen(0));
    OutlineBlock(c, x, y);
  }
  return {};
}

TESSELOR_DESIGN(TPapDiamond)
