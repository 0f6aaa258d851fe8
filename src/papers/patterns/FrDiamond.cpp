#include "papers/patterns/FrDiamond.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "papers/patterns/FrLengths.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

namespace {
constexpr Extended kMin = 0.3L, kMax = 5;
}  // namespace

TFrDiamond::TFrDiamond(TPapDiamond& design, QWidget* parent) : TFrOf(design, parent) {
  GBDiamonds = new TFrLengths(" Diamonds ", this);
  GBDiamonds->AddLength("Height", EditHDiamond);
  GBDiamonds->AddLength("Width", EditWDiamond);
  CBWithFrame = new QCheckBox("With frame", GBDiamonds);
  GBDiamonds->AddControl(CBWithFrame);
  BtApplyDiamond = GBDiamonds->BtApply;
  AddToColumn(GBDiamonds);
  FrTraitSimple1 = AddPen(design_.LineSet, 1, "Lines");
  FrTraitSimple2 = AddPen(design_.LineSet, 0, "Frame");

  EditHDiamond->setText(LengthText(design_.Height));
  EditWDiamond->setText(LengthText(design_.Width));
  CBWithFrame->setChecked(design_.WithFrame);
  FrTraitSimple2->setVisible(design_.WithFrame);

  BindEntryKeys(EditHDiamond, BtApplyDiamond);
  BindEntryKeys(EditWDiamond, BtApplyDiamond);
  connect(BtApplyDiamond, &QPushButton::clicked, this, [this] { BtApplyDiamondClick(); });
  connect(CBWithFrame, &QCheckBox::clicked, this, [this] { CBWithFrameClick(); });
}

void TFrDiamond::BtApplyDiamondClick() {
  if (CheckCellEdits(EditWDiamond, EditHDiamond, kMin, kMax, design_.Width, design_.Height)) DesignChanged(this);
}

void TFrDiamond::CBWithFrameClick() {
  design_.WithFrame = CBWithFrame->isChecked();
  DesignChanged(this);
  FrTraitSimple2->setVisible(design_.WithFrame);
}

TESSELOR_FRAME(TFrDiamond, TPapDiamond)
