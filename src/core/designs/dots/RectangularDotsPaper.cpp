/*
 * Lays dots on a centred grid whose horizontal and vertical steps come from separate scales.
 * LinearAxis works out one axis through SideStepsOf, and Draw uses the two results to centre the
 * lattice and stamp it row by row from the top. DotAxisInRange limits what ValuesInRange accepts
 * and serves the other dot papers too. With kQuarterRows the vertical step depends on the
 * horizontal one, so the horizontal axis is worked out first.
 */
#include "designs/dots/RectangularDotsPaper.h"

#include <cmath>

#include "page/PageFrame.h"
#include "designs/dots/DotStamp.h"
#include "designs/dots/Lattice.h"
#include "kinds/KindTable.h"

namespace {
// One axis: step, steps and the length they take, cm.
struct DotAxis : SideSteps {
  Extended used = 0;
};

DotAxis LinearAxis(uint8_t kind, int32_t divIndex, int32_t divCount, Extended length) {
  DotAxis a;
  static_cast<SideSteps&>(a) = SideStepsOf(kind, divIndex, divCount, length, 1, false);
  // "N divided" spans the whole length; the others whole steps of it.
  a.used = kind == skNDivided ? length : a.n * a.s;
  return a;
}
}  // namespace

bool DotAxisInRange(uint8_t kind, int32_t divIndex, int32_t divCount) {
  switch (kind) {
    case skMetric: return divIndex == 2 || divIndex == 3;
    case skImperial: return divIndex >= 3 && divIndex <= 5;
    case skNDivided: return divCount >= 2 && divCount <= 100;
    default: return false;
  }
}

void RectangularDotsPaper::Create() {
  CartesianPaper::Create();
  TakeRow(KindNumberOf<RectangularDotsPaper>());
  DesignName = "Rectangle of dots";
  // Both axes metric with 10 divisions, as on the grid.
  XDivIndex = YDivIndex = 2;
  WithSubdiv = true;
  Ratio = 0;
  LineStyles = GlobalSettings.DotLineSet;
  PlaceAreaInset(SheetWidth, SheetHeight);
}

bool RectangularDotsPaper::ValuesInRange() const {
  return CartesianPaper::ValuesInRange() && DotAxisInRange(XScaleKind, XDivIndex, XDivCount) &&
         DotAxisInRange(YScaleKind, YDivIndex, YDivCount);
}

DrawResult RectangularDotsPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode mode) const {
  if (!AreaDrawable(*this)) return {};
  const Extended sx = width / AreaWidth, sy = height / AreaHeight;
  const DotAxis h = LinearAxis(XScaleKind, XDivIndex, XDivCount, AreaWidth);
  DotAxis v;
  if (YScaleKind == kQuarterRows) {
    v.s = h.s / 4;
    // A horizontal step of 1 cm puts the rows 0.25 cm apart, 40 steps in a height of 10 cm. A
    // failed horizontal axis has step 0, and v.n then stays -1.
    const Extended n = v.s > 0 ? WholeSteps(AreaHeight / v.s) : -1;
    if (n >= 0 && n <= kMaxSideSteps) {
      v.n = static_cast<int64_t>(n);
      v.used = v.n * v.s;
    }
  } else {
    v = LinearAxis(YScaleKind, YDivIndex, YDivCount, AreaHeight);
  }
  if (h.n < 0 || v.n < 0 || (h.n + 1) * (v.n + 1) > kMaxDots) return {};
  const Extended px = h.s * sx, py = v.s * sy;
  const int32_t x0 = -c.OriginX(), y0 = c.OriginY();
  // The length the steps leave over is split evenly between the two sides.
  const int32_t xo = x0 + Nearest((AreaWidth - h.used) * sx / 2);
  const int32_t yo = y0 + Nearest((AreaHeight - v.used) * sy / 2);
  DotStamp dots(c, ls, mode, sx, sy, x0, y0);
  for (int64_t r = 0; r <= v.n; ++r) {
    const int32_t y = yo + Nearest(r * py);
    // A staggered row sits half a step to the right and holds one dot fewer: 10 steps give rows of
    // 11 and 10 dots by turns.
    if (r % 2 == 1 && WithSubdiv) {
      for (int64_t k = 0; k < h.n; ++k) dots.Dot(xo + Nearest((k + 0.5L) * px), y);
    } else {
      for (int64_t k = 0; k <= h.n; ++k) dots.Dot(xo + Nearest(k * px), y);
    }
  }
  return {};
}

TESSELOR_DESIGN(RectangularDotsPaper)
