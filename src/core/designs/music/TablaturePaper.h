#pragma once
// Tablature paper: single staves of string lines, the outer lines in the major pen.
#include "designs/music/MusicManuscriptPaper.h"

class TablaturePaper : public MusicManuscriptPaper {
 public:
  // Its staves lie at most 20 line spaces apart: the manuscript's ScoreGap, narrowed.
  static constexpr auto kScoreGap =
      StoredField("ScoreGap", &MusicManuscriptPaper::ScoreGap, FieldOf<&MusicManuscriptPaper::ScoreGap>().Least, 20);

  void Create() override;
  bool ClefsChosenInPreview() const override { return false; }

 protected:
  bool OwnValuesInRange() const override;
};
