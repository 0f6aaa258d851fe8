/*
 * Sets up logit-log paper: a logarithmic abscissa against a logit ordinate, and a range check that
 * rejects any other pair of scales.
 */
#include "designs/statistics/LogitPaper.h"
#include "kinds/KindTable.h"

void LogitPaper::Create() {
  CartesianPaper::Create();
  TakeRow(KindNumberOf<LogitPaper>());
  DesignName = "Logit-log paper";
  XScaleKind = skLog;
  XDivIndex = 2;
  YScaleKind = skLogit;
  PlaceAreaFull(SheetWidth, SheetHeight);
}

bool LogitPaper::ValuesInRange() const {
  return CartesianPaper::ValuesInRange() && XScaleKind == skLog && YScaleKind == skLogit && InRange(XDivIndex, 0, 5);
}

TESSELOR_DESIGN(LogitPaper)
