#include "papers/rectangular/PapWeibull.h"

void TPapWeibull::Create() {
  TPapCart::Create();
  Kind = 26;
  DesignName = "Weibull paper";
  FrameClassName = "TFrWeibull";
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
