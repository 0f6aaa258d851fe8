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

TESSELOR_DESIGN(TPapCustDiv)
