/*
 * Edits the two diamond lengths; the inherited group helper adds the frame box and pens, and Apply
 * stores width and height together or not at all.
 */
#include "papers/patterns/FrDiamond.h"

TFrDiamond::TFrDiamond(TPapDiamond& design, QWidget* parent) : TFrFramedCell(design, parent) {
  GBDiamonds = new TFrLengths(" Diamonds ", this);
  GBDiamonds->AddLength("Height", EditHDiamond, design_.Height);
  GBDiamonds->AddLength("Width", EditWDiamond, design_.Width);
  BtApplyDiamond = GBDiamonds->BtApply;
  AddGroupWithFrame(GBDiamonds, [this] { BtApplyDiamondClick(); });
}

void TFrDiamond::BtApplyDiamondClick() {
  if (CheckCellEdits(EditWDiamond, EditHDiamond, 0.3L, 5, design_.Width, design_.Height)) DesignChanged(this);
}

TESSELOR_FRAME(TFrDiamond, TPapDiamond)
