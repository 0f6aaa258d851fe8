/*
 * Edits the step and the dot of a grid design, using its abscissa fields alone; the ordinate
 * fields are neither shown nor changed here.
 */
#include "papers/polar/FrDotTri.h"

#include "toolkit/AxeDot.h"
#include "toolkit/Dot.h"

TFrDotTri::TFrDotTri(TPapCart& design, QWidget* parent) : TFrOf(design, parent) {
  TPapCart& d = design_;
  FrAxeDot1 = new TFrAxeDot(this);
  FrDot1 = new TFrDot(this);
  AddToColumn(FrAxeDot1);
  AddToColumn(FrDot1);
  FrAxeDot1->BindDotAxis("Horizontal axis", d.XScaleKind, &d.XDivCount, d.XDivIndex);
  FrDot1->BindDot(&d.LineSet, 0, "Dots");

  connect(FrAxeDot1, &TFrAxeDot::ScaleChanged, this, [this] { ScaleXChange(); });
  connect(FrAxeDot1, &TFrAxeDot::DivChanged, this, [this] { DivXChange(); });
}

void TFrDotTri::ScaleXChange() { DivXChange(); }

// The design is reported as changed only after ReadAxis has accepted the axis.
void TFrDotTri::DivXChange() {
  if (FrAxeDot1->ReadAxis(design_.XScaleKind, design_.XDivIndex, design_.XDivCount)) DesignChanged(this);
}

TESSELOR_FRAME(TFrDotTri, TPapCart)
