/*
 * Builds the hexagon editor around a single diameter entry; applying it reports a design change
 * only if the entry passes the check against 0.4 to 5.
 */
#include "papers/patterns/FrBee.h"

#include "toolkit/EntryEdit.h"

TFrBee::TFrBee(TPapBee& design, QWidget* parent) : TFrPattern(design, parent) {
  GBHexagons = new TFrLengths(" Hexagons ", this);
  GBHexagons->AddLength("Diameter", EditDiamBee, design_.Diameter, true);
  BtApplyDiamBee = GBHexagons->BtApply;
  AddGroup(GBHexagons, [this] { BtApplyDiamBeeClick(); });
}

void TFrBee::BtApplyDiamBeeClick() {
  if (CheckLengthEdit(EditDiamBee, 0.4L, 5, design_.Diameter)) DesignChanged(this);
}

TESSELOR_FRAME(TFrBee, TPapBee)
