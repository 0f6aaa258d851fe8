/*
 * Draws a grid of three line directions inside an equilateral triangle centred in the area. Draw
 * is shared with the hexagon: it takes the step from Steps, the outline from Frame, and passes
 * DrawLines one distance at a time. Minor lines go first and major ones last, so the stronger
 * lines end up on top.
 */
#include "papers/polar/PapTriAxes.h"

#include <cmath>

#include "model/Primitives.h"
#include "output/PageFrame.h"
#include "platform/Canvas.h"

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
  // The height of an equilateral triangle over its side, about 0.866.
  Ratio = HalfRootThree();
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

bool TPapTriAxes::ValuesInRange() const {
  // Its axis editor offers the metric and imperial lists and N divided.
  return TPapCart::ValuesInRange() && DivIndexInRange(XScaleKind, XDivIndex, skNDivided);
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
  g.apex = Midway(g.left, g.right);
  return g;
}

void TPapTriAxes::DrawLines(TCanvas& c, const TGrid& g, Extended x) const {
  // A step of x along a slanting side moves x / 2 across and 0.866 x in height, hence the two
  // smaller offsets.
  const int32_t d = Nearest(x * g.sx), o = Nearest(x / 2 * g.sx), h = Nearest(HalfRootThree() * x * g.sy);
  // One stroke holds three lines, since each ends where the next begins. At x = 0 it traces the
  // left side and the base; at x equal to the side it shrinks to the right side, so both ends are
  // needed for the full outline.
  c.Polyline({{g.apex + o, g.top + h}, {g.left + d, g.bottom}, {g.left + o, g.bottom - h}, {g.right - o, g.bottom - h}});
}

TDrawResult TPapTriAxes::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode) const {
  if (!AreaDrawable(*this)) return {};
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
  // Starts at 0, unlike the loops above, to draw the lines through the origin; without a positive
  // major interval these are the only major ones.
  for (int64_t j = 0; j <= majors; ++j) DrawLines(c, g, j * pq * st.s);
  return {};
}

TESSELOR_DESIGN(TPapTriAxes)
