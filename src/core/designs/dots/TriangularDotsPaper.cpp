/*
 * Fills an equilateral triangle standing on its base with dots. AreaWidth and the horizontal scale
 * give the step and the steps per side, and the triangle is then centred in the area. Draw does
 * not read the vertical scale fields.
 */
#include "designs/dots/TriangularDotsPaper.h"

#include <cmath>

#include "page/PageFrame.h"
#include "designs/dots/DotStamp.h"
#include "designs/dots/RectangularDotsPaper.h"
#include "kinds/KindTable.h"

void TriangularDotsPaper::Create() {
  TriangularAxesPaper::Create();
  TakeRow(KindNumberOf<TriangularDotsPaper>());
  DesignName = "Triangle of dots";
  XScaleKind = skMetric;
  XDivIndex = YDivIndex = 2;
  XDivCount = 20;
  LineStyles = GlobalSettings.DotLineSet;
}

bool TriangularDotsPaper::ValuesInRange() const {
  return TriangularAxesPaper::ValuesInRange() && DotAxisInRange(XScaleKind, XDivIndex, XDivCount);
}

DrawResult TriangularDotsPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode mode) const {
  if (!AreaDrawable(*this)) return {};
  const SideSteps st = SideStepsOf(XScaleKind, XDivIndex, XDivCount, AreaWidth, 1, false);
  // The runs hold n + 1 dots down to 1, so 20 steps a side make 21 * 22 / 2 = 231.
  if (st.n < 0 || (st.n + 1) * (st.n + 2) / 2 > kMaxDots) return {};
  const Extended sx = width / AreaWidth, sy = height / AreaHeight;
  const int32_t x0 = -c.OriginX(), y0 = c.OriginY();
  const Extended step = st.s * sx, rise = HalfRootThree() * st.s * sy;
  const int32_t left = x0 + Nearest((width - st.n * st.s * sx) / 2);
  const Extended H = HalfRootThree() * st.n * st.s * sy;
  const int32_t top = y0 + Nearest((height - H) / 2);
  // Kept unrounded, so that the height of a dot is rounded only once more, when it is placed.
  const Extended bottom = top + H;
  DotStamp dots(c, ls, mode, sx, sy, x0, y0);
  // Run r starts r steps along the base and climbs at 60 degrees, each dot half a step to the
  // right of the one below.
  for (int64_t r = 0; r <= st.n; ++r)
    for (int64_t k = 0; k <= st.n - r; ++k) dots.Dot(left + Nearest(r * step + k * step / 2), Nearest(bottom - k * rise));
  return {};
}

TESSELOR_DESIGN(TriangularDotsPaper)
