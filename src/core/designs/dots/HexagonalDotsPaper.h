#pragma once
// The triangular lattice of dots filling a regular hexagon.
#include "designs/dots/TriangularDotsPaper.h"

class HexagonalDotsPaper : public TriangularDotsPaper {
 public:
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
