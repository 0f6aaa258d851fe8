#include "papers/patterns/FrTriPat.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "papers/patterns/FrLengths.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

namespace {
constexpr Extended kMin = 0.4L, kMax = 5;
Extended EquilateralHeight(Extended w) { return w * std::sqrt(3.0L) / 2; }
}  // namespace

TFrTriPat::TFrTriPat(TPapTriPat& design, QWidget* parent) : TFrOf(design, parent) {
  GBTriangles = new TFrLengths(" Triangles ", this);
  GBTriangles->AddLength("Width", EditW);
  PanelHeight = GBTriangles->AddLength("Height", EditH);
  CBEquil = new QCheckBox("Equilateral", GBTriangles);
  GBTriangles->AddControl(CBEquil);
  BtApply = GBTriangles->BtApply;
  AddToColumn(GBTriangles);
  FrTraitSimple1 = AddPen(design_.LineSet, 1, "Lines");

  EditW->setText(LengthText(design_.Width));
  EditH->setText(LengthText(design_.Height));
  CBEquil->setChecked(design_.Equilateral);
  PanelHeight->setVisible(!design_.Equilateral);
  EditH->setEnabled(!design_.Equilateral);

  BindEntryKeys(EditW, BtApply);
  BindEntryKeys(EditH, BtApply);
  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
  connect(CBEquil, &QCheckBox::clicked, this, [this] { CBEquilClick(); });
}

void TFrTriPat::BtApplyClick() {
  Extended w = 0, h = 0;
  if (!CheckLengthEdit(EditW, kMin, kMax, w)) return;
  design_.Width = w;
  if (design_.Equilateral) {
    design_.Height = EquilateralHeight(w);
    EditH->setText(LengthText(design_.Height));
  } else {
    if (!CheckLengthEdit(EditH, kMin, kMax, h)) return;
    design_.Height = h;
  }
  DesignChanged(this);
}

void TFrTriPat::CBEquilClick() {
  design_.Equilateral = CBEquil->isChecked();
  if (design_.Equilateral) {
    design_.Height = EquilateralHeight(design_.Width);
    DesignChanged(this);
    EditH->setText(LengthText(design_.Height));
    EditH->setEnabled(false);
  } else {
    EditH->setEnabled(true);
  }
}

TESSELOR_FRAME(TFrTriPat, TPapTriPat)
