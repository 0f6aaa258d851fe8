/*
 * Sets up Mercator paper, whose abscissa follows the latitude held in XStep and whose ordinate is
 * a plain metric or imperial scale.
 */
#include "designs/statistics/MercatorPaper.h"
#include "kinds/KindTable.h"

void MercatorPaper::Create() {
  CartesianPaper::Create();
  TakeRow(KindNumberOf<MercatorPaper>());
  DesignName = "Mercator paper";
  XScaleKind = skMercator;
  XStep = 45;  // latitude in degrees
  YScaleKind = skMetric;
  // An index into the division list of the current YScaleKind, so its upper bound changes with the
  // scale kind.
  YDivIndex = 2;
  YMediumEvery = 2;
  YMajorEvery = 5;
  PlaceAreaFull(SheetWidth, SheetHeight);
}

bool MercatorPaper::ValuesInRange() const {
  // The longitudes follow the ordinate's list.
  return CartesianPaper::ValuesInRange() && XScaleKind == skMercator && (YScaleKind == skMetric || YScaleKind == skImperial) &&
         kLatitude.InRange(XStep) && YDivIndex < ScaleKindOf(YScaleKind).DivisionCount;
}

TESSELOR_DESIGN(MercatorPaper)
