#include "papers/polar/PapTriAxes.h"

#include <cmath>

#include "model/Primitives.h"
#include "output/PageFrame.h"
#include "platform/Canvas.h"

namespace {
// More steps than this per side cannot be told apart on any device.
constexpr Extended kMaxSideSteps = 100000;

// (a + b) / 2, truncated toward zero.
int32_t Half(int32_t a, int32_t b) { return static_cast<int32_t>((static_cast<int64_t>(a) + b) / 2); }
}  // namespace

Extended HalfRootThree() { return std::sqrt(3.0L) / 2; }

TSideSteps SideSteps(uint8_t kind, int32_t divIndex, int32_t divCount, Extended length, int parts, bool wholeUnits) {
  TSideSteps st;
  if (!(length > 0) || !std::isfinite(length) || parts < 1) return st;
  Extended n = 0;
  switch (kind) {
    case skMetric:
    case skImperial: {
      st.s = DivisionSize(kind, divIndex);
      if (wholeUnits) {
        const Extended u = UnitLength(kind);
        n = std::truncl(length / u / parts) * std::nearbyintl(u / st.s);
      } else {
        n = std::truncl(length / st.s / parts);
      }
      break;
    }
    case skNDivided:
      if (divCount < 1) return {};
      n = divCount;
      st.s = length / divCount / parts;
      break;
    default: return {};
  }
  if (!(n >= 0) || n > kMaxSideSteps || !(st.s > 0)) return {};
  st.n = static_cast<int64_t>(n);
  return st;
}

void TPapTriAxes::Create() {
  TPapCart::Create();
  TakeRow(8);
  DesignName = "Triangular graph paper";
  XScaleKind = skMetric;
  XDivIndex = 3;
  XDivCount = 20;
  XMediumEvery = 5;
  XMajorEvery = 2;
  LineSet = Settings.MultiLineSet;
  Ratio = HalfRootThree();
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

bool TPapTriAxes::ValuesInRange() const {
  if (!TPapCart::ValuesInRange()) return false;
  switch (XScaleKind) {
    case skMetric:
      if (XDivIndex < 0 || XDivIndex > 3) return false;
      break;
    case skImperial:
      if (XDivIndex < 0 || XDivIndex > 5) return false;
      break;
    case skNDivided:
      if (XDivCount < 2 || XDivCount > 500) return false;
      break;
    default: return false;
  }
  return XMediumEvery >= 1 && XMediumEvery <= 1000 && XMajorEvery >= 1 && XMajorEvery <= 1000;
}

TSideSteps TPapTriAxes::Steps() const { return SideSteps(XScaleKind, XDivIndex, XDivCount, AreaWidth, 1, true); }

TPapTriAxes::TGrid TPapTriAxes::Frame(int32_t width, int32_t height, const TSideSteps& st) const {
  TGrid g;
  g.sx = width / AreaWidth;
  g.sy = height / AreaHeight;
  const Extended side = st.n * st.s * g.sx;
  const Extended H = HalfRootThree() * st.n * st.s * g.sy;
  g.left = -OriginX + Nearest((width - side) / 2);
  g.right = g.left + Nearest(side);
  g.top = OriginY + Nearest((height - H) / 2);
  g.bottom = g.top + Nearest(H);
  g.apex = Half(g.left, g.right);
  return g;
}

void TPapTriAxes::DrawLines(TCanvas& c, const TGrid& g, Extended x) const {
  const int32_t d = Nearest(x * g.sx), o = Nearest(x / 2 * g.sx), h = Nearest(HalfRootThree() * x * g.sy);
  c.Polyline({{g.apex + o, g.top + h}, {g.left + d, g.bottom}, {g.left + o, g.bottom - h}, {g.right - o, g.bottom - h}});
}

TDrawResult TPapTriAxes::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode) const {
  if (!(AreaWidth > 0) || !(AreaHeight > 0) || !std::isfinite(AreaWidth) || !std::isfinite(AreaHeight)) return {};
  const TSideSteps st = Steps();
  if (st.n < 1) return {};
  const TGrid g = Frame(width, height, st);
  const int64_t p = XMediumEvery, pq = static_cast<int64_t>(XMediumEvery) * XMajorEvery, q = XMajorEvery;
  SelectPen(c, ls.Pen(2));
  for (int64_t i = 1; i <= st.n; ++i)
    if (!MultipleOf(i, p) && !MultipleOf(i, pq)) DrawLines(c, g, i * st.s);
  SelectPen(c, ls.Pen(1));
  if (p > 0)
    for (int64_t j = 1; j <= st.n / p; ++j)
      if (!MultipleOf(j, q)) DrawLines(c, g, j * p * st.s);
  SelectPen(c, ls.Pen(0));
  const int64_t majors = pq > 0 ? st.n / pq : 0;
  for (int64_t j = 0; j <= majors; ++j) DrawLines(c, g, j * pq * st.s);
  return {};
}

void TPapHexAxes::Create() {
  TPapTriAxes::Create();
  TakeRow(10);
  DesignName = "Hexagonal graph paper";
}

TSideSteps TPapHexAxes::Steps() const { return SideSteps(XScaleKind, XDivIndex, XDivCount, AreaWidth, 2, true); }

TPapTriAxes::TGrid TPapHexAxes::Frame(int32_t width, int32_t height, const TSideSteps& st) const {
  TGrid g;
  g.sx = width / AreaWidth;
  g.sy = height / AreaHeight;
  const Extended W = 2 * st.n * st.s * g.sx;
  const Extended H = std::sqrt(3.0L) * st.n * st.s * g.sy;
  g.left = -OriginX + Nearest((width - W) / 2);
  g.right = g.left + Nearest(W);
  g.top = OriginY + Nearest((height - H) / 2);
  g.bottom = g.top + Nearest(H);
  g.middle = Half(g.top, g.bottom);
  g.quarter = Nearest(W / 4);
  return g;
}

void TPapHexAxes::DrawLines(TCanvas& c, const TGrid& g, Extended x) const {
  const int32_t d = Nearest(x * g.sx), o = Nearest(x / 2 * g.sx), h = Nearest(HalfRootThree() * x * g.sy);
  const int32_t L = g.left, R = g.right, Q = g.quarter, T = g.top, B = g.bottom, M = g.middle;
  const auto line = [&c](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  };
  line(L + o, M - h, R - o, M - h);
  line(L + o, M + h, R - o, M + h);
  line(L + Q + d, T, R - Q + o, B - h);
  line(L + Q - o, T + h, R - Q - d, B);
  line(R - Q + o, T + h, L + Q + d, B);
  line(R - Q - d, T, L + Q - o, B - h);
}

TESSELOR_DESIGN(TPapTriAxes)
TESSELOR_DESIGN(TPapHexAxes)
