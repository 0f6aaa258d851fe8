#pragma once
// Octagon pattern: one regular octagon in each square cell.
#include "designs/patterns/PatternPaper.h"

class OctagonPatternPaper : public PatternPaper<OctagonPatternPaper> {
 public:
  Extended Width = 2;  // side of the square cell one octagon fills, cm

  static auto Fields(auto& d) { return std::tie(d.Width); }
  void Create() override;
  bool ValuesInRange() const override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
