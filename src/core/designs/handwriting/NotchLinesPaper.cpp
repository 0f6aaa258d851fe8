/*
 * Draws rows of boxes whose height and side gaps are tenths of the notch width. Draw turns the
 * fields into a box height, a row pitch and a column pitch in cm, counts how many fit, and centres
 * the grid in canvas units. Counts are capped and coordinates saturated, so out-of-range fields
 * still give a bounded drawing.
 */
#include "designs/handwriting/NotchLinesPaper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
// Rows and columns drawn at most, whatever the fields hold.
constexpr Extended kMaxCount = 10000;

int32_t WholeCount(Extended v) { return v > 0 ? static_cast<int32_t>(std::min(WholeSteps(v), kMaxCount)) : 0; }
}  // namespace

void NotchLinesPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<NotchLinesPaper>());
  DesignName = "Notch paper";
  NotchWidth = UnitTable{0.8L, 0.762L}.Value();
  NotchGapX = 5;
  NotchGapY = 4;
  NotchHeight = 3;
  LineStyles = GlobalSettings.SingleLineSet;
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

DrawResult NotchLinesPaper::Draw(Canvas& c, int32_t w, int32_t h, const LineSet& ls, DrawMode) const {
  const Extended W = NotchWidth;
  // A width of 0.8 cm with the default gaps gives boxes 0.24 cm high, rows 0.24 * 5 = 1.2 cm apart
  // and columns 0.8 + 0.4 = 1.2 cm apart.
  const Extended nh = NotchHeight * W / 10, R = nh * (static_cast<Extended>(NotchGapY) + 1);
  const Extended g = NotchGapX * W / 10, cp = W + g;
  if (!(AreaHeight > 0) || !(AreaWidth > 0) || !(R > 0) || !(cp > 0) || !std::isfinite(R + cp)) return {};
  SelectPen(c, ls.LevelPen(0));
  const int32_t m = WholeCount(AreaHeight / R);
  const Extended ky = h / AreaHeight, kx = w / AreaWidth;
  const int32_t nhD = Nearest(nh * ky);
  // Sums in 64 bits, saturated: no field can make them overflow.
  const int64_t y0 = h - (int64_t{h} - Nearest(m * R * ky)) / 2 + c.OriginY();
  // The last column needs no gap after it, so one gap is added before dividing: 9.5 cm gives 9.9 /
  // 1.2, so 8 columns instead of 7.
  const int32_t n = WholeCount((AreaWidth + g) / cp);
  // At most a million boxes are drawn; max keeps the divisor above 0 when no column fits.
  const int32_t rows = std::min<int32_t>(m, 1000000 / std::max<int32_t>(n, 1));
  const int64_t x0 = (int64_t{w} - Nearest((n * cp - g) * kx)) / 2 - c.OriginX();
  const int32_t gD = Nearest(g * kx);
  // Column edges are the same on every row.
  std::vector<int32_t> xs(size_t(n) + 1);
  xs[0] = Saturated(x0);
  for (int32_t col = 1; col <= n; ++col) xs[size_t(col)] = Saturated(Nearest(col * cp * kx) + x0);
  std::vector<Point> box(4);
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t yb = Saturated(y0 - Nearest(r * R * ky)), yt = Saturated(int64_t{yb} - nhD);
    for (int32_t col = 1; col <= n; ++col) {
      // xs[col] is where the next column starts, one gap to the right of this box's edge.
      const int32_t xl = xs[size_t(col) - 1], xr = Saturated(int64_t{xs[size_t(col)]} - gD);
      box[0] = {xl, yt}, box[1] = {xl, yb}, box[2] = {xr, yb}, box[3] = {xr, yt};
      c.Polyline(box);
    }
  }
  return {};
}

TESSELOR_DESIGN(NotchLinesPaper)
