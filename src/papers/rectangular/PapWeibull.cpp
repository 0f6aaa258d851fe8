#include "papers/rectangular/PapWeibull.h"

void TPapWeibull::Create() {
  TPapCart::Create();
  TakeRow(26);
  DesignName = "Weibull paper";
  XScaleKind = skLog;
  XDivIndex = 2;
  YScaleKind = skRayleigh;
  YDivIndex = 0;
  YDivCount = 50;
  ExtraAxes = true;
  MedianRanks = true;
  LineSet = Settings.MultiLineSet;
  PlaceAreaFull(SheetWidth, SheetHeight);
}

TESSELOR_DESIGN(TPapWeibull)
