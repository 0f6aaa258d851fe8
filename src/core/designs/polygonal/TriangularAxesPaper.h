#pragma once
// A grid of three line families at 60 degrees filling an equilateral
// triangle. One axis sets the step.
#include "designs/dots/Lattice.h"
#include "designs/rectangular/CartesianPaper.h"

class TriangularAxesPaper : public CartesianPaper {
 public:
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  bool ValuesInRange() const override;

 protected:
  // The grid lines at distance x (cm) from the origin of the families.
  struct TriangleGrid;
  virtual SideSteps Steps() const;
  virtual void DrawLines(Canvas& c, const TriangleGrid& g, Extended x) const;
  virtual TriangleGrid Frame(const Canvas& c, int32_t width, int32_t height, const SideSteps& st) const;
};

struct TriangularAxesPaper::TriangleGrid {
  Extended sx = 0, sy = 0;
  int32_t left = 0, right = 0, top = 0, bottom = 0, middle = 0, apex = 0, quarter = 0;
};
