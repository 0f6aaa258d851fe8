/*
 * Sets up a grid whose axes take their division size in centimetres from XStep and YStep, and
 * accepts a design only while both axes keep the custom-step kind and steps within about 0.1 to 5
 * cm.
 */
#include "designs/rectangular/CustomDivisionsPaper.h"
#include "kinds/KindTable.h"

// A grid whose division size is typed in freely for each axis.
void CustomDivisionsPaper::Create() {
  CartesianPaper::Create();
  TakeRow(KindNumberOf<CustomDivisionsPaper>());
  DesignName = "Customized rectangular";
  XScaleKind = YScaleKind = skCustomStep;
  // 0.508 cm is a fifth of an inch.
  XStep = YStep = GlobalSettings.UnitSystem == 1 ? 0.508L : 0.5L;
  XMediumEvery = YMediumEvery = 5;
  XMajorEvery = YMajorEvery = 2;
}

bool CustomDivisionsPaper::ValuesInRange() const {
  const auto step = [](Extended s) { return NearlyInRange(s, kLeastStep, kMostStep); };
  return CartesianPaper::ValuesInRange() && XScaleKind == skCustomStep && YScaleKind == skCustomStep && step(XStep) &&
         step(YStep);
}

TESSELOR_DESIGN(CustomDivisionsPaper)
