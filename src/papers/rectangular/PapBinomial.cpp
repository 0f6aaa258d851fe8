/*
 * Draws a grid whose two axes share one square-root scale, with an optional graduated quarter
 * circle and a small ruler above the grid. Draw fixes the abscissa range first, derives the
 * ordinate range from the height left over, and puts the resulting geometry in mutable members.
 * BinomialLines, QuarterCircle and Ruler read those members, so they work only after Draw has set
 * them, and the stored canvas and line set serve just for that call. Vertical coordinates grow
 * upwards, which makes YScale and FontHeight negative.
 */
#include "papers/rectangular/PapBinomial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Primitives.h"
#include "output/PageFrame.h"
#include "platform/Canvas.h"

namespace {
const int32_t kRanges[] = {10, 20, 30, 40, 50, 60, 80};
constexpr Extended kPi = std::numbers::pi_v<Extended>;
}  // namespace

void TPapBinomial::Create() {
  TPapCart::Create();
  TakeRow(33);
  DesignName = "Binomial paper";
  Orientation = 1;
  XDivIndex = 5;
  YDivIndex = 5;
  XDivCount = 100;
  ExtraAxes = true;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

// The table is in tens and the result in counts: index 5 gives 60 tens, or 600. Clamping keeps a
// stray index inside the table.
int32_t TPapBinomial::AbscissaRange() const { return 10 * kRanges[std::clamp(XDivIndex, 0, 6)]; }

TDrawResult TPapBinomial::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode) const {
  canvas_ = &c;
  lineSet_ = &ls;
  M_ = 0;
  XScale = width / AreaWidth;
  YScale = height / AreaHeight;
  FontHeight = Nearest(YScale * 200 / 1000);
  LabelGap = FontHeight / 5;
  c.SetFont({"Arial", FontHeight, 0, BlackGraduations ? 0u : ls.MajorColour, 0});
  const int32_t N = AbscissaRange();
  // LabelGap has the negative sign of FontHeight, so subtracting it widens the margin.
  const int32_t left = c.TextWidth("2000") - LabelGap;
  const int32_t right = c.TextWidth(std::to_string(N)) / 2;
  const int32_t length = width - left - right;
  if (length <= 0 || !(XScale > 0) || !(YScale < 0)) return {};  // no room: nothing drawn
  GridWidth = length / XScale;
  GridLeft = left - OriginX;
  GridRight = GridLeft + length;
  const int32_t l = height - 2 * FontHeight - (FontHeight + LabelGap);
  const Extended ratio = (-l / YScale) / GridWidth;
  // Lengths grow with the square root of the value, so the range that fits grows with the square
  // of the height to width ratio. With N = 600, a width of 20 cm and 15 cm of height, 0.75 squared
  // * 60 gives 33 tens.
  int32_t M = TruncInt(ratio * ratio * N / 10);
  // Rounds down to a multiple of YDivIndex, 33 becoming 30 for 5, unless that would leave nothing:
  // 4 stays 4.
  if (YDivIndex > 0 && M - M % YDivIndex > 0) M -= M % YDivIndex;
  if (M <= 0) return {};
  M_ = M;
  // Recomputed from the rounded range so that both axes keep the same scale: 30 tens against 60 on
  // 20 cm take 14.14 cm.
  GridHeight = std::sqrt(static_cast<Extended>(M) / (N / 10)) * GridWidth;
  const int32_t A = Nearest(GridHeight * YScale);
  GridTop = 2 * FontHeight + OriginY + (l - A) / 2;
  GridBottom = GridTop + A;
  // Finest level first, so that the heavier lines end up on top.
  for (int level = 2; level >= 0; --level) {
    BinomialLines(true, level, N / 10);
    BinomialLines(false, level, M);
  }
  // The circle meets the axes at 100, so the ordinate must reach at least ten tens.
  if (M > 9 && ExtraAxes) QuarterCircle();
  Ruler();
  return {};
}

// R and b count tens, hence the labels of b * 10. With R = 60 over 20 cm, 50 lies at 5.77 cm and
// 100 at 8.16 cm; the gap exceeds 1 cm, so 50 gets a label too.
void TPapBinomial::BinomialLines(bool abscissa, int level, int32_t R) const {
  const Extended L = abscissa ? GridWidth : GridHeight;
  const TPosition pos = [R, L](Extended b) { return std::sqrt(b / R) * L; };
  if (level == 0) {
    for (int32_t b = 0; b <= R; b += 5) {
      const bool labelled = b % 10 == 0 || pos(b + 5) - pos(b) > 1;
      const std::string t = std::to_string(b * 10);
      ScaleLine(abscissa, 0, pos(b), labelled ? &t : nullptr);
    }
  } else if (level == 1) {
    // The abscissa range is a multiple of ten tens, so level 0 draws its last line. The ordinate
    // range may be 33, say, and its closing line then comes from here.
    const int32_t last = abscissa ? R - 1 : R;
    for (int32_t b = 1; b <= last; ++b) {
      if (b % 5 == 0) continue;
      const std::string t = std::to_string(b * 10);
      ScaleLine(abscissa, 1, pos(b), pos(b + 1) - pos(b) > 1 ? &t : nullptr);
    }
  } else {
    for (int32_t b = 0; b < R; ++b) Subdivide(abscissa, b, b + 1, pos);
  }
}

void TPapBinomial::QuarterCircle() const {
  const int32_t N = AbscissaRange();
  // Through the value 100 (ten tens) on both axes.
  const Extended rx = std::sqrt(10.0L / (N / 10)) * GridWidth * XScale;
  const Extended ry = std::sqrt(10.0L / M_) * GridHeight * YScale;
  SelectPen(*canvas_, lineSet_->Pen(0));
  BezierEllipse(*canvas_, 2, GridLeft, GridBottom, rx, ry);
  // A count of zero or less falls back to 100, which also protects the divisions by n.
  const int32_t n = XDivCount > 0 ? XDivCount : 100;
  const Extended full = std::abs(static_cast<Extended>(FontHeight));
  for (int32_t k = 1; k < n; ++k) {
    const Extended th = k * kPi / 2 / n;
    const Extended ct = std::cos(th), st = std::sin(th);
    const Extended px = GridLeft + rx * ct, py = GridBottom - ry * st;  // -ry > 0: upwards
    // Tick lengths are a full character height at tens, two thirds at fives and one third
    // elsewhere.
    const Extended len = k % 10 == 0 ? full : k % 5 == 0 ? full * 2 / 3 : full / 3;
    canvas_->MoveTo(Nearest(px), Nearest(py));
    canvas_->LineTo(Nearest(px - len * ct), Nearest(py - len * st));
    if (k % 10 == 0) {
      TFont f = canvas_->Font();
      f.escapement = Nearest(-900.0L * k / n);
      canvas_->SetFont(f);
      const Extended out = full / 4;
      canvas_->TextOut(Nearest(px + out * ct), Nearest(py + out * st), std::to_string(n - k));
      // Back to upright text, as Ruler writes with the same font afterwards.
      f.escapement = 0;
      canvas_->SetFont(f);
    }
  }
}

void TPapBinomial::Ruler() const {
  // Half the distance from 0 to the count 1 on the ordinate: 30 tens over 14.14 cm give about 0.41
  // cm.
  const Extended a = std::sqrt(1.0L / (10 * M_)) * GridHeight / 2;  // cm
  const Extended step = a * -YScale;
  const int32_t y = GridTop - FontHeight / 2;
  SelectPen(*canvas_, lineSet_->Pen(0));
  canvas_->MoveTo(GridRight, y);
  canvas_->LineTo(GridRight - Nearest(6 * step), y);
  // Parts per step, chosen by its length in cm; with thresholds 1, 0.5 and 0.2 a step of 0.41 cm
  // is halved.
  const int k = a > SubdivThreshold10 ? 10 : a > SubdivThreshold5 ? 5 : a > SubdivThreshold2 ? 2 : 1;
  const int32_t mark = -FontHeight / 2, tick = -FontHeight / 4;
  for (int i = 0; i <= 6; ++i) {
    const int32_t X = GridRight - Nearest(i * step);
    canvas_->MoveTo(X, y);
    canvas_->LineTo(X, y + mark);
    if ((6 - i) % 2 == 0) {
      const std::string t = std::to_string(6 - i);
      canvas_->TextOut(X - canvas_->TextWidth(t) / 2, y + mark - FontHeight, t);
    }
    // The ruler runs leftwards from 6 to 0, and nothing is subdivided beyond the zero mark.
    if (i == 6) break;
    for (int j = 1; j < k; ++j) {
      const int32_t Xj = GridRight - Nearest((i + static_cast<Extended>(j) / k) * step);
      canvas_->MoveTo(Xj, y);
      canvas_->LineTo(Xj, y + tick);
    }
  }
}

TESSELOR_DESIGN(TPapBinomial)
