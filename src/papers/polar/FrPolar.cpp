/*
 * Edits a polar design: radial scale, direction of increase, subdivisions, sectors and lines. The
 * constructor fills the controls, sets what is visible for the current scale and then connects the
 * handlers. A change of scale runs through DivChange, which stores the axis, updates the visible
 * groups and reports the change in that order.
 */
#include "papers/polar/FrPolar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "papers/rectangular/PapCart.h"
#include "toolkit/AxeCart.h"
#include "toolkit/Subdivision.h"
#include "toolkit/TraitMulti.h"

TFrPolar::TFrPolar(TPapPolar& design, QWidget* parent) : TFrOf(design, parent) {
  TPapPolar& d = design_;
  FrAxeRad = new TFrAxeCart(this);
  // "Probability" and "Rayleigh" have no meaning along a radius.
  FrAxeRad->CBScale->removeItem(FrAxeRad->CBScale->count() - 1);
  // The count is read again because the first removal shortened the list; this takes the entry
  // that has become last.
  FrAxeRad->CBScale->removeItem(FrAxeRad->CBScale->count() - 1);
  FrAxeRad->AllowGraduations = false;

  GBIncreasingGrad = new QGroupBox(" Increasing values ", this);
  RBOutwards = new QRadioButton("Outwards", GBIncreasingGrad);
  RBInwards = new QRadioButton("Inwards", GBIncreasingGrad);
  RBOutwards->setChecked(true);
  auto* direction = new QHBoxLayout(GBIncreasingGrad);
  direction->addWidget(RBOutwards);
  direction->addWidget(RBInwards);
  direction->addStretch(1);

  GBRadii = new TFrSectors(d.SectorCount, this);
  // Aliases of widgets that the sectors group creates and keeps as its children.
  Label18 = GBRadii->Label18, EditNbRadii = GBRadii->EditNbRadii, BtApplyRadii = GBRadii->BtApplyRadii;

  AddToColumn(FrAxeRad);
  AddToColumn(GBIncreasingGrad);
  FrSubdiv = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  AddToColumn(GBRadii);
  FrTraitMulti1 = AddLineSet(d.LineSet);

  FrAxeRad->BindAxis("Radial axis", d.ScaleKind, false, &d.MediumEvery, &d.MajorEvery, &d.DivCount, d.DivIndex);
  (d.IncreasingOutwards ? RBOutwards : RBInwards)->setChecked(true);
  ApplyVisibility();

  connect(FrAxeRad, &TFrAxeCart::ScaleChanged, this, [this] { ScaleChange(); });
  connect(FrAxeRad, &TFrAxeCart::DivChanged, this, [this] { DivChange(); });
  for (QRadioButton* rb : {RBOutwards, RBInwards})
    connect(rb, &QRadioButton::clicked, this, [this] { RBOutInwardsClick(); });
}

void TFrPolar::ScaleChange() { DivChange(); }

void TFrPolar::DivChange() {
  // A refused axis leaves the visible groups alone as well, so they keep matching the stored
  // scale.
  if (!FrAxeRad->ReadAxis(design_.ScaleKind, design_.DivIndex, design_.DivCount)) return;
  ApplyVisibility();
  DesignChanged(this);
}

void TFrPolar::BtApplyRadiiClick() { GBRadii->Apply(); }

void TFrPolar::RBOutInwardsClick() {
  // The two buttons exclude each other within their group box, so reading one settles both cases.
  design_.IncreasingOutwards = RBOutwards->isChecked();
  DesignChanged(this);
}

void TFrPolar::ApplyVisibility() {
  const uint8_t k = design_.ScaleKind;
  // Relies on the scale constants from skLog to skSquareRoot being contiguous; a linear kind
  // placed between them would show the subdivisions too.
  FrSubdiv->setVisible(k >= skLog && k <= skSquareRoot);
  GBIncreasingGrad->setVisible(k == skLog);
}

TESSELOR_FRAME(TFrPolar, TPapPolar)
