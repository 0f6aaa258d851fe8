/*
 * Edits the sides' axis and the line set of a triangular or hexagonal design. The axis is bound
 * before the signals are connected, and both signals end in DivChange, which reads the axis back.
 */
#include "papers/polar/FrTriAxes.h"

#include <QComboBox>

#include "toolkit/AxeCart.h"
#include "toolkit/TraitMulti.h"

TFrTriAxes::TFrTriAxes(TPapTriAxes& design, QWidget* parent) : TFrOf(design, parent) {
  TPapTriAxes& d = design_;
  FrAxeCart1 = new TFrAxeCart(this);
  // Only the linear scales make sides of equal steps.
  while (FrAxeCart1->CBScale->count() > 3) FrAxeCart1->CBScale->removeItem(3);
  FrAxeCart1->AllowGraduations = false;
  AddToColumn(FrAxeCart1);
  FrTraitMulti1 = AddLineSet(d.LineSet);
  FrAxeCart1->BindAxis("Sides", d.XScaleKind, false, &d.XMediumEvery, &d.XMajorEvery, &d.XDivCount, d.XDivIndex);

  connect(FrAxeCart1, &TFrAxeCart::ScaleChanged, this, [this] { ScaleChange(); });
  connect(FrAxeCart1, &TFrAxeCart::DivChanged, this, [this] { DivChange(); });
}

void TFrTriAxes::ScaleChange() { DivChange(); }

// ReadAxis fills kind, index and count; DesignChanged follows only when it returns true.
void TFrTriAxes::DivChange() {
  if (FrAxeCart1->ReadAxis(design_.XScaleKind, design_.XDivIndex, design_.XDivCount)) DesignChanged(this);
}

TESSELOR_FRAME(TFrTriAxes, TPapTriAxes)
