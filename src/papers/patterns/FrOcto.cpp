/*
 * Builds the octagon editor around a single width entry; Apply reports a design change only if the
 * entry passes the check against 0.4 to 5.
 */
#include "papers/patterns/FrOcto.h"

#include "toolkit/EntryEdit.h"

TFrOcto::TFrOcto(TPapOcto& design, QWidget* parent) : TFrPattern(design, parent) {
  GBOctogons = new TFrLengths(" Octogons ", this);
  GBOctogons->AddLength("Width", EditDiamOcto, design_.Width);
  BtApplyDiamOcto = GBOctogons->BtApply;
  AddGroup(GBOctogons, [this] { BtApplyDiamOctoClick(); });
}

void TFrOcto::BtApplyDiamOctoClick() {
  if (CheckLengthEdit(EditDiamOcto, 0.4L, 5, design_.Width)) DesignChanged(this);
}

TESSELOR_FRAME(TFrOcto, TPapOcto)
