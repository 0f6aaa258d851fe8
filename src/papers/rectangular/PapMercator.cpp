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

TESSELOR_DESIGN(TPapMercator)
