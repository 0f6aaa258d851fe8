#pragma once
// Fish scales: the crossed ellipse cells, upper arcs only.
#include "designs/patterns/EllipsePatternPaper.h"

class FishScalePaper : public EllipsePatternPaper {
 public:
  void Create() override;

 protected:
  Extended MinimumSide() const override { return 0.5L; }
  // Its editor offers no choice of grids and always draws scales.
  bool GridsInRange() const override { return Crossed && FishScales; }
};
