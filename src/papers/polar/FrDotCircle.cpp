/*
 * Edits a circle of dots through three groups: radial axis, sectors and dot. Changes of the axis
 * are read back into the design here, while the sectors group stores its count itself.
 */
#include "papers/polar/FrDotCircle.h"

#include "toolkit/AxeDot.h"
#include "toolkit/Dot.h"

TFrDotCircle::TFrDotCircle(TPapDotCircle& design, QWidget* parent) : TFrOf(design, parent) {
  TPapDotCircle& d = design_;
  FrAxeRad = new TFrAxeDot(this);
  GBRadii = new TFrSectors(d.SectorCount, this);
  // Aliases of the group's own widgets; the group creates them and stays their parent.
  Label18 = GBRadii->Label18, EditNbRadii = GBRadii->EditNbRadii, BtApplyRadii = GBRadii->BtApplyRadii;
  FrDot1 = new TFrDot(this);
  AddToColumn(FrAxeRad);
  AddToColumn(GBRadii);
  AddToColumn(FrDot1);
  FrAxeRad->BindDotAxis("Radial axis", d.ScaleKind, &d.DivCount, d.DivIndex);
  FrDot1->BindDot(&d.LineSet, 0, "Dots");

  connect(FrAxeRad, &TFrAxeDot::ScaleChanged, this, [this] { RScaleChange(); });
  connect(FrAxeRad, &TFrAxeDot::DivChanged, this, [this] { RDivChange(); });
}

void TFrDotCircle::RScaleChange() { RDivChange(); }

void TFrDotCircle::RDivChange() {
  if (FrAxeRad->ReadAxis(design_.ScaleKind, design_.DivIndex, design_.DivCount)) DesignChanged(this);
}

// Same path as the group's own button, which is connected inside TFrSectors.
void TFrDotCircle::BtApplyRadiiClick() { GBRadii->Apply(); }

TESSELOR_FRAME(TFrDotCircle, TPapDotCircle)
