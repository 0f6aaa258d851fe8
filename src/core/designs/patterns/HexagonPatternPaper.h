#pragma once
// Hex paper: a honeycomb of flat-topped regular hexagons.
#include "designs/patterns/PatternPaper.h"

class HexagonPatternPaper : public PatternPaper<HexagonPatternPaper> {
 public:
  Extended Diameter = 2;  // corner-to-corner width of one hexagon, cm

  static constexpr auto FieldList() {
    return std::tuple{ComputedLength("Diameter", &HexagonPatternPaper::Diameter, 0.4L, 5.0L)};
  }
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
