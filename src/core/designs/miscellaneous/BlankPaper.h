#pragma once
// Blank paper: prints only its labels; a reference grid on screen helps to place them.
#include "model/Design.h"

class BlankPaper : public Design {
 public:
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

  // One square of the screen grid: 1 cm, or half an inch in imperial units.
  static Extended SquareSide();
};
