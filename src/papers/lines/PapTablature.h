#pragma once
// Tablature paper: single staves of string lines, the outer lines in the major pen.
#include "papers/lines/PapMusicManu.h"

class TPapTablature : public TPapMusicManu {
 public:
  void Create() override;
  bool ClefsChosenInPreview() const override { return false; }
};
