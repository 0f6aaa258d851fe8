#include "papers/patterns/FrOcto.h"

#include <QLineEdit>
#include <QPushButton>

#include "papers/patterns/FrLengths.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

TFrOcto::TFrOcto(TPapOcto& design, QWidget* parent) : TFrOf(design, parent) {
  GBOctogons = new TFrLengths(" Octogons ", this);
  GBOctogons->AddLength("Width", EditDiamOcto);
  BtApplyDiamOcto = GBOctogons->BtApply;
  AddToColumn(GBOctogons);
  FrTraitSimple1 = AddPen(design_.LineSet, 1, "Lines");
  EditDiamOcto->setText(LengthText(design_.Width));
  BindEntryKeys(EditDiamOcto, BtApplyDiamOcto);
  connect(BtApplyDiamOcto, &QPushButton::clicked, this, [this] { BtApplyDiamOctoClick(); });
}

void TFrOcto::BtApplyDiamOctoClick() {
  Extended w = 0;
  if (!CheckLengthEdit(EditDiamOcto, 0.4L, 5, w)) return;
  design_.Width = w;
  DesignChanged(this);
}

TESSELOR_FRAME(TFrOcto, TPapOcto)
