#pragma once
// Dots along equally spaced radii of a full circle. The design keeps the
// fields and the stream of the polar paper.
#include "designs/polar/PolarPaper.h"

class CircularDotsPaper : public PolarPaper {
 public:
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

 protected:
  bool AxisInRange() const override;
};
