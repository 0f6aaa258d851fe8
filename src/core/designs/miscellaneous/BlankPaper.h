#pragma once
// Blank paper: prints only its labels; a reference grid on screen helps to place them.
#include "model/FieldList.h"

class BlankPaper : public DesignWithFields<BlankPaper> {
 public:
  // Nothing of its own is stored: only its labels.
  static constexpr auto FieldList() { return std::tuple{}; }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

  // One square of the screen grid: 1 cm, or half an inch in imperial units.
  static Extended SquareSide();
};
