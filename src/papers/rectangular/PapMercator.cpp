#include "papers/rectangular/PapMercator.h"

void TPapMercator::Create() {
  TPapCart::Create();
  Kind = 22;
  DesignName = "Mercator paper";
  FrameClassName = "TFrMercator";
  XScaleKind = skMercator;
  XStep = 45;  // latitude in degrees
  YScaleKind = skMetric;
  YDivIndex = 2;
  YMediumEvery = 2;
  YMajorEvery = 5;
  PlaceAreaFull(SheetWidth, SheetHeight);
}
