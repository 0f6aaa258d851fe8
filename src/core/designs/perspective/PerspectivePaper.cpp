/*
 * Draws optional verticals and two families of slanted lines, clipped by calculation to a centred
 * grid rectangle. Draw works out the number and size of the divisions, then goes through the pens
 * from minor to major, leaving out of each slanted pass the lines a later one draws.
 * PerspectiveGrid holds the geometry both families share, so its fields must be filled before a
 * line is drawn.
 */
#include "designs/perspective/PerspectivePaper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "page/PageFrame.h"
#include "designs/polar/PolarPaper.h"
#include "designs/rectangular/CartesianPaper.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
constexpr int64_t kMaxSteps = 100000;
// Lines of one family; far more than any page holds at any angle the editor allows.
constexpr int64_t kMaxFamilyLines = 1000000;

int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The grid rectangle of one drawing and its two families of slanted lines.
struct PerspectiveGrid {
  Canvas& c;
  int64_t n = 0;
  Extended sp = 0;
  // Kept in 64 bits until Line saturates them. Height is negative downwards, so bottom has a
  // smaller y than top.
  int64_t left = 0, right = 0, top = 0, bottom = 0, W = 0, height = 0;

  // Draws the lines c = c0, c0 + h, ... except those with c mod skipMod = skip (skipMod 0: all).
  void RightFamily(Extended k, int64_t c0, int64_t h, int64_t skipMod, int64_t skip) const {
    // Line cc meets the bottom edge d left of the right corner; k is the horizontal run per unit
    // of rise. With k = 1, W = 100 and 50 units of height, d = 30 ends on the right edge 30 up,
    // while d = 120 enters on the left edge 20 up and leaves at the top, 70 short of the right
    // edge.
    for (int64_t i = 0, cc = c0; i < kMaxFamilyLines; ++i, cc += h) {
      const Extended d = cc * sp;
      int64_t sx = right - Nearest(d), sy = bottom;
      if (sx <= left) sx = left, sy = bottom + Nearest((d - W) / k);
      int64_t ex = right, ey = bottom + Nearest(d / k);
      if (ey > top) ex = right - Nearest(d + height * k), ey = top;
      if (sy > top || ex <= left) break;
      if (skipMod == 0 || cc % skipMod != skip) Line(sx, sy, ex, ey);
    }
  }
  void LeftFamily(Extended k, int64_t h, int64_t skipMod) const {
    // The mirror image: d counts from the left corner, and the line is traced from its upper left
    // end to its lower right one.
    for (int64_t i = 0, cc = 0; i < kMaxFamilyLines; ++i, cc += h) {
      const Extended d = cc * sp;
      int64_t sx = left, sy = bottom + Nearest(d / k);
      if (sy >= top) sx = left + Nearest(d + height * k), sy = top;
      int64_t ex = left + Nearest(d), ey = bottom;
      if (ex > right) ex = right, ey = bottom + Nearest((d - W) / k);
      if (sx >= right || ey > top) break;
      if (skipMod == 0 || cc % skipMod != 0) Line(sx, sy, ex, ey);
    }
  }
  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const {
    c.MoveTo(Saturate(x1), Saturate(y1));
    c.LineTo(Saturate(x2), Saturate(y2));
  }
};

// 1 / tan of an angle in degrees.
Extended Cotangent(int32_t degrees) { return 1 / std::tan(degrees * kPi / 180); }
}  // namespace

void PerspectivePaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<PerspectivePaper>());
  DesignName = "Axonometric paper";
  ScaleKind = skMetric;
  LeftAngle = 30, RightAngle = 45;
  DivIndex = 3;
  DivCount = 20;
  MajorEvery = 2, MediumEvery = 5;
  WithVerticals = true;
  LineStyles = GlobalSettings.MultiLineSet;
  Ratio = 0;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

bool PerspectivePaper::OwnValuesInRange() const { return DivIndexInRange(ScaleKind, DivIndex, skNDivided); }

DrawResult PerspectivePaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  if (!(AreaWidth > 0) || !std::isfinite(AreaWidth)) return {};
  PerspectiveGrid g{c};
  if (ScaleKind == skNDivided) {
    g.n = DivCount;
    g.sp = static_cast<Extended>(width) / g.n;
  } else {
    const Extended u = UnitLength(ScaleKind), s = DivisionSize(ScaleKind, DivIndex);
    // Counts whole scale units, so 18.5 units of 10 divisions each give 180 divisions and the rest
    // becomes margin.
    g.n = int64_t{TruncInt(WholeSteps(AreaWidth / u))} * Nearest(u / s);
    g.sp = width * s / AreaWidth;
  }
  if (g.n < 0 || g.n > kMaxSteps || !(g.sp > 0) || !std::isfinite(g.sp)) return {};
  g.left = Nearest((width - g.n * g.sp) / 2) - int64_t{c.OriginX()};
  g.W = Nearest(g.n * g.sp);
  g.right = g.left + g.W;
  g.top = c.OriginY();
  g.height = height;
  g.bottom = g.top + height;

  // At least 1, since both serve as divisors; 5 and 2 make each tenth line major.
  const int64_t p = std::max(MediumEvery, 1), pq = p * std::max(MajorEvery, 1);
  // The angles held to what the editor allows.
  const Extended kr = Cotangent(FieldOf<&PerspectivePaper::RightAngle>().Clamp(RightAngle));
  const Extended kl = Cotangent(FieldOf<&PerspectivePaper::LeftAngle>().Clamp(LeftAngle));
  SelectPen(c, ls.LevelPen(2));
  if (WithVerticals) {
    for (int64_t a = 1; a < g.n; ++a) {
      const int64_t x = g.left + Nearest(a * g.sp);
      g.Line(x, g.top, x, g.bottom);
    }
  }
  g.RightFamily(kr, 0, 1, p, g.n % p);
  g.LeftFamily(kl, 1, p);
  SelectPen(c, ls.LevelPen(1));
  g.RightFamily(kr, g.n % p, p, pq, g.n % pq);
  g.LeftFamily(kl, p, pq);
  SelectPen(c, ls.LevelPen(0));
  g.RightFamily(kr, g.n % pq, pq, 0, 0);
  g.LeftFamily(kl, pq, 0);
  const int32_t l = Saturate(g.left), r = Saturate(g.right), t = Saturate(g.top), b = Saturate(g.bottom);
  c.Polyline({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
  return {};
}

TESSELOR_DESIGN(PerspectivePaper)
