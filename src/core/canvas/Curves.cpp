/*
 * Works out ellipse geometry as plain values, keeping no state between calls. ArcAnglesBetween
 * turns two rays into parametric angles, which ArcCurve takes as they are to place its Bézier
 * points. Hatching is separate: HatchLines solves for the chords of one ellipse.
 */
#include "canvas/Curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double ParametricDegrees(double dx, double dy, double a, double b) {
  // Dividing by the semi-axes maps the ellipse to a circle: with a = 2 and b = 1, direction (2,
  // -1) gives 45 degrees.
  return std::atan2(-dy / b, dx / a) * 180.0 / std::numbers::pi;
}

ArcAngles ArcAnglesBetween(PointF s, PointF e, double a, double b) {
  // Counter-clockwise on the page is counter-clockwise on screen; the rays
  // meet the ellipse at these angles.
  const double start = ParametricDegrees(s.x, s.y, a, b);
  // From 170 to -170 the difference is -340, which becomes 20; equal rays become a full 360.
  double sweep = ParametricDegrees(e.x, e.y, a, b) - start;
  while (sweep <= 0) sweep += 360.0;
  while (sweep > 360.0) sweep -= 360.0;
  return {start, sweep};
}

std::vector<PointF> ArcCurve(PointF c, double a, double b, double start, double sweep, bool whole) {
  // The small allowance keeps rounding just above 90 degrees from adding a piece.
  const int pieces = std::clamp(int(std::ceil(std::fabs(sweep) / 90.0 - 1e-9)), 1, 4);
  // h puts each piece's midpoint on the ellipse and turns negative with the sweep, so clockwise
  // arcs need no separate case.
  const double step = sweep / pieces * std::numbers::pi / 180.0, h = 4.0 / 3.0 * std::tan(step / 4);
  const auto At = [&](double t) { return PointF{c.x + a * std::cos(t), c.y - b * std::sin(t)}; };
  const auto Tangent = [&](double t) { return PointF{-a * std::sin(t), -b * std::cos(t)}; };
  const auto Put = [whole](PointF p) { return whole ? PointF{std::round(p.x), std::round(p.y)} : p; };
  std::vector<PointF> pts;
  pts.reserve(size_t(1 + 3 * pieces));
  double t = start * std::numbers::pi / 180.0;
  pts.push_back(Put(At(t)));
  for (int i = 0; i < pieces; ++i, t += step) {
    const PointF p = At(t), q = At(t + step), dp = Tangent(t), dq = Tangent(t + step);
    pts.push_back(Put({p.x + h * dp.x, p.y + h * dp.y}));
    pts.push_back(Put({q.x - h * dq.x, q.y - h * dq.y}));
    pts.push_back(Put(q));
  }
  return pts;
}

std::vector<Segment> HatchLines(PointF c, double a, double b, double step) {
  std::vector<Segment> lines;
  if (!(a > 0) || !(b > 0) || !(step > 0)) return lines;
  const double reach = std::hypot(a, b), mid = c.x + c.y;
  // Over the ellipse x + y spans mid ± hypot(a, b): centre (10, 10), semi-axes 3 and 4 and step 8
  // give n = 2 and 3.
  const double first = std::ceil((mid - reach) / step), last = std::floor((mid + reach) / step);
  if (!(last - first < 20000)) return lines;
  // Each line x + y = n step (device y down) cut by the ellipse:
  // t^2 (1/a^2 + 1/b^2) - 2 e t / b^2 + e^2 / b^2 - 1 = 0, x = cx + t.
  const double A = 1 / (a * a) + 1 / (b * b);
  for (double n = first; n <= last; ++n) {
    const double e = n * step - mid;
    const double B = -2 * e / (b * b), C = e * e / (b * b) - 1;
    const double disc = B * B - 4 * A * C;
    // A line that only touches the ellipse has no length and is skipped.
    if (!(disc > 0)) continue;
    const double t1 = (-B - std::sqrt(disc)) / (2 * A), t2 = (-B + std::sqrt(disc)) / (2 * A);
    lines.push_back({{c.x + t1, c.y + e - t1}, {c.x + t2, c.y + e - t2}});
  }
  return lines;
}

double HatchStep(bool hiMetric, double devPerLogical) { return hiMetric ? std::max(1.0, 200 * devPerLogical) : 8.0; }

double HairlineDot(double devPerLogical) { return std::max(1.0, 15 * devPerLogical); }

bool IsRoundBox(double width, double height) {
  const double d = std::max(width, height);
  // 100 by 99 passes, 100 by 98 does not.
  return d > 0 && std::fabs(width - height) <= d / 100;
}
