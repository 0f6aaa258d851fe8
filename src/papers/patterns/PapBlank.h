#pragma once
// Blank paper: prints only its labels; a reference grid on screen helps to place them.
#include "model/Pap.h"

class TPapBlank : public TPap {
 public:
  void Create() override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;

  // One square of the screen grid: 1 cm, or half an inch in imperial units.
  static Extended SquareSide();
};
