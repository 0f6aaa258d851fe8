#pragma once
// The three-direction grid filling a regular hexagon of six triangles.
#include "designs/polygonal/TriangularAxesPaper.h"

class HexagonalAxesPaper : public TriangularAxesPaper {
 public:
  void Create() override;

 protected:
  SideSteps Steps() const override;
  void DrawLines(Canvas& c, const TriangleGrid& g, Extended x) const override;
  TriangleGrid Frame(const Canvas& c, int32_t width, int32_t height, const SideSteps& st) const override;
};
