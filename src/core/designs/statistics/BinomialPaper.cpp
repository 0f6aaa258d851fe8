/*
 * Draws a grid with square-root scales on both axes, a quarter circle and a small ruler. Lay fits
 * the grid into the area and finds M, the ordinate range in tens; Draw and OrdinateRange both use
 * it, so the reported range follows the same rules as the drawn one. The line, circle and ruler
 * routines work from the layout it fills, and must not run when it returns false.
 */
#include "designs/statistics/BinomialPaper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

void BinomialPaper::Create() {
  CartesianPaper::Create();
  TakeRow(KindNumberOf<BinomialPaper>());
  DesignName = "Binomial paper";
  Orientation = 1;
  XDivIndex = 5;
  YDivIndex = 5;
  XDivCount = 100;
  ExtraAxes = true;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

bool BinomialPaper::ValuesInRange() const {
  // XDivIndex picks the abscissa range, YDivIndex the ordinate's rounding, XDivCount the quarter circle's range.
  return CartesianPaper::ValuesInRange() && XScaleKind == skMetric && YScaleKind == skMetric && InRange(XDivIndex, 0, 6) &&
         (YDivIndex == 1 || YDivIndex == 5 || YDivIndex == 10) && (XDivCount == 90 || XDivCount == 100);
}

// The result is a multiple of ten, so the N / 10 used elsewhere loses nothing.
int32_t BinomialPaper::AbscissaRange() const { return 10 * PowerRange(XDivIndex); }

bool BinomialPaper::Lay(GridLayout& g, Canvas& c, int32_t width, int32_t height, const LineSet& ls) const {
  g.canvas = &c;
  g.lineSet = &ls;
  g.M = 0;
  g.XScale = width / AreaWidth;
  g.YScale = height / AreaHeight;
  g.FontHeight = Nearest(g.YScale * 200 / 1000);
  g.LabelGap = g.FontHeight / 5;
  c.SetFont({"Arial", g.FontHeight, 0, BlackGraduations ? 0u : ls.MajorColor, 0});
  const int32_t N = AbscissaRange();
  const int32_t left = c.TextWidth("2000") - g.LabelGap;
  const int32_t right = c.TextWidth(std::to_string(N)) / 2;
  const int32_t length = width - left - right;
  // Heights on this canvas are negative, and the sign arithmetic in the rest of the layout, the
  // ticks and the ruler depends on YScale being below zero.
  if (length <= 0 || !(g.XScale > 0) || !(g.YScale < 0)) return false;  // no room: nothing drawn
  g.GridWidth = length / g.XScale;
  g.GridLeft = left - c.OriginX();
  g.GridRight = g.GridLeft + length;
  const int32_t l = height - 2 * g.FontHeight - (g.FontHeight + g.LabelGap);
  const Extended ratio = (-l / g.YScale) / g.GridWidth;
  // Both axes share one scale in centimetres, so the ordinate range follows from the squared
  // ratio, whose sign drops out. A ratio of 0.75 with N 1000 gives 56 tens.
  int32_t M = TruncInt(ratio * ratio * N / 10);
  // With YDivIndex 5, 56 becomes 55; a range such as 4 stays, since rounding would leave nothing.
  if (YDivIndex > 0 && M - M % YDivIndex > 0) M -= M % YDivIndex;
  // A narrow grid under a tall area asks for more lines than any sheet can show.
  if (M <= 0 || M > kMaxDrawLines) return false;
  g.M = M;
  // The height is recomputed from the rounded M to keep the scales equal: 55 tens against 100 on a
  // 20 cm width gives about 14.83 cm.
  g.GridHeight = std::sqrt(static_cast<Extended>(M) / (N / 10)) * g.GridWidth;
  const int32_t A = Nearest(g.GridHeight * g.YScale);
  g.GridTop = 2 * g.FontHeight + c.OriginY() + (l - A) / 2;
  g.GridBottom = g.GridTop + A;
  return true;
}

// Runs the layout without drawing the grid, though it still selects the font on the canvas; 0
// means there is no room.
int32_t BinomialPaper::OrdinateRange(Canvas& c, int32_t width, int32_t height) const {
  GridLayout g;
  return Lay(g, c, width, height, LineStyles) ? g.M : 0;
}

DrawResult BinomialPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  GridLayout g;
  if (!Lay(g, c, width, height, ls)) return {};
  const int32_t N = AbscissaRange(), M = g.M;
  // Finest lines go first, so the major lines end up on top.
  for (int level = 2; level >= 0; --level) {
    BinomialLines(g, true, level, N / 10);
    BinomialLines(g, false, level, M);
  }
  // The circle crosses the ordinate at ten tens, which a smaller M does not reach.
  if (M > 9 && ExtraAxes) QuarterCircle(g);
  Ruler(g);
  return {};
}

void BinomialPaper::BinomialLines(const GridLayout& g, bool abscissa, int level, int32_t R) const {
  const Extended L = abscissa ? g.GridWidth : g.GridHeight;
  const Position pos = [R, L](Extended b) { return std::sqrt(b / R) * L; };
  if (level == 0) {
    for (int32_t b = 0; b <= R; b += 5) {
      // Multiples of 100 are labelled regardless of spacing, the fifties between them only with
      // over 1 cm to the next line: for R 100 on 20 cm, 150 has 1.20 cm and is labelled, 250 has
      // 0.95 and is not.
      const bool labelled = b % 10 == 0 || pos(b + 5) - pos(b) > 1;
      const std::string t = std::to_string(b * 10);
      ScaleLine(g, abscissa, 0, pos(b), labelled ? &t : nullptr);
    }
  } else if (level == 1) {
    // The ordinate may end off a multiple of five, at 56 for example, so its last line is drawn
    // here; multiples of five belong to level 0.
    const int32_t last = abscissa ? R - 1 : R;
    for (int32_t b = 1; b <= last; ++b) {
      if (b % 5 == 0) continue;
      const std::string t = std::to_string(b * 10);
      ScaleLine(g, abscissa, 1, pos(b), pos(b + 1) - pos(b) > 1 ? &t : nullptr);
    }
  } else {
    for (int32_t b = 0; b < R; ++b) Subdivide(g, abscissa, b, b + 1, pos);
  }
}

void BinomialPaper::QuarterCircle(const GridLayout& g) const {
  const int32_t N = AbscissaRange();
  // Through the value 100 (ten tens) on both axes.
  const Extended rx = std::sqrt(10.0L / (N / 10)) * g.GridWidth * g.XScale;
  const Extended ry = std::sqrt(10.0L / g.M) * g.GridHeight * g.YScale;
  SelectPen(*g.canvas, g.lineSet->LevelPen(0));
  BezierEllipse(*g.canvas, 2, g.GridLeft, g.GridBottom, rx, ry);
  const int32_t n = XDivCount > 0 ? std::min(XDivCount, kMaxDrawLines) : 100;
  const Extended full = std::abs(static_cast<Extended>(g.FontHeight));
  for (int32_t k = 1; k < n; ++k) {
    const Extended th = k * kPi / 2 / n;
    const Extended ct = std::cos(th), st = std::sin(th);
    const Extended px = g.GridLeft + rx * ct, py = g.GridBottom - ry * st;  // -ry > 0: upwards
    const Extended len = k % 10 == 0 ? full : k % 5 == 0 ? full * 2 / 3 : full / 3;
    g.canvas->MoveTo(Nearest(px), Nearest(py));
    g.canvas->LineTo(Nearest(px - len * ct), Nearest(py - len * st));
    if (k % 10 == 0) {
      Font f = g.canvas->CurrentFont();
      f.escapement = Nearest(-900.0L * k / n);
      g.canvas->SetFont(f);
      const Extended out = full / 4;
      // k rises from the abscissa while the numbers count from the ordinate: with n 100, the mark
      // at k 10 reads 90.
      g.canvas->TextOut(Nearest(px + out * ct), Nearest(py + out * st), std::to_string(n - k));
      // The canvas keeps its font, so the tilt is removed before the ruler writes its numbers.
      f.escapement = 0;
      g.canvas->SetFont(f);
    }
  }
}

void BinomialPaper::Ruler(const GridLayout& g) const {
  // Half the distance from 0 to the value 1 on the ordinate: M 55 and a height of 14.83 cm give
  // about 0.316 cm, which the default thresholds cut into 2 parts.
  const Extended a = std::sqrt(1.0L / (10 * g.M)) * g.GridHeight / 2;  // cm
  const Extended step = a * -g.YScale;
  const int32_t y = g.GridTop - g.FontHeight / 2;
  SelectPen(*g.canvas, g.lineSet->LevelPen(0));
  g.canvas->MoveTo(g.GridRight, y);
  g.canvas->LineTo(g.GridRight - Nearest(6 * step), y);
  const int k = a > SubdivThreshold10 ? 10 : a > SubdivThreshold5 ? 5 : a > SubdivThreshold2 ? 2 : 1;
  const int32_t mark = -g.FontHeight / 2, tick = -g.FontHeight / 4;
  for (int i = 0; i <= 6; ++i) {
    const int32_t X = g.GridRight - Nearest(i * step);
    g.canvas->MoveTo(X, y);
    g.canvas->LineTo(X, y + mark);
    if ((6 - i) % 2 == 0) {
      // Marks are placed from the right end, so the numbers are reversed to put 0 at the left.
      const std::string t = std::to_string(6 - i);
      g.canvas->TextOut(X - g.canvas->TextWidth(t) / 2, y + mark - g.FontHeight, t);
    }
    if (i == 6) break;
    for (int j = 1; j < k; ++j) {
      const int32_t Xj = g.GridRight - Nearest((i + static_cast<Extended>(j) / k) * step);
      g.canvas->MoveTo(Xj, y);
      g.canvas->LineTo(Xj, y + tick);
    }
  }
}

TESSELOR_DESIGN(BinomialPaper)
