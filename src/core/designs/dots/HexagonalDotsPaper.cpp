/*
 * Places a triangular lattice inside a regular hexagon, with the fields and defaults of the
 * triangular dot paper. The side comes from AreaWidth alone, two sides to the width; the height
 * serves for scaling and centring.
 */
#include "designs/dots/HexagonalDotsPaper.h"

#include <cmath>

#include "page/PageFrame.h"
#include "designs/dots/DotStamp.h"
#include "kinds/KindTable.h"

void HexagonalDotsPaper::Create() {
  TriangularDotsPaper::Create();
  TakeRow(KindNumberOf<HexagonalDotsPaper>());
  DesignName = "Hexagon of dots";
}

DrawResult HexagonalDotsPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode mode) const {
  if (!AreaDrawable(*this)) return {};
  const SideSteps st = SideStepsOf(XScaleKind, XDivIndex, XDivCount, AreaWidth, 2, false);
  // A hexagon of n steps a side holds 3n(n + 1) + 1 dots, 19 for n = 2.
  if (st.n < 0 || 3 * st.n * (st.n + 1) + 1 > kMaxDots) return {};
  const int64_t n = st.n;
  const Extended sx = width / AreaWidth, sy = height / AreaHeight;
  const int32_t x0 = -c.OriginX(), y0 = c.OriginY();
  const Extended W = 2 * n * st.s * sx, H = std::sqrt(3.0L) * n * st.s * sy;
  const int32_t left = x0 + Nearest((width - W) / 2);
  const int32_t top = y0 + Nearest((height - H) / 2);
  const int32_t bottom = top + Nearest(H);
  const Extended h = st.s * sx / 2, v = HalfRootThree() * st.s * sy;
  DotStamp dots(c, ls, mode, sx, sy, x0, y0);
  // Runs climbing at 60 degrees: from the lower-left edge, then from the bottom edge.
  for (int64_t r = 0; r <= n; ++r)
    for (int64_t k = 0; k <= n + r; ++k) dots.Dot(left + Nearest((r + k) * h), top + Nearest((r - k) * v + H / 2));
  // The runs above grow from n + 1 to 2n + 1 dots; these shrink from 2n back to n + 1. r starts at
  // 1 because the run from the bottom-left corner is already drawn.
  for (int64_t r = 1; r <= n; ++r)
    for (int64_t k = 0; k <= 2 * n - r; ++k) dots.Dot(left + Nearest(n * h + 2 * r * h + k * h), bottom - Nearest(k * v));
  return {};
}

TESSELOR_DESIGN(HexagonalDotsPaper)
