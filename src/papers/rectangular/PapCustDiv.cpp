#include "papers/rectangular/PapCustDiv.h"

// A grid whose division size is typed in freely for each axis.
void TPapCustDiv::Create() {
  TPapCart::Create();
  TakeRow(1);
  DesignName = "Customized rectangular";
  XScaleKind = YScaleKind = skCustomStep;
  XStep = YStep = Settings.UnitSystem == 1 ? 0.508L : 0.5L;
  XMediumEvery = YMediumEvery = 5;
  XMajorEvery = YMajorEvery = 2;
}

bool TPapCustDiv::ValuesInRange() const {
  // The step entry: 0.1 cm to 5 cm, typed in the display unit.
  const auto step = [](Extended s) { return NearlyInRange(s, 0.1L, 5); };
  return TPapCart::ValuesInRange() && XScaleKind == skCustomStep && YScaleKind == skCustomStep && step(XStep) &&
         step(YStep);
}

TESSELOR_DESIGN(TPapCustDiv)
