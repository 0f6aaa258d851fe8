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

TESSELOR_DESIGN(TPapLogit)
