#pragma once
// A polygon region with a point-inside test (hit testing in the preview).
#include <algorithm>
#include <vector>

#include "canvas/Canvas.h"

class PixelRegion {
 public:
  PixelRegion() = default;
  explicit PixelRegion(std::vector<Point> pts) : pts_(std::move(pts)) {}
  bool Contains(int x, int y) const;  // winding rule; edges count as inside
  const std::vector<Point>& Points() const { return pts_; }
  bool Empty() const { return pts_.size() < 3; }

 private:
  std::vector<Point> pts_;
};
