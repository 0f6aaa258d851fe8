#include "papers/rectangular/FrCart.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/Current.h"
#include "papers/rectangular/PapCart.h"
#include "preview/View.h"
#include "toolkit/AxeCart.h"
#include "toolkit/Subdivision.h"
#include "toolkit/Subdivisions.h"
#include "toolkit/TraitMulti.h"

namespace {
bool NonLinear(uint8_t scaleKind) { return scaleKind >= skLog && scaleKind <= skRayleigh; }
}  // namespace

TFrCart::TFrCart(QWidget* parent) : TFrEditor(parent), design_(dynamic_cast<TPapCart*>(CurrentDesign)) {
  FrAxeCartX = new TFrAxeCart(this);
  FrAxeCartY = new TFrAxeCart(this);
  FrSubdiv = new TFrSubdivision(this);
  GBColorGradu = new QGroupBox(" Color of graduations ", this);
  RBColorGradu = new QRadioButton("Like major lines", GBColorGradu);
  RBBlackGradu = new QRadioButton("Black", GBColorGradu);
  auto* colourRow = new QHBoxLayout(GBColorGradu);
  colourRow->addWidget(RBColorGradu);
  colourRow->addWidget(RBBlackGradu);
  colourRow->addStretch(1);
  FrTraitMulti1 = new TFrTraitMulti(this);

  auto* col = new QVBoxLayout(this);
  col->addWidget(FrAxeCartX);
  col->addWidget(FrAxeCartY);
  col->addWidget(FrSubdiv);
  col->addWidget(GBColorGradu);
  col->addWidget(FrTraitMulti1);
  col->addStretch(1);

  if (!design_) return;
  TPapCart& d = *design_;
  FrAxeCartX->BindAxis("Abscissa", d.XScaleKind, d.XGraduations, &d.XMediumEvery, &d.XMajorEvery, &d.XDivCount,
                       d.XDivIndex);
  FrAxeCartY->BindAxis("Ordinate", d.YScaleKind, d.YGraduations, &d.YMediumEvery, &d.YMajorEvery, &d.YDivCount,
                       d.YDivIndex);
  FrSubdiv->SetSubdiv(d.WithSubdiv);
  (d.BlackGraduations ? RBBlackGradu : RBColorGradu)->setChecked(true);
  FrTraitMulti1->BindLineSet(&d.LineSet);
  ApplyVisibility();

  connect(FrAxeCartX, &TFrAxeCart::ScaleChanged, this, [this] { XScaleChange(); });
  connect(FrAxeCartX, &TFrAxeCart::DivChanged, this, [this] { AxeXChange(); });
  connect(FrAxeCartY, &TFrAxeCart::ScaleChanged, this, [this] { YScaleChange(); });
  connect(FrAxeCartY, &TFrAxeCart::DivChanged, this, [this] { AxeYChange(); });
  connect(FrAxeCartX, &TFrAxeCart::GraduationsClicked, this, [this](bool on) { XGraduationsClick(on); });
  connect(FrAxeCartY, &TFrAxeCart::GraduationsClicked, this, [this](bool on) { YGraduationsClick(on); });
  connect(FrSubdiv, &TFrSubdivision::SubdivClicked, this, [this] { RBSubdivClick(); });
  connect(FrSubdiv, &TFrSubdivision::ThresholdsClicked, this, [this] { BtThreshSubdivClick(); });
  for (QRadioButton* rb : {RBColorGradu, RBBlackGradu})
    connect(rb, &QRadioButton::clicked, this, [this] { RBColorGraduClick(); });
}

void TFrCart::XScaleChange() {
  AxeXChange();
  ApplyVisibility();
}

void TFrCart::AxeXChange() {
  if (design_ && FrAxeCartX->ReadAxis(design_->XScaleKind, design_->XDivIndex, design_->XDivCount))
    RefreshPreview();
}

void TFrCart::YScaleChange() {
  AxeYChange();
  ApplyVisibility();
}

void TFrCart::AxeYChange() {
  if (design_ && FrAxeCartY->ReadAxis(design_->YScaleKind, design_->YDivIndex, design_->YDivCount))
    RefreshPreview();
}

void TFrCart::RBSubdivClick() {
  if (!design_) return;
  design_->WithSubdiv = FrSubdiv->RBWith->isChecked();
  RefreshPreview();
}

void TFrCart::BtThreshSubdivClick() {
  if (!design_) return;
  if (EditThresholds(window(), design_->SubdivThreshold10, design_->SubdivThreshold5, design_->SubdivThreshold2))
    RefreshPreview();
}

void TFrCart::RBColorGraduClick() {
  if (!design_) return;
  design_->BlackGraduations = RBBlackGradu->isChecked();
  LeaveZoom();
}

void TFrCart::XGraduationsClick(bool checked) {
  if (!design_) return;
  design_->XGraduations = checked;
  RefreshPreview();
}

void TFrCart::YGraduationsClick(bool checked) {
  if (!design_) return;
  design_->YGraduations = checked;
  RefreshPreview();
}

void TFrCart::ApplyVisibility() {
  const bool show = design_ && (NonLinear(design_->XScaleKind) || NonLinear(design_->YScaleKind));
  FrSubdiv->setVisible(show);
  GBColorGradu->setVisible(show);
}
