/*
 * Reuses the manuscript's drawing and streaming, with defaults for single six-line staves without
 * clefs or bars, and a tighter score gap.
 */
#include "papers/lines/PapTablature.h"


void TPapTablature::Create() {
  TPapMusicManu::Create();
  TakeRow(24);
  DesignName = "Tablature paper";
  LinesPerStaff = 6;
  ScoreGap = 6;
  StavesPerScore = 1;
  BarsPerStaff = 0;
  UniformLines = false;
  Clefs[0] = kNoClef;
}

bool TPapTablature::ValuesInRange() const { return TPapMusicManu::ValuesInRange() && InRange(ScoreGap, 2, 20); }

TESSELOR_DESIGN(TPapTablature)
