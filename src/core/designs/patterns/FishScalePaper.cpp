/*
 * Starts from the ellipse defaults, then overrides row, name and the three drawing flags.
 */
#include "designs/patterns/FishScalePaper.h"
#include "kinds/KindTable.h"

void FishScalePaper::Create() {
  EllipsePatternPaper::Create();
  TakeRow(KindNumberOf<FishScalePaper>());
  DesignName = "Fish scales pattern";
  Crossed = true;
  FishScales = true;
  WithFrame = true;
}

TESSELOR_DESIGN(FishScalePaper)
