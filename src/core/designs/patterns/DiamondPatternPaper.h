#pragma once
// Diamond pattern: rhombi on the diagonal lattice, optionally framed.
#include "designs/patterns/PatternPaper.h"

class DiamondPatternPaper : public PatternPaper<DiamondPatternPaper> {
 public:
  Extended Width = 1;   // the rhombus's horizontal diagonal, cm
  Extended Height = 1;  // its vertical diagonal, cm
  bool WithFrame = true;

  static constexpr auto FieldList() {
    return std::tuple{ComputedLength("Width", &DiamondPatternPaper::Width, 0.3L, 5.0L),
                      ComputedLength("Height", &DiamondPatternPaper::Height, 0.3L, 5.0L),
                      StoredFlag("WithFrame", &DiamondPatternPaper::WithFrame)};
  }
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
