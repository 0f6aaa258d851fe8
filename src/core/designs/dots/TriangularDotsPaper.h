#pragma once
// A triangular lattice of dots filling an equilateral triangle; the fields
// and stream are the triangular axes' ones.
#include "designs/polygonal/TriangularAxesPaper.h"

class TriangularDotsPaper : public TriangularAxesPaper {
 public:
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  bool ValuesInRange() const override;
};
