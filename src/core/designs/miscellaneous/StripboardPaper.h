#pragma once
// Stripboard: a prototyping board with copper strips, holes, column letters
// and strip numbers, at true size or enlarged.
#include "designs/patterns/PatternPaper.h"

class StripboardPaper : public PatternPaper<StripboardPaper> {
 public:
  int32_t ScaleIndex = 2;            // "x1" ... "x4"
  uint32_t StripColor = 0x00C0C0C0;  // silver
  uint32_t HoleColor = 0x00FFFFFF;   // white
  bool BlackOutlines = false;

  static auto Fields(auto& d) { return std::tie(d.ScaleIndex, d.StripColor, d.HoleColor, d.BlackOutlines); }
  void Create() override;
  bool ValuesInRange() const override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

  // 1 ... 4.
  int32_t ScaleFactor() const;
};
