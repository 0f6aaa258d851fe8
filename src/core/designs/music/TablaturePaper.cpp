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

bool TablaturePaper::ValuesInRange() const { return MusicManuscriptPaper::ValuesInRange() && InRange(ScoreGap, 2, 20); }

TESSELOR_DESIGN(TablaturePaper)
