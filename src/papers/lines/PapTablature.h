#pragma once
// Tablature paper: single staves of string lines, the outer lines in the major pen.
#include "papers/lines/PapMusicManu.h"

class TPapTablature : public TPapMusicManu {
 public:
  void Create() override;
  // Its staves lie at most 20 line spaces apart.
  bool ValuesInRange() const override;
  bool ClefsChosenInPreview() const override { return false; }
};
