/*
 * Sets up Weibull paper: a logarithmic abscissa against the Rayleigh ordinate scale, with extra
 * axes and median ranks switched on.
 */
#include "designs/statistics/WeibullPaper.h"
#include "kinds/KindTable.h"

void WeibullPaper::Create() {
  CartesianPaper::Create();
  TakeRow(KindNumberOf<WeibullPaper>());
  DesignName = "Weibull paper";
  XScaleKind = skLog;
  XDivIndex = 2;
  YScaleKind = skRayleigh;
  YDivIndex = 0;
  // This is the number of median-rank points, held to 2 to 65 by ValuesInRange; YDivIndex selects
  // the ordinate range.
  YDivCount = 50;
  ExtraAxes = true;
  MedianRanks = true;
  LineStyles = GlobalSettings.MultiLineSet;
  PlaceAreaFull(SheetWidth, SheetHeight);
}

bool WeibullPaper::ValuesInRange() const {
  // 2 to 6 decades, two ordinate ranges.
  return CartesianPaper::ValuesInRange() && XScaleKind == skLog && YScaleKind == skRayleigh && InRange(XDivIndex, 1, 5) &&
         InRange(YDivIndex, 0, 1) && kMedianRankPoints.InRange(YDivCount);
}

TESSELOR_DESIGN(WeibullPaper)
