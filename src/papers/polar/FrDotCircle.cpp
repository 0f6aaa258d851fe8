#include "papers/polar/FrDotCircle.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "toolkit/AxeDot.h"
#include "toolkit/Dot.h"
#include "toolkit/EntryEdit.h"

TFrDotCircle::TFrDotCircle(TPapDotCircle& design, QWidget* parent) : TFrOf(design, parent) {
  TPapDotCircle& d = design_;
  FrAxeRad = new TFrAxeDot(this);
  GBRadii = new QGroupBox(" Sectors ", this);
  Label18 = new QLabel("Number", GBRadii);
  EditNbRadii = new QLineEdit(QString::number(d.SectorCount), GBRadii);
  BtApplyRadii = new QPushButton("Apply", GBRadii);
  BtApplyRadii->setFocusPolicy(Qt::NoFocus);
  auto* row = new QHBoxLayout(GBRadii);
  row->addWidget(Label18);
  row->addWidget(EditNbRadii);
  row->addWidget(BtApplyRadii);
  row->addStretch(1);
  FrDot1 = new TFrDot(this);
  AddToColumn(FrAxeRad);
  AddToColumn(GBRadii);
  AddToColumn(FrDot1);
  FrAxeRad->BindDotAxis("Radial axis", d.ScaleKind, &d.DivCount, d.DivIndex);
  FrDot1->BindDot(&d.LineSet, 0, "Dots");

  connect(FrAxeRad, &TFrAxeDot::ScaleChanged, this, [this] { RScaleChange(); });
  connect(FrAxeRad, &TFrAxeDot::DivChanged, this, [this] { RDivChange(); });
  BindEntryKeys(EditNbRadii, BtApplyRadii, [this] {
    EditNbRadii->setText(QString::number(design_.SectorCount));
    EditNbRadii->selectAll();
  });
  connect(BtApplyRadii, &QPushButton::clicked, this, [this] { BtApplyRadiiClick(); });
}

void TFrDotCircle::RScaleChange() { RDivChange(); }

void TFrDotCircle::RDivChange() {
  if (FrAxeRad->ReadAxis(design_.ScaleKind, design_.DivIndex, design_.DivCount)) DesignChanged(this);
}

void TFrDotCircle::BtApplyRadiiClick() {
  long long n = 0;
  if (!CheckIntegerEdit(EditNbRadii, 0, TPapPolar::kMostSectors, n)) return;
  design_.SectorCount = static_cast<int32_t>(n);
  DesignChanged(this);
}

TESSELOR_FRAME(TFrDotCircle, TPapDotCircle)
