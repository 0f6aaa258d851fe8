/*
 * Draws rows of open-topped boxes centred across the paper's area, and stores, copies and checks
 * the four values that shape them. The notch width is the one length in cm: height and horizontal
 * gap are tenths of it, and the vertical gap counts notch heights. Draw derives pitches and counts
 * in cm, then scales to canvas units when it places edges.
 */
#include "papers/lines/PapNotch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "output/PageFrame.h"
#include "platform/Canvas.h"

namespace {
// Rows and columns drawn at most, whatever the fields hold.
constexpr Extended kMaxCount = 10000;

// The cap comes before the cast, so a huge quotient cannot overflow 32 bits; zero, negative and
// NaN give 0.
int32_t WholeCount(Extended v) { return v > 0 ? static_cast<int32_t>(std::min(WholeSteps(v), kMaxCount)) : 0; }
}  // namespace

void TPapNotch::Create() {
  TPap::Create();
  TakeRow(20);
  DesignName = "Notch paper";
  NotchWidth = TUnitTable{0.8L, 0.762L}.Value();
  NotchGapX = 5;
  NotchGapY = 4;
  NotchHeight = 3;
  LineSet = Settings.SingleLineSet;
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

// Must read in the order SaveToStream writes, or the values change places.
void TPapNotch::CreateFromStream(TReader& r) {
  TPap::CreateFromStream(r);
  NotchWidth = r.Ext();
  NotchGapX = r.Int32();
  NotchGapY = r.Int32();
  NotchHeight = r.Int32();
}

void TPapNotch::SaveToStream(TWriter& w) const {
  TPap::SaveToStream(w);
  w.Ext(NotchWidth);
  w.Int32(NotchGapX);
  w.Int32(NotchGapY);
  w.Int32(NotchHeight);
}

// From a design of another kind only the base part is copied; the notch values stay.
void TPapNotch::Assign(const TPap& other) {
  TPap::Assign(other);
  const auto* o = dynamic_cast<const TPapNotch*>(&other);
  if (!o) return;
  NotchWidth = o->NotchWidth;
  NotchGapX = o->NotchGapX;
  NotchGapY = o->NotchGapY;
  NotchHeight = o->NotchHeight;
}

bool TPapNotch::ValuesInRange() const {
  return TPap::ValuesInRange() && NearlyInRange(NotchWidth, 0.4L, 5) && InRange(NotchHeight, 1, 10) &&
         InRange(NotchGapX, 0, 10) && InRange(NotchGapY, 2, 10);
}

TDrawResult TPapNotch::Draw(TCanvas& c, int32_t w, int32_t h, const TLineSet& ls, TDrawMode) const {
  const Extended W = NotchWidth;
  // At the defaults nh is 0.24 cm, R 1.2 cm, g 0.4 cm and cp 1.2 cm.
  const Extended nh = NotchHeight * W / 10, R = nh * (static_cast<Extended>(NotchGapY) + 1);
  const Extended g = NotchGapX * W / 10, cp = W + g;
  if (!(AreaHeight > 0) || !(AreaWidth > 0) || !(R > 0) || !(cp > 0) || !std::isfinite(R + cp)) return {};
  SelectPen(c, ls.Pen(0));
  const int32_t m = WholeCount(AreaHeight / R);
  const Extended ky = h / AreaHeight, kx = w / AreaWidth;
  const int32_t nhD = Nearest(nh * ky);
  // Sums in 64 bits, saturated: no field can make them overflow.
  const int64_t y0 = h - (int64_t{h} - Nearest(m * R * ky)) / 2 + OriginY;
  // The last notch needs no gap after it, hence the added g: 17.8 cm at the defaults gives 18.2 /
  // 1.2, so 15 columns.
  const int32_t n = WholeCount((AreaWidth + g) / cp);
  // Holds the total at a million boxes, dropping rows rather than columns.
  const int32_t rows = std::min<int32_t>(m, 1000000 / std::max<int32_t>(n, 1));
  const int64_t x0 = (int64_t{w} - Nearest((n * cp - g) * kx)) / 2 - OriginX;
  const int32_t gD = Nearest(g * kx);
  // Column edges are the same on every row.
  std::vector<int32_t> xs(size_t(n) + 1);
  xs[0] = Saturated(x0);
  for (int32_t col = 1; col <= n; ++col) xs[size_t(col)] = Saturated(Nearest(col * cp * kx) + x0);
  std::vector<TPoint> box(4);
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t yb = Saturated(y0 - Nearest(r * R * ky)), yt = Saturated(int64_t{yb} - nhD);
    for (int32_t col = 1; col <= n; ++col) {
      const int32_t xl = xs[size_t(col) - 1], xr = Saturated(int64_t{xs[size_t(col)]} - gD);
      // Starting at the top left and ending at the top right leaves the top open.
      box[0] = {xl, yt}, box[1] = {xl, yb}, box[2] = {xr, yb}, box[3] = {xr, yt};
      c.Polyline(box);
    }
  }
  return {};
}

TESSELOR_DESIGN(TPapNotch)
