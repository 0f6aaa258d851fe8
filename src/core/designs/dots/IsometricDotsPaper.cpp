/*
 * Sets up the rectangular dot paper with kQuarterRows as its vertical scale and accepts no other;
 * drawing is inherited.
 */
#include "designs/dots/IsometricDotsPaper.h"
#include "kinds/KindTable.h"

void IsometricDotsPaper::Create() {
  RectangularDotsPaper::Create();
  TakeRow(KindNumberOf<IsometricDotsPaper>());
  DesignName = "Isometric dots paper";
  XDivIndex = 3;
  YScaleKind = kQuarterRows;
}

// DotAxisInRange is asked about the horizontal axis only, since it rejects kQuarterRows.
bool IsometricDotsPaper::ValuesInRange() const {
  return CartesianPaper::ValuesInRange() && DotAxisInRange(XScaleKind, XDivIndex, XDivCount) && YScaleKind == kQuarterRows;
}

TESSELOR_DESIGN(IsometricDotsPaper)
