#include "papers/rectangular/PapMercator.h"

void TPapMercator::Create() {
  TPapCart::Create();
  TakeRow(22);
  DesignName = "Mercator paper";
  XScaleKind = skMercator;
  XStep = 45;  // latitude in degrees
  YScaleKind = skMetric;
  YDivIndex = 2;
  YMediumEvery = 2;
  YMajorEvery = 5;
  PlaceAreaFull(SheetWidth, SheetHeight);
}

bool TPapMercator::ValuesInRange() const {
  // XStep is the latitude in degrees; the longitudes follow the ordinate's list.
  return TPapCart::ValuesInRange() && XScaleKind == skMercator && (YScaleKind == skMetric || YScaleKind == skImperial) &&
         InRange(XStep, 0, 80) && YDivIndex < ScaleKind(YScaleKind).DivisionCount;
}

TESSELOR_DESIGN(TPapMercator)
