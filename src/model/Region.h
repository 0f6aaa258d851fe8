#pragma once
// A polygon region with a point-inside test (hit testing in the preview).
#include <algorithm>
#include <vector>

#include "platform/Canvas.h"

class TRegion {
 public:
  TRegion() = default;
  explicit TRegion(std::vector<TPoint> pts) : pts_(std::move(pts)) {}
  bool Contains(int x, int y) const;  // winding rule; edges count as inside
  const std::vector<TPoint>& Points() const { return pts_; }
  bool Empty() const { return pts_.size() < 3; }

 private:
  std::vector<TPoint> pts_;
};
