/*
 * Edits brick size and row arrangement. The two lengths wait for the Apply button, while a click
 * on a radio button goes into the design at once.
 */
#include "papers/patterns/FrBrick.h"

#include <QRadioButton>

#include "toolkit/EntryEdit.h"

TFrBrick::TFrBrick(TPapBrick& design, QWidget* parent) : TFrPattern(design, parent) {
  GBBricks = new TFrLengths(" Bricks ", this);
  GBBricks->AddLength("Height", EditHBrick, design_.Height);
  GBBricks->AddLength("Width", EditWBrick, design_.Width);
  RBBrickAligned = new QRadioButton("Aligned", GBBricks);
  RBBrickStaggered = new QRadioButton("Staggered", GBBricks);
  GBBricks->AddControl(RBBrickAligned);
  GBBricks->AddControl(RBBrickStaggered);
  (design_.Aligned ? RBBrickAligned : RBBrickStaggered)->setChecked(true);
  BtApplyBrick = GBBricks->BtApply;
  AddGroup(GBBricks, [this] { BtApplyBrickClick(); });
  // The clicked signal comes from user action, not from setChecked, and fires for the pressed
  // button alone; toggled would run the handler twice for one switch.
  connect(RBBrickAligned, &QRadioButton::clicked, this, [this] { RBBrickClick(); });
  connect(RBBrickStaggered, &QRadioButton::clicked, this, [this] { RBBrickClick(); });
}

void TFrBrick::BtApplyBrickClick() {
  // The height is kept even when the width is then refused.
  if (CheckLengthEdit(EditHBrick, 0.4L, 5, design_.Height) && CheckLengthEdit(EditWBrick, 0.4L, 5, design_.Width))
    DesignChanged(this);
}

void TFrBrick::RBBrickClick() {
  // The two buttons exclude each other, so reading one settles both cases.
  design_.Aligned = RBBrickAligned->isChecked();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrBrick, TPapBrick)
