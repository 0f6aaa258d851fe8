/*
 * Overrides defaults set by the ellipse's Create, which must therefore run first.
 */
#include "papers/patterns/PapShell.h"

void TPapShell::Create() {
  TPapEllipsePat::Create();
  TakeRow(18);
  DesignName = "Fish scales pattern";
  Crossed = true;
  FishScales = true;
  WithFrame = true;
}

TESSELOR_DESIGN(TPapShell)
