#pragma once
// Tablature paper: single staves of string lines, the outer lines in the major pen.
#include "designs/music/MusicManuscriptPaper.h"

class TablaturePaper : public MusicManuscriptPaper {
 public:
  void Create() override;
  // Its staves lie at most 20 line spaces apart.
  bool ValuesInRange() const override;
  bool ClefsChosenInPreview() const override { return false; }
};
