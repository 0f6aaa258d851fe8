#include "papers/patterns/FrBrick.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "papers/patterns/FrLengths.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

namespace {
constexpr Extended kMin = 0.4L, kMax = 5;
}  // namespace

TFrBrick::TFrBrick(TPapBrick& design, QWidget* parent) : TFrOf(design, parent) {
  GBBricks = new TFrLengths(" Bricks ", this);
  GBBricks->AddLength("Height", EditHBrick);
  GBBricks->AddLength("Width", EditWBrick);
  RBBrickAligned = new QRadioButton("Aligned", GBBricks);
  RBBrickStaggered = new QRadioButton("Staggered", GBBricks);
  GBBricks->AddControl(RBBrickAligned);
  GBBricks->AddControl(RBBrickStaggered);
  BtApplyBrick = GBBricks->BtApply;
  AddToColumn(GBBricks);
  FrTraitSimple1 = AddPen(design_.LineSet, 1, "Lines");

  EditHBrick->setText(LengthText(design_.Height));
  EditWBrick->setText(LengthText(design_.Width));
  (design_.Aligned ? RBBrickAligned : RBBrickStaggered)->setChecked(true);

  BindEntryKeys(EditHBrick, BtApplyBrick);
  BindEntryKeys(EditWBrick, BtApplyBrick);
  connect(BtApplyBrick, &QPushButton::clicked, this, [this] { BtApplyBrickClick(); });
  connect(RBBrickAligned, &QRadioButton::clicked, this, [this] { RBBrickClick(); });
  connect(RBBrickStaggered, &QRadioButton::clicked, this, [this] { RBBrickClick(); });
}

void TFrBrick::BtApplyBrickClick() {
  // The height is kept even when the width is then refused.
  Extended v = 0;
  if (!CheckLengthEdit(EditHBrick, kMin, kMax, v)) return;
  design_.Height = v;
  if (!CheckLengthEdit(EditWBrick, kMin, kMax, v)) return;
  design_.Width = v;
  DesignChanged(this);
}

void TFrBrick::RBBrickClick() {
  design_.Aligned = RBBrickAligned->isChecked();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrBrick, TPapBrick)
