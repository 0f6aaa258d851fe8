#pragma once
// Brickwork: rows of rectangles, aligned or staggered by half a brick.
#include "designs/patterns/PatternPaper.h"

class BrickPatternPaper : public PatternPaper<BrickPatternPaper> {
 public:
  Extended Width = 2, Height = 1;  // one brick, cm
  bool Aligned = false;            // false: every second row shifted

  static constexpr auto FieldList() {
    return std::tuple{ComputedLength("Width", &BrickPatternPaper::Width, 0.4L, 5.0L),
                      ComputedLength("Height", &BrickPatternPaper::Height, 0.4L, 5.0L),
                      StoredFlag("Aligned", &BrickPatternPaper::Aligned)};
  }
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
