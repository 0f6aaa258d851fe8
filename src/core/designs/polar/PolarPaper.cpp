/*
 * Draws concentric circles and radii for full, half and quarter polar papers. CreateShape sets the
 * defaults the three kinds share. Frame places the centre and finds the radius in cm with a scale
 * factor per axis, and Circles lists radii and pen levels for the chosen scale. Draw turns that
 * list into curves and adds the radii on top; lengths stay in cm until Draw and Radii apply the
 * factors.
 */
#include "designs/polar/PolarPaper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Entry.h"
#include "model/Primitives.h"
#include "model/Stream.h"
#include "page/PageFrame.h"
#include "designs/rectangular/CartesianPaper.h"
#include "designs/statistics/Scales.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
// Beyond these no device can tell the lines apart; they bound the loops
// whatever a file holds.
constexpr Extended kMaxCircles = 10000;
constexpr int32_t kMaxSectors = 100000;

// A spacing of 0 or less matches nothing, which also avoids a division by zero.
bool Multiple(int64_t i, int64_t m) { return m > 0 && i % m == 0; }

int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Subdivision circles of one scale interval: values from + (to - from) * j / parts.
template <class Radius>
void SubdivideInterval(std::vector<PolarCircle>& out, int parts, Extended from, Extended to, Radius radius) {
  // The ends are left to the caller: 5 parts from 2 to 3 give 2.2, 2.4, 2.6 and 2.8, equally
  // spaced in value but not in radius on a logarithmic scale.
  for (int j = 1; j < parts; ++j) out.push_back({radius(from + (to - from) * j / parts), 2});
}
}  // namespace

void PolarPaper::CreateShape(const char* name, uint8_t shape, Extended ratio, uint8_t orientation) {
  Design::Create();
  TakeRow(KindNumberOf<PolarPaper>());
  DesignName = name;
  Ratio = ratio;
  Orientation = orientation;
  ScaleKind = skMetric;
  DivIndex = 1;
  DivCount = 10;
  SectorCount = 8;
  PolarShape = shape;
  MediumEvery = 5;
  MajorEvery = 2;
  IncreasingOutwards = true;
  WithSubdiv = GlobalSettings.WithSubdiv;
  SubdivThreshold10 = GlobalSettings.SubdivThreshold10;
  SubdivThreshold5 = GlobalSettings.SubdivThreshold5;
  SubdivThreshold2 = GlobalSettings.SubdivThreshold2;
  LineStyles = GlobalSettings.MultiLineSet;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

void PolarPaper::Create() { CreateShape("Polar paper", psFull, 1.0L, 0); }
void HalfPolarPaper::Create() { CreateShape("Polar 1/2 circle paper", psHalf, 0.5L, 1); }
void QuarterPolarPaper::Create() { CreateShape("Polar 1/4 circle paper", psQuarter, 1.0L, 0); }

bool PolarPaper::OwnValuesInRange() const {
  return AxisInRange() && SubdivThresholdsInRange(SubdivThreshold10, SubdivThreshold5, SubdivThreshold2);
}

bool PolarPaper::AxisInRange() const { return DivIndexInRange(ScaleKind, DivIndex, skSquareRoot); }

PolarFrame PolarPaper::Frame(const Canvas& c, int32_t width, int32_t height) const {
  PolarFrame f;
  if (!(AreaWidth > 0 && AreaHeight > 0 && std::isfinite(AreaWidth) && std::isfinite(AreaHeight))) return f;
  f.sx = width / AreaWidth;
  f.sy = height / AreaHeight;
  const int64_t x0 = -static_cast<int64_t>(c.OriginX()), y0 = c.OriginY();
  Extended R = 0;
  // The radius follows the width alone. The half circle is centred on the bottom edge and the
  // quarter in the bottom left corner, where the whole width serves as radius.
  switch (PolarShape) {
    case psFull:
      f.cx = Saturate(x0 + width / 2), f.cy = Saturate(y0 + height / 2), R = AreaWidth / 2;
      break;
    case psHalf:
      f.cx = Saturate(x0 + width / 2), f.cy = Saturate(y0 + height), R = AreaWidth / 2;
      break;
    case psQuarter:
      f.cx = Saturate(x0), f.cy = Saturate(y0 + height), R = AreaWidth;
      break;
    default:
      return f;
  }
  if (ScaleKind == skMetric || ScaleKind == skImperial) R = FitToStep(R, UnitLength(ScaleKind));
  f.R = R;
  return f;
}

int PolarPaper::SubdivisionsOf(Extended w) const {
  // The first threshold exceeded decides, and 1 means no subdivision. With thresholds 1, 0.5 and
  // 0.2, a gap of 0.6 gets 5 parts.
  return w > SubdivThreshold10 ? 10 : w > SubdivThreshold5 ? 5 : w > SubdivThreshold2 ? 2 : 1;
}

std::vector<PolarCircle> PolarPaper::Circles(Extended R) const {
  std::vector<PolarCircle> out;
  if (!(R > 0) || !std::isfinite(R)) return out;
  switch (ScaleKind) {
    case skMetric:
    case skImperial: EqualSteps(out, R, DivisionSize(ScaleKind, DivIndex)); break;
    case skNDivided:
      if (DivCount > 0) EqualSteps(out, R, R / DivCount);
      break;
    case skLog: LogCircles(out, R); break;
    case skQuadratic:
    case skSquareRoot: PowerCircles(out, R); break;
    default: break;
  }
  return out;
}

void PolarPaper::EqualSteps(std::vector<PolarCircle>& out, Extended R, Extended s) const {
  // Capped before rounding, so a tiny step cannot overflow the integer.
  const int32_t n = Nearest(std::min(R / s, kMaxCircles));
  const int64_t major = static_cast<int64_t>(MediumEvery) * MajorEvery;
  out.reserve(static_cast<size_t>(std::max(n, 0)));
  // With MediumEvery 5 and MajorEvery 2, circles 5 and 15 take level 1, 10 and 20 level 0, and
  // those between level 2.
  for (int32_t i = 1; i <= n; ++i)
    out.push_back({i * s, Multiple(i, major) ? 0 : Multiple(i, MediumEvery) ? 1 : 2});
}

void PolarPaper::LogCircles(std::vector<PolarCircle>& out, Extended R) const {
  const int32_t cycles = std::clamp(DivIndex, 0, 7) + 1;
  const Extended d = R / cycles;
  if (IncreasingOutwards) {
    for (int32_t f = 1; f <= cycles; ++f) {
      // Value 10 falls on the cycle's outer edge f * d and 1 on its inner edge. With d = 2 and f =
      // 2, 10 lies at 4 and 2 at about 2.6. Value 1 is left out because it coincides with the
      // previous cycle's 10, or with the centre.
      const auto radius = [f, d](Extended v) { return f * d - (1 - std::log10(v)) * d; };
      for (int g = 10; g >= 2; --g) {
        const Extended G = g;
        out.push_back({radius(G), g == 10 ? 0 : 1});
        if (WithSubdiv)
          SubdivideInterval(out, SubdivisionsOf((std::log10(G) - std::log10(G - 1)) * d), G, G - 1, radius);
      }
    }
  } else {
    for (int32_t f = cycles; f >= 1; --f) {
      // Reversed: 1 lies on the outer edge and 10 on the inner, which the next cycle draws as its
      // own 1.
      const auto radius = [f, d](Extended v) { return f * d - std::log10(v) * d; };
      for (int i = 1; i <= 9; ++i) {
        const Extended I = i;
        out.push_back({radius(I), i == 1 ? 0 : 1});
        if (WithSubdiv)
          SubdivideInterval(out, SubdivisionsOf((std::log10(I + 1) - std::log10(I)) * d), I, I + 1, radius);
      }
    }
  }
}

void PolarPaper::PowerCircles(std::vector<PolarCircle>& out, Extended R) const {
  const int32_t n = PowerRange(DivIndex);
  Extended (*profile)(Extended) = ScaleKind == skQuadratic ? Square : SquareRoot;
  const auto radius = [n, R, profile](Extended t) { return profile(t / n) * R; };
  for (int32_t k = 0; k < n; ++k) {
    out.push_back({radius(k), k % 5 == 0 ? 0 : 1});
    if (WithSubdiv) SubdivideInterval(out, SubdivisionsOf(radius(k + 1) - radius(k)), k, k + 1, radius);
  }
  // Added as R itself at level 0, so the rim is major even when n is not a multiple of 5.
  out.push_back({R, 0});
}

void PolarPaper::Radii(Canvas& c, const PolarFrame& f, const LineSet& ls) const {
  if (SectorCount < 1) return;
  const int32_t sectors = std::min(SectorCount, kMaxSectors);
  const Extended span = PolarShape == psFull ? 2 * kPi : PolarShape == psHalf ? kPi : kPi / 2;
  const Extended a = span / sectors;
  const Extended rx = f.R * f.sx, ry = f.R * f.sy;
  SelectPen(c, ls.LevelPen(1));
  // One radius more than sectors closes the last sector of a half or quarter; on a full circle it
  // falls on the first. A quarter with 8 sectors gets 9 radii, 11.25 degrees apart.
  for (int32_t e = 0; e <= sectors; ++e) {
    c.MoveTo(f.cx, f.cy);
    c.LineTo(Saturate(int64_t{f.cx} + Nearest(rx * std::cos(e * a))),
             Saturate(int64_t{f.cy} - Nearest(ry * std::sin(e * a))));
  }
}

DrawResult PolarPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  const PolarFrame f = Frame(c, width, height);
  if (!(f.R > 0)) return {};
  // No circle has level -1, so the first one selects a pen; later ones do so when the level
  // changes.
  int level = -1;
  for (const PolarCircle& k : Circles(f.R)) {
    if (k.level != level) SelectPen(c, ls.LevelPen(k.level)), level = k.level;
    BezierEllipse(c, PolarShape, f.cx, f.cy, k.r * f.sx, k.r * f.sy);
  }
  Radii(c, f, ls);
  return {};
}

TESSELOR_DESIGN(PolarPaper)
TESSELOR_DESIGN(HalfPolarPaper)
TESSELOR_DESIGN(QuarterPolarPaper)
