#pragma once
// Octagon pattern: one regular octagon in each square cell.
#include "designs/patterns/PatternPaper.h"

class OctagonPatternPaper : public PatternPaper<OctagonPatternPaper> {
 public:
  Extended Width = 2;  // side of the square cell one octagon fills, cm

  static constexpr auto FieldList() {
    return std::tuple{ComputedLength("Width", &OctagonPatternPaper::Width, 0.4L, 5.0L)};
  }
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
