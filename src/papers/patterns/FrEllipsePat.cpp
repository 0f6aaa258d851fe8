/*
 * Serves two frames from one protected constructor: the ellipse editor and a fish-scale variant
 * with other limits and no choice of grids. Both share the Apply handler.
 */
#include "papers/patterns/FrEllipsePat.h"

#include <QRadioButton>

TFrEllipsePat::TFrEllipsePat(TPapEllipsePat& design, QWidget* parent) : TFrEllipsePat(design, parent, false) {}

TFrEllipsePat::TFrEllipsePat(TPapEllipsePat& design, QWidget* parent, bool fishScales)
    : TFrFramedCell(design, parent) {
  // Kept as a member because BtApplyClick needs the same lower limit long after construction.
  minimum_ = fishScales ? 0.5L : 0.3L;
  GBEllipses = new TFrLengths(fishScales ? " Fish scales " : " Ellipses ", this);
  GBEllipses->AddLength("Height", EditH, design_.Height, !fishScales);
  GBEllipses->AddLength("Width", EditW, design_.Width, !fishScales);
  // Without these buttons RBCrossed stays null, so RBClick, which dereferences it, is connected
  // only here.
  if (!fishScales) {
    RBCrossed = new QRadioButton("Crossed", GBEllipses);
    RBTangent = new QRadioButton("Tangential", GBEllipses);
    GBEllipses->AddControl(RBCrossed);
    GBEllipses->AddControl(RBTangent);
    (design_.Crossed ? RBCrossed : RBTangent)->setChecked(true);
    connect(RBCrossed, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(RBTangent, &QRadioButton::clicked, this, [this] { RBClick(); });
  }
  BtApply = GBEllipses->BtApply;
  AddGroupWithFrame(GBEllipses, [this] { BtApplyClick(); });
}

void TFrEllipsePat::BtApplyClick() {
  // Width goes first in both pairs, although the height row stands above it.
  if (CheckCellEdits(EditW, EditH, minimum_, 5, design_.Width, design_.Height)) DesignChanged(this);
}

void TFrEllipsePat::RBClick() {
  design_.Crossed = RBCrossed->isChecked();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrEllipsePat, TPapEllipsePat)
