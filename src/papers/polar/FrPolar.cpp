#include "papers/polar/FrPolar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "papers/rectangular/PapCart.h"
#include "toolkit/AxeCart.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/Subdivision.h"
#include "toolkit/TraitMulti.h"

TFrPolar::TFrPolar(TPapPolar& design, QWidget* parent) : TFrOf(design, parent) {
  TPapPolar& d = design_;
  FrAxeRad = new TFrAxeCart(this);
  // "Probability" and "Rayleigh" have no meaning along a radius.
  FrAxeRad->CBScale->removeItem(FrAxeRad->CBScale->count() - 1);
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

  GBRadii = new QGroupBox(" Sectors ", this);
  Label18 = new QLabel("Number", GBRadii);
  EditNbRadii = new QLineEdit(GBRadii);
  BtApplyRadii = new QPushButton("Apply", GBRadii);
  BtApplyRadii->setFocusPolicy(Qt::NoFocus);
  auto* sectors = new QHBoxLayout(GBRadii);
  sectors->addWidget(Label18);
  sectors->addWidget(EditNbRadii);
  sectors->addStretch(1);
  sectors->addWidget(BtApplyRadii);

  AddToColumn(FrAxeRad);
  AddToColumn(GBIncreasingGrad);
  FrSubdiv = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  AddToColumn(GBRadii);
  FrTraitMulti1 = AddLineSet(d.LineSet);

  FrAxeRad->BindAxis("Radial axis", d.ScaleKind, false, &d.MediumEvery, &d.MajorEvery, &d.DivCount, d.DivIndex);
  (d.IncreasingOutwards ? RBOutwards : RBInwards)->setChecked(true);
  EditNbRadii->setText(QString::number(d.SectorCount));
  ApplyVisibility();

  connect(FrAxeRad, &TFrAxeCart::ScaleChanged, this, [this] { ScaleChange(); });
  connect(FrAxeRad, &TFrAxeCart::DivChanged, this, [this] { DivChange(); });
  BindEntryKeys(EditNbRadii, BtApplyRadii, [this] {
    EditNbRadii->setText(QString::number(design_.SectorCount));
    EditNbRadii->selectAll();
  });
  connect(BtApplyRadii, &QPushButton::clicked, this, [this] { BtApplyRadiiClick(); });
  for (QRadioButton* rb : {RBOutwards, RBInwards})
    connect(rb, &QRadioButton::clicked, this, [this] { RBOutInwardsClick(); });
}

void TFrPolar::ScaleChange() { DivChange(); }

void TFrPolar::DivChange() {
  if (!FrAxeRad->ReadAxis(design_.ScaleKind, design_.DivIndex, design_.DivCount)) return;
  ApplyVisibility();
  DesignChanged(this);
}

void TFrPolar::BtApplyRadiiClick() {
  long long n = 0;
  if (!CheckIntegerEdit(EditNbRadii, 0, TPapPolar::kMostSectors, n)) return;
  design_.SectorCount = static_cast<int32_t>(n);
  DesignChanged(this);
}

void TFrPolar::RBOutInwardsClick() {
  design_.IncreasingOutwards = RBOutwards->isChecked();
  DesignChanged(this);
}

void TFrPolar::ApplyVisibility() {
  const uint8_t k = design_.ScaleKind;
  FrSubdiv->setVisible(k >= skLog && k <= skSquareRoot);
  GBIncreasingGrad->setVisible(k == skLog);
}

TESSELOR_FRAME(TFrPolar, TPapPolar)
