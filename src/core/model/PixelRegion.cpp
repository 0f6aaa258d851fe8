/*
 * Decides whether a point is in a polygon by adding up the signed crossings of its edges with the
 * point's row.
 */
#include "model/PixelRegion.h"

namespace {
long long Cross(const Point& a, const Point& b, int x, int y) {
  return static_cast<long long>(b.x - a.x) * (y - a.y) - static_cast<long long>(x - a.x) * (b.y - a.y);
}
bool OnSegment(const Point& a, const Point& b, int x, int y) {
  return Cross(a, b, x, y) == 0 && x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) &&
         y >= std::min(a.y, b.y) && y <= std::max(a.y, b.y);
}
}  // namespace

bool PixelRegion::Contains(int x, int y) const {
  if (Empty()) return false;
  int winding = 0;
  const size_t n = pts_.size();
  for (size_t i = 0; i < n; ++i) {
    const Point& a = pts_[i];
    const Point& b = pts_[(i + 1) % n];
    if (OnSegment(a, b, x, y)) return true;
    // Each edge includes its smaller y but not its larger, so a vertex shared by two edges is not
    // counted twice and horizontal edges add nothing.
    if (a.y <= y) {
      if (b.y > y && Cross(a, b, x, y) > 0) ++winding;
    } else if (b.y <= y && Cross(a, b, x, y) < 0) {
      --winding;
    }
  }
  return winding != 0;
}
