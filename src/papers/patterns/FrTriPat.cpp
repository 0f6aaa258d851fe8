/*
 * Edits the width and height of a triangle, or derives the height from the width. BtApplyClick
 * checks the typed lengths before it reports a change, while CBEquilClick works from the width
 * already stored in the design.
 */
#include "papers/patterns/FrTriPat.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "toolkit/EntryEdit.h"

namespace {
constexpr Extended kMin = 0.4L, kMax = 5;
// A width of 2 cm gives a height of about 1.73 cm.
Extended EquilateralHeight(Extended w) { return w * std::sqrt(3.0L) / 2; }
}  // namespace

TFrTriPat::TFrTriPat(TPapTriPat& design, QWidget* parent) : TFrPattern(design, parent) {
  GBTriangles = new TFrLengths(" Triangles ", this);
  GBTriangles->AddLength("Width", EditW, design_.Width);
  PanelHeight = GBTriangles->AddLength("Height", EditH, design_.Height);
  CBEquil = new QCheckBox("Equilateral", GBTriangles);
  GBTriangles->AddControl(CBEquil);
  BtApply = GBTriangles->BtApply;
  AddGroup(GBTriangles, [this] { BtApplyClick(); });

  CBEquil->setChecked(design_.Equilateral);
  PanelHeight->setVisible(!design_.Equilateral);
  EditH->setEnabled(!design_.Equilateral);
  connect(CBEquil, &QCheckBox::clicked, this, [this] { CBEquilClick(); });
}

void TFrTriPat::BtApplyClick() {
  if (!CheckLengthEdit(EditW, kMin, kMax, design_.Width)) return;
  // The derived height skips the range check, because it may fall below kMin: a width of 0.4 gives
  // about 0.35.
  if (design_.Equilateral) {
    design_.Height = EquilateralHeight(design_.Width);
    EditH->setText(LengthText(design_.Height));
  } else if (!CheckLengthEdit(EditH, kMin, kMax, design_.Height)) {
    return;
  }
  DesignChanged(this);
}

void TFrTriPat::CBEquilClick() {
  design_.Equilateral = CBEquil->isChecked();
  if (design_.Equilateral) {
    // Uses the stored width, not text in EditW that has yet to be applied.
    design_.Height = EquilateralHeight(design_.Width);
    DesignChanged(this);
    EditH->setText(LengthText(design_.Height));
    EditH->setEnabled(false);
  } else {
    EditH->setEnabled(true);
  }
}

TESSELOR_FRAME(TFrTriPat, TPapTriPat)
