#include "papers/patterns/PapShell.h"

#include "papers/patterns/Tiling.h"

void TPapShell::Create() {
  TPapEllipsePat::Create();
  TakeRow(18);
  DesignName = "Fish scales pattern";
  const bool imperial = Settings.UnitSystem == 1;
  Width = imperial ? 2.54L : 2;
  Height = imperial ? 3.81L : 3;
  Crossed = true;
  FishScales = true;
  WithFrame = true;
}

bool TPapShell::ValuesInRange() const {
  // Its editor offers no choice of grids and always draws scales.
  return TPap::ValuesInRange() && LengthIn(Width, MinimumSide(), 5) && LengthIn(Height, MinimumSide(), 5) &&
         Crossed && FishScales;
}

TESSELOR_DESIGN(TPapShell)
