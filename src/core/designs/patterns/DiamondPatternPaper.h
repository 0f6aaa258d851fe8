#pragma once
// Diamond pattern: rhombi on the diagonal lattice, optionally framed.
#include "designs/patterns/PatternPaper.h"

class DiamondPatternPaper : public PatternPaper<DiamondPatternPaper> {
 public:
  Extended Width = 1;   // the rhombus's horizontal diagonal, cm
  Extended Height = 1;  // its vertical diagonal, cm
  bool WithFrame = true;

  static auto Fields(auto& d) { return std::tie(d.Width, d.Height, d.WithFrame); }
  void Create() override;
  bool ValuesInRange() const override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
