#include "papers/rectangular/FrCart.h"

#include <QVBoxLayout>

#include "model/Current.h"
#include "papers/rectangular/PapCart.h"
#include "preview/View.h"
#include "toolkit/AxeCart.h"
#include "toolkit/Subdivision.h"
#include "toolkit/TraitMulti.h"

namespace {
bool NonLinear(uint8_t scaleKind) { return scaleKind >= skLog && scaleKind <= skRayleigh; }
}  // namespace

TFrCart::TFrCart(QWidget* parent) : TFrEditor(parent), design_(dynamic_cast<TPapCart*>(CurrentDesign)) {
  FrAxeCartX = new TFrAxeCart(this);
  FrAxeCartY = new TFrAxeCart(this);
  FrSubdiv = new TFrSubdivision(this);
  GBColorGradu = new TFrColorGradu(this);
  RBColorGradu = GBColorGradu->RBColorGradu;
  RBBlackGradu = GBColorGradu->RBBlackGradu;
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
  FrSubdiv->BindSubdiv(&d.WithSubdiv, &d.SubdivThreshold10, &d.SubdivThreshold5, &d.SubdivThreshold2);
  GBColorGradu->BindBlackGraduations(&d.BlackGraduations);
  FrTraitMulti1->BindLineSet(&d.LineSet);
  ApplyVisibility();

  connect(FrAxeCartX, &TFrAxeCart::ScaleChanged, this, [this] { XScaleChange(); });
  connect(FrAxeCartX, &TFrAxeCart::DivChanged, this, [this] { AxeXChange(); });
  connect(FrAxeCartY, &TFrAxeCart::ScaleChanged, this, [this] { YScaleChange(); });
  connect(FrAxeCartY, &TFrAxeCart::DivChanged, this, [this] { AxeYChange(); });
  connect(FrAxeCartX, &TFrAxeCart::GraduationsClicked, this, [this](bool on) { XGraduationsClick(on); });
  connect(FrAxeCartY, &TFrAxeCart::GraduationsClicked, this, [this](bool on) { YGraduationsClick(on); });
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
