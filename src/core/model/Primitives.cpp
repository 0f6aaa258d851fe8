/*
 * Builds ellipses and arcs from cubic Bezier segments and draws a boxed notice. Curve points are
 * worked out around the origin in Extended and rounded once, after the centre is added. Both curve
 * routines negate the angle, so the sign of ry decides which way the curve runs on the page.
 */
#include "model/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "canvas/Canvas.h"

namespace {
constexpr int32_t kMostArcSegments = 100000;
}

void SelectPen(Canvas& c, const PenSpec& pen) {
  c.SetPen({pen.color, pen.width, pen.width == 0 ? PenStyle::psDot : PenStyle::psSolid, PenMode::pmCopy});
}

namespace {
// The 32 on-curve directions of a whole ellipse and the control-point factor,
// the same for every ellipse: worked out once.
struct EllipseTurn {
  Extended cos[32], sin[32], k;
};
const EllipseTurn& EllipseTurns() {
  static const EllipseTurn turn = [] {
    EllipseTurn t{};
    const Extended h = kPi / 32;
    // Control-point distance, relative to the radius, for a segment spanning 2h = pi / 16; 32 such
    // segments make the turn.
    t.k = 4 * (1 - std::cos(h)) / (3 * std::sin(h));
    for (int i = 0; i < 32; ++i) {
      const Extended th = -i * kPi / 16;
      t.cos[i] = std::cos(th), t.sin[i] = std::sin(th);
    }
    return t;
  }();
  return turn;
}
}  // namespace

void BezierEllipse(Canvas& c, int shape, Extended cx, Extended cy, Extended rx, Extended ry) {
  size_t count;
  switch (shape) {
    // A chain of n segments has 3n + 1 points: 97, 49 and 25 are 32, 16 and 8 segments from the
    // same start.
    case 0: count = 97; break;
    case 1: count = 49; break;
    case 2: count = 25; break;
    default: return;
  }
  const EllipseTurn& t = EllipseTurns();
  Extended px[97], py[97];
  for (int i = 0; i < 32; ++i) {
    const Extended x = rx * t.cos[i], y = ry * t.sin[i];
    const Extended A = -t.k * rx * t.sin[i], B = -t.k * ry * t.cos[i];
    px[3 * i] = x, py[3 * i] = y;
    // The control point before the first on-curve point belongs to the last segment, hence index
    // 95.
    const int before = i == 0 ? 95 : 3 * i - 1;
    px[before] = x + A, py[before] = y - B;
    px[3 * i + 1] = x - A, py[3 * i + 1] = y + B;
  }
  px[96] = px[0], py[96] = py[0];
  std::vector<Point> pts(count);
  for (size_t i = 0; i < count; ++i) pts[i] = {Nearest(cx + px[i]), Nearest(cy + py[i])};
  c.PolyBezier(pts);
}

void BezierArc(Canvas& c, Extended cx, Extended cy, Extended rx, Extended ry, Extended a, Extended b) {
  const Extended span = b - a;
  // Written as a negated comparison so that NaN is turned away as well as empty and reversed
  // spans.
  if (!(span >= 0.0001L) || !std::isfinite(span)) return;
  // A turn takes 33 segments; the cap only keeps a wild span from exhausting memory.
  const int n = std::min(Nearest(span * 16 / kPi), kMostArcSegments) + 1;
  // Rounding the count up by one and dividing the span evenly makes the last point land on b: a
  // half turn gives n = 16 + 1 = 17.
  const Extended step = span / n;
  const Extended k = 4 * (1 - std::cos(step / 2)) / (3 * std::sin(step / 2));
  std::vector<Point> pts(static_cast<size_t>(3 * n + 1));
  for (int i = 0; i <= n; ++i) {
    Extended sn, cs;
    SinCos(-(a + i * step), sn, cs);
    const Extended x = rx * cs, y = ry * sn;
    const Extended A = -k * rx * sn, B = -k * ry * cs;
    pts[3 * i] = {Nearest(cx + x), Nearest(cy + y)};
    // The ends have a control point on one side only, which keeps the writes within 3n + 1 points.
    if (i < n) pts[3 * i + 1] = {Nearest(cx + x - A), Nearest(cy + y + B)};
    if (i > 0) pts[3 * i - 1] = {Nearest(cx + x + A), Nearest(cy + y - B)};
  }
  c.PolyBezier(pts);
}

void NotRoomNotice(Canvas& c, int32_t w, int32_t h) {
  static const std::string text = "Not room enough for one score";
  c.SetBrush({kButtonFace, BrushStyle::bsSolid});
  // Only the colour changes; the current pen's width and style stay.
  Pen p = c.CurrentPen();
  p.color = 0;
  c.SetPen(p);
  const Size e = c.TextExtent(text);
  // Centred with 100 units on either side of the text: w = 1000 and a text of 400 give 200 ...
  // 800.
  const int32_t left = (w - e.cx) / 2 - 100, right = left + e.cx + 200;
  const int32_t top = h / 2, bottom = top - 2 * e.cy;
  c.Rectangle(left - 1, top - 1, right + 1, bottom + 1);
  c.TextRectCentred({left, top, right, bottom}, text);
}
