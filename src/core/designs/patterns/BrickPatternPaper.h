#pragma once
// Brickwork: rows of rectangles, aligned or staggered by half a brick.
#include "designs/patterns/PatternPaper.h"

class BrickPatternPaper : public PatternPaper<BrickPatternPaper> {
 public:
  Extended Width = 2, Height = 1;  // one brick, cm
  bool Aligned = false;            // false: every second row shifted

  static auto Fields(auto& d) { return std::tie(d.Width, d.Height, d.Aligned); }
  void Create() override;
  bool ValuesInRange() const override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
