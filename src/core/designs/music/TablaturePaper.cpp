/*
 * Turns the manuscript defaults into single staves of six lines and holds the gap between them to
 * a narrower range.
 */
#include "designs/music/TablaturePaper.h"
#include "kinds/KindTable.h"

void TablaturePaper::Create() {
  MusicManuscriptPaper::Create();
  TakeRow(KindNumberOf<TablaturePaper>());
  DesignName = "Tablature paper";
  LinesPerStaff = 6;
  ScoreGap = 6;
  StavesPerScore = 1;
  BarsPerStaff = 0;
  UniformLines = false;
  Clefs[0] = kNoClef;
}

bool TablaturePaper::OwnValuesInRange() const { return kScoreGap.InRange(ScoreGap); }

TESSELOR_DESIGN(TablaturePaper)
