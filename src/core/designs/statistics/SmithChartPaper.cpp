#include "designs/statistics/SmithChartPaper.h"

#include <cmath>
#include <numbers>

#include "model/Entry.h"
#include "model/Primitives.h"
#include "designs/shapes/Shapes.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {

// The chart's values, each with the limit its line runs to (0: infinity)
// and whether it carries labels.
struct SmithValue {
  Extended v, limit;
  bool labelled;
};
const SmithValue kValues[26] = {
    {0, 0, false},    {0.1L, 3, true}, {0.2L, 5, true}, {0.3L, 3, true}, {0.4L, 5, true}, {0.5L, 3, true},
    {0.6L, 5, true},  {0.7L, 3, true}, {0.8L, 5, true}, {0.9L, 3, true}, {1, 10, true},   {1.2L, 5, true},
    {1.4L, 5, true},  {1.6L, 5, true}, {1.8L, 5, true}, {2, 20, true},   {3, 10, true},   {4, 20, true},
    {5, 10, true},    {6, 20, false},  {7, 10, false},  {8, 20, false},  {9, 10, false},  {10, 50, true},
    {20, 50, true},   {50, 0, true}};

// Bands of the other family's values in which an interval is subdivided,
// and into how many parts.
const Extended kBands[8] = {0, 0.3L, 0.5L, 1, 2, 4, 5, 20};
const int kParts[7][25] = {
    {10, 10, 10, 5, 5, 5, 5, 5, 5, 5, 2, 2, 2, 2, 2, 5, 5, 5, 1, 1, 1, 1, 1, 5, 1},
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2, 2, 2, 2, 2, 5, 5, 5, 1, 1, 1, 1, 1, 5, 1},
    {5, 5, 5, 5, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 5, 5, 1, 1, 1, 1, 1, 5, 1},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 5, 5, 1, 1, 1, 1, 1, 5, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 5, 5, 1, 1, 1, 1, 1, 5, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 5, 5, 1, 1, 1, 1, 1, 5, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 1}};

int32_t TenthsOfDegree(Extended a) { return Nearest(a * 1800 / kPi); }

// One drawing of the chart: the centre and the unit radius on the canvas.
struct SmithChart {
  Canvas& c;
  Point centre;
  Extended e, f;  // half the area: the outer circle
  Extended cx, cy, Rx, Ry;

  // The point at page angle a on the ellipse of centre (x, y) and radii (rx, ry), ry < 0.
  Point At(Extended x, Extended y, Extended rx, Extended ry, Extended a) const {
    Extended s, cs;
    SinCos(a, s, cs);
    return {Nearest(x + rx * cs), Nearest(y - ry * s)};
  }
  void Label(Extended x, Extended y, Extended rx, Extended ry, Extended a, int32_t align, Extended value) const {
    const Point p = At(x, y, rx, ry, a);
    RotatedText(c, p.x, p.y, 900 - TenthsOfDegree(a), align, FormatGeneral(value));
  }

  // Constant resistance r, from reactance x1 to x2 on both sides of the axis.
  void ResArc(Extended r, Extended x1, Extended x2, bool labelled) const {
    const Extended rx = Rx / (r + 1), ry = Ry / (r + 1), x = cx + Rx - rx;
    const Extended t1 = x1 == 0 ? kPi : 2 * std::atan((r + 1) / x1);
    const Extended t2 = x2 == 0 ? 0 : 2 * std::atan((r + 1) / x2);
    BezierArc(c, x, cy, rx, ry, t2, t1);
    if (labelled) Label(x, cy, rx, ry, t1, taBottom | taLeft, r);
    BezierArc(c, x, cy, rx, ry, 2 * kPi - t1, 2 * kPi - t2);
    if (labelled) Label(x, cy, rx, ry, 2 * kPi - t1, taBottom | taRight, r);
  }

  // Constant reactance x, from resistance r1 to r2, negative then positive.
  void ReacArc(Extended x, Extended r1, Extended r2, bool labelled) const {
    const Extended rx = Rx / x, ry = Ry / x, left = cx + Rx;
    const Extended p1 = kPi / 2 + 2 * std::atan(x / (r1 + 1));
    const Extended p2 = r2 == 0 ? kPi / 2 : kPi / 2 + 2 * std::atan(x / (r2 + 1));
    BezierArc(c, left, cy + ry, rx, ry, p2, p1);
    if (labelled) Label(left, cy + ry, rx, ry, p1, taBottom | taLeft, x);
    BezierArc(c, left, cy - ry, rx, ry, 2 * kPi - p1, 2 * kPi - p2);
    if (labelled) Label(left, cy - ry, rx, ry, 2 * kPi - p1, taBottom | taRight, x);
  }

  // Ring of radius factor k round the centre.
  void Ring(Extended k) const { BezierEllipse(c, 0, cx, cy, k * e, k * f); }
  Point OnRing(Extended k, Extended a) const { return OnEllipse(centre, k * e, k * f, a); }
  void Tick(Extended k1, Extended k2, Extended a) const {
    const Point p = OnRing(k1, a), q = OnRing(k2, a);
    c.MoveTo(p.x, p.y);
    c.LineTo(q.x, q.y);
  }
};
}  // namespace

void RotatedText(Canvas& c, int32_t x, int32_t y, int32_t angle, int32_t align, const std::string& text) {
  const Font saved = c.CurrentFont();
  Font f = saved;
  // Our canvas turns a font counter-clockwise for a positive escapement.
  f.escapement = -angle;
  c.SetFont(f);
  c.SetTextAlign(align);
  c.TextOut(x, y, text);
  c.SetFont(saved);
}

void SmithChartPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<SmithChartPaper>());
  DesignName = "Smith chart";
  Ratio = 1.0L;
  LineStyles = GlobalSettings.MultiLineSet;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

DrawResult SmithChartPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  if (!(AreaWidth > 0) || !(AreaHeight > 0)) return {};
  const Point centre = AreaCentre(c, width, height);
  const Extended e = width / 2.0L, f = height / 2.0L;
  const SmithChart ch{c, centre, e, f, static_cast<Extended>(centre.x), static_cast<Extended>(centre.y), 0.865L * e,
                  0.865L * f};
  const Extended sy = height / AreaHeight;
  c.SetFont({"Arial", Nearest(sy * 180 / 1000 * AreaWidth / 20), 0, 0, 0});

  SelectPen(c, ls.LevelPen(0));
  ch.Ring(1.0L);
  ch.Ring(0.935L);

  // Wavelengths, clockwise from the left end of the real axis.
  ch.Ring(0.967L);
  for (int i = 0; i < 500; ++i) {
    const Extended a = kPi + i * 2 * kPi / 500;
    const bool fifth = i % 5 == 0;
    const Extended outer = fifth ? 0.977L : 0.972L, inner = fifth ? 0.957L : 0.962L;
    ch.Tick(outer, inner, a);
    if (i % 10 != 0) continue;
    const int32_t turn = Nearest(i * 7.2L - 900);
    const Point p = ch.OnRing(outer, a), q = ch.OnRing(inner, a);
    RotatedText(c, p.x, p.y, turn, taBottom | taCenter, FormatFixed(i / 1000.0L, 2));
    RotatedText(c, q.x, q.y, turn, taTop | taCenter, FormatFixed(i == 0 ? 0 : (500 - i) / 1000.0L, 2));
  }

  // Reflection angle in degrees, clockwise from the right end of the axis.
  ch.Ring(0.9L);
  for (int i = 0; i < 360; ++i) {
    const Extended a = i * kPi / 180;
    const Extended outer = i % 5 == 0 ? 0.91L : 0.905L;
    ch.Tick(outer, 0.9L, a);
    if (i % 10 != 0) continue;
    const Point p = ch.OnRing(outer, a);
    const std::string text = i < 180 ? std::to_string(-i) : i == 180 ? "\u00b1180" : std::to_string(360 - i);
    RotatedText(c, p.x, p.y, i * 10 + 900, taBottom | taCenter, text);
  }

  // Subdivisions, finest pen first.
  SelectPen(c, ls.LevelPen(2));
  for (bool reactance : {true, false})
    for (int j = 0; j < 25; ++j)
      for (int b = 0; b < 7; ++b) {
        const int n = kParts[b][j];
        const Extended v0 = kValues[j].v, v1 = kValues[j + 1].v;
        for (int k = 1; k < n; ++k) {
          const Extended u = v0 + k * (v1 - v0) / n;
          if (reactance)
            ch.ReacArc(u, kBands[b], kBands[b + 1], false);
          else
            ch.ResArc(u, kBands[b], kBands[b + 1], false);
        }
      }

  SelectPen(c, ls.LevelPen(1));
  for (int i = 1; i < 26; ++i) ch.ReacArc(kValues[i].v, 0, kValues[i].limit, kValues[i].labelled);
  for (int i = 0; i < 26; ++i) ch.ResArc(kValues[i].v, 0, kValues[i].limit, false);

  SelectPen(c, ls.LevelPen(0));
  c.MoveTo(Nearest(ch.cx - ch.Rx), centre.y);
  c.LineTo(Nearest(ch.cx + ch.Rx), centre.y);
  const Extended heavy[5][2] = {{0.5L, 3}, {1, 5}, {2, 5}, {5, 10}, {10, 20}};
  for (const auto& h : heavy) ch.ReacArc(h[0], 0, h[1], false);
  const Extended crossings[5] = {1, 0.8L, 0.6L, 0.4L, 0.2L};
  for (Extended x : crossings) ch.ReacArc(x, 1, 1, true);
  ch.ResArc(0, 0, 0, false);
  for (const auto& h : heavy) ch.ResArc(h[0], 0, h[1], false);
  for (const SmithValue& v : kValues) {
    if (!v.labelled) continue;
    RotatedText(c, Nearest((1 - 2 / (v.v + 1)) * ch.Rx + ch.cx), centre.y, -900, taBottom | taLeft,
                FormatGeneral(v.v));
  }
  for (Extended r : crossings) ch.ResArc(r, 1, 1, true);
  return {};
}

TESSELOR_DESIGN(SmithChartPaper)
