#pragma once
// Rectangular lattices of dots, rows optionally staggered (WithSubdiv is the
// staggered flag).
#include "designs/rectangular/CartesianPaper.h"

// Only in isometric designs: rows a quarter of the horizontal step apart.
constexpr uint8_t kQuarterRows = 8;

// Whether a dot axis holds what its editor can give: one of the three linear
// scales, a division of the coarser ones, a count of 2 to 100.
bool DotAxisInRange(uint8_t scaleKind, int32_t divIndex, int32_t divCount);

class RectangularDotsPaper : public CartesianPaper {
 public:
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  bool ValuesInRange() const override;
};
