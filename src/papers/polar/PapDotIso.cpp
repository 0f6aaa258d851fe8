/*
 * Sets up and checks a dot lattice that TPapDotRect draws through its kQuarterRows branch.
 */
#include "papers/polar/PapDotIso.h"

void TPapDotIso::Create() {
  TPapDotRect::Create();
  TakeRow(38);
  DesignName = "Isometric dots paper";
  XDivIndex = 3;
  YScaleKind = kQuarterRows;
}

bool TPapDotIso::ValuesInRange() const {
  // Steps past TPapDotRect's check, whose vertical axis test has no case for kQuarterRows.
  return TPapCart::ValuesInRange() && DotAxisInRange(XScaleKind, XDivIndex, XDivCount) && YScaleKind == kQuarterRows;
}

TESSELOR_DESIGN(TPapDotIso)
