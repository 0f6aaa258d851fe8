/*
 * Presets TPapCart with a logarithmic abscissa, the skRayleigh ordinate, extra axes and median
 * ranks, and rejects designs whose scales differ.
 */
#include "papers/rectangular/PapWeibull.h"

void TPapWeibull::Create() {
  TPapCart::Create();
  TakeRow(26);
  DesignName = "Weibull paper";
  XScaleKind = skLog;
  XDivIndex = 2;
  YScaleKind = skRayleigh;
  YDivIndex = 0;
  // Here this is the number of median-rank points.
  YDivCount = 50;
  ExtraAxes = true;
  MedianRanks = true;
  LineSet = Settings.MultiLineSet;
  PlaceAreaFull(SheetWidth, SheetHeight);
}

bool TPapWeibull::ValuesInRange() const {
  // 2 to 6 decades, two ordinate ranges, 2 to 65 median-rank points.
  return TPapCart::ValuesInRange() && XScaleKind == skLog && YScaleKind == skRayleigh && InRange(XDivIndex, 1, 5) &&
         InRange(YDivIndex, 0, 1) && InRange(YDivCount, 2, 65);
}

TESSELOR_DESIGN(TPapWeibull)
