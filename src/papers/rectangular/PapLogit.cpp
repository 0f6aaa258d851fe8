/*
 * Presets TPapCart with a logarithmic abscissa and a logit ordinate, and its range check accepts
 * no other pair.
 */
#include "papers/rectangular/PapLogit.h"

void TPapLogit::Create() {
  TPapCart::Create();
  TakeRow(27);
  DesignName = "Logit-log paper";
  XScaleKind = skLog;
  XDivIndex = 2;
  YScaleKind = skLogit;
  PlaceAreaFull(SheetWidth, SheetHeight);
}

bool TPapLogit::ValuesInRange() const {
  return TPapCart::ValuesInRange() && XScaleKind == skLog && YScaleKind == skLogit && InRange(XDivIndex, 0, 5);
}

TESSELOR_DESIGN(TPapLogit)
