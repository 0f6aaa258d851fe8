#include "papers/patterns/FrBee.h"

#include <QLineEdit>
#include <QPushButton>

#include "papers/patterns/FrLengths.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

TFrBee::TFrBee(TPapBee& design, QWidget* parent) : TFrOf(design, parent) {
  GBHexagons = new TFrLengths(" Hexagons ", this);
  GBHexagons->AddLength("Diameter", EditDiamBee);
  BtApplyDiamBee = GBHexagons->BtApply;
  AddToColumn(GBHexagons);
  FrTraitSimple1 = AddPen(design_.LineSet, 1, "Lines");
  EditDiamBee->setText(LengthText(design_.Diameter));
  BindEntryKeys(EditDiamBee, BtApplyDiamBee, [this] {
    EditDiamBee->setText(LengthText(design_.Diameter));
    EditDiamBee->selectAll();
  });
  connect(BtApplyDiamBee, &QPushButton::clicked, this, [this] { BtApplyDiamBeeClick(); });
}

void TFrBee::BtApplyDiamBeeClick() {
  Extended d = 0;
  if (!CheckLengthEdit(EditDiamBee, 0.4L, 5, d)) return;
  design_.Diameter = d;
  DesignChanged(this);
}

TESSELOR_FRAME(TFrBee, TPapBee)
