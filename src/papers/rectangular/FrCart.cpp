/*
 * Builds the editor column of a cart design and keeps the design and its controls in step. Two
 * axis editors are bound to the X and Y fields; their signals run handlers that read the editor
 * back into the design and report a change if ReadAxis returns true. The scale kinds stored in the
 * design then decide which of the other groups are shown.
 */
#include "papers/rectangular/FrCart.h"

#include <QVBoxLayout>

#include "papers/rectangular/PapCart.h"
#include "toolkit/AxeCart.h"
#include "toolkit/Subdivision.h"
#include "toolkit/TraitMulti.h"

namespace {
bool NonLinear(uint8_t scaleKind) { return ScaleKind(scaleKind).Subdivided; }
}  // namespace

TFrCart::TFrCart(TPapCart& design, QWidget* parent) : TFrOf(design, parent) {
  TPapCart& d = design_;
  FrAxeCartX = new TFrAxeCart(this);
  FrAxeCartY = new TFrAxeCart(this);
  AddToColumn(FrAxeCartX);
  AddToColumn(FrAxeCartY);
  FrSubdiv = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  GBColorGradu = AddColourOfGraduations(d.BlackGraduations);
  RBColorGradu = GBColorGradu->RBColorGradu;
  RBBlackGradu = GBColorGradu->RBBlackGradu;
  FrTraitMulti1 = AddLineSet(d.LineSet);

  FrAxeCartX->BindAxis("Abscissa", d.XScaleKind, d.XGraduations, &d.XMediumEvery, &d.XMajorEvery, &d.XDivCount,
                       d.XDivIndex);
  FrAxeCartY->BindAxis("Ordinate", d.YScaleKind, d.YGraduations, &d.YMediumEvery, &d.YMajorEvery, &d.YDivCount,
                       d.YDivIndex);
  ApplyVisibility();

  // Connected after BindAxis, so a signal emitted while the editors are being filled reaches no
  // handler here.
  connect(FrAxeCartX, &TFrAxeCart::ScaleChanged, this, [this] { XScaleChange(); });
  connect(FrAxeCartX, &TFrAxeCart::DivChanged, this, [this] { AxeXChange(); });
  connect(FrAxeCartY, &TFrAxeCart::ScaleChanged, this, [this] { YScaleChange(); });
  connect(FrAxeCartY, &TFrAxeCart::DivChanged, this, [this] { AxeYChange(); });
  connect(FrAxeCartX, &TFrAxeCart::GraduationsClicked, this, [this](bool on) { XGraduationsClick(on); });
  connect(FrAxeCartY, &TFrAxeCart::GraduationsClicked, this, [this](bool on) { YGraduationsClick(on); });
}

// The axis is read first because ApplyVisibility looks at the scale kind in the design, not at the
// editor; the other order would judge the previous scale.
void TFrCart::XScaleChange() {
  AxeXChange();
  ApplyVisibility();
}

void TFrCart::AxeXChange() {
  if (FrAxeCartX->ReadAxis(design_.XScaleKind, design_.XDivIndex, design_.XDivCount))
    DesignChanged(this);
}

void TFrCart::YScaleChange() {
  AxeYChange();
  ApplyVisibility();
}

void TFrCart::AxeYChange() {
  if (FrAxeCartY->ReadAxis(design_.YScaleKind, design_.YDivIndex, design_.YDivCount))
    DesignChanged(this);
}

void TFrCart::XGraduationsClick(bool checked) {
  design_.XGraduations = checked;
  DesignChanged(this);
}

void TFrCart::YGraduationsClick(bool checked) {
  design_.YGraduations = checked;
  DesignChanged(this);
}

// One subdivided axis is enough: with a linear X and a subdivided Y both groups stay visible.
void TFrCart::ApplyVisibility() {
  const bool show = (NonLinear(design_.XScaleKind) || NonLinear(design_.YScaleKind));
  FrSubdiv->setVisible(show);
  GBColorGradu->setVisible(show);
}

TESSELOR_FRAME(TFrCart, TPapCart)
