/*
 * Stamps dots at equal steps along rays from the centre of the area. The scale fields give the
 * step and the number of steps in a radius, SectorCount gives the number of rays, and DotStamp
 * renders each dot for the draw mode. An undrawable area, step or dot count ends the drawing
 * before a DotStamp exists.
 */
#include "designs/dots/CircularDotsPaper.h"

#include <cmath>
#include <numbers>

#include "page/PageFrame.h"
#include "designs/dots/DotStamp.h"
#include "designs/dots/RectangularDotsPaper.h"
#include "designs/dots/Lattice.h"
#include "kinds/KindTable.h"

void CircularDotsPaper::Create() {
  CreateShape("Circle of dots", psFull, 1.0L, 0);
  TakeRow(KindNumberOf<CircularDotsPaper>());
  DivIndex = 2;
  SectorCount = 36;
  LineStyles = GlobalSettings.DotLineSet;
}

bool CircularDotsPaper::AxisInRange() const { return DotAxisInRange(ScaleKind, DivIndex, DivCount); }

DrawResult CircularDotsPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode mode) const {
  if (!AreaDrawable(*this)) return {};
  const SideSteps st = SideStepsOf(ScaleKind, DivIndex, DivCount, AreaWidth, 2, false);
  const int64_t rays = SectorCount > 0 ? SectorCount : 0;
  // Counts stamps, not distinct dots: the centre comes once per ray and the last ray falls on ray
  // 0 again, so 36 sectors of 10 steps make 37 * 11 = 407.
  if (st.n < 0 || (rays + 1) * (st.n + 1) > kMaxDots) return {};
  const Extended sx = width / AreaWidth, sy = height / AreaHeight;
  const int32_t x0 = -c.OriginX(), y0 = c.OriginY();
  const Extended cx = x0 + width / 2.0L, cy = y0 + height / 2.0L;
  DotStamp dots(c, ls, mode, sx, sy, x0, y0);
  // Without sectors there is no ray to follow: the centre alone.
  if (rays == 0) {
    dots.Dot(Nearest(cx), Nearest(cy));
    return {};
  }
  const Extended a = 2 * kPi / rays;
  for (int64_t e = 0; e <= rays; ++e) {
    const Extended cosE = std::cos(e * a), sinE = std::sin(e * a);
    for (int64_t k = 0; k <= st.n; ++k)
      dots.Dot(Nearest(cx + k * st.s * sx * cosE), Nearest(cy + k * st.s * sy * sinE));
  }
  return {};
}

TESSELOR_DESIGN(CircularDotsPaper)
