/*
 * Draws a triangular grid whose single step comes from the X axis settings. Draw gets the step and
 * count from Steps, places the figure with Frame, then calls DrawLines once per distance, one pen
 * level after another. These three methods are virtual, so a derived shape can reuse the level
 * logic in Draw.
 */
#include "designs/polygonal/TriangularAxesPaper.h"

#include <cmath>

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

void TriangularAxesPaper::Create() {
  CartesianPaper::Create();
  TakeRow(KindNumberOf<TriangularAxesPaper>());
  DesignName = "Triangular graph paper";
  XScaleKind = skMetric;
  XDivIndex = 3;
  XDivCount = 20;
  XMediumEvery = 5;
  XMajorEvery = 2;
  LineStyles = GlobalSettings.MultiLineSet;
  Ratio = HalfRootThree();
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

// The division index is checked here because the base's own check skips it when Kind is not 0.
bool TriangularAxesPaper::ValuesInRange() const {
  // Its axis editor offers the metric and imperial lists and N divided.
  return CartesianPaper::ValuesInRange() && DivIndexInRange(XScaleKind, XDivIndex, skNDivided);
}

SideSteps TriangularAxesPaper::Steps() const { return SideStepsOf(XScaleKind, XDivIndex, XDivCount, AreaWidth, 1, true); }

TriangularAxesPaper::TriangleGrid TriangularAxesPaper::Frame(const Canvas& c, int32_t width, int32_t height, const SideSteps& st) const {
  TriangleGrid g;
  g.sx = width / AreaWidth;
  g.sy = height / AreaHeight;
  const Extended side = st.n * st.s * g.sx;
  const Extended H = HalfRootThree() * st.n * st.s * g.sy;
  g.left = -c.OriginX() + Nearest((width - side) / 2);
  g.right = g.left + Nearest(side);
  g.top = c.OriginY() + Nearest((height - H) / 2);
  g.bottom = g.top + Nearest(H);
  g.apex = Midway(g.left, g.right);
  return g;
}

// One polyline gives a line in each direction. At x = 0 it traces the left side and the base; at
// the full side length it traces the right side, so the outline needs no extra code.
void TriangularAxesPaper::DrawLines(Canvas& c, const TriangleGrid& g, Extended x) const {
  const int32_t d = Nearest(x * g.sx), o = Nearest(x / 2 * g.sx), h = Nearest(HalfRootThree() * x * g.sy);
  c.Polyline({{g.apex + o, g.top + h}, {g.left + d, g.bottom}, {g.left + o, g.bottom - h}, {g.right - o, g.bottom - h}});
}

DrawResult TriangularAxesPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  if (!AreaDrawable(*this)) return {};
  const SideSteps st = Steps();
  if (st.n < 1) return {};
  const TriangleGrid g = Frame(c, width, height, st);
  // The product is taken in 64 bits so that two large settings cannot overflow.
  const int64_t p = XMediumEvery, pq = static_cast<int64_t>(XMediumEvery) * XMajorEvery, q = XMajorEvery;
  SelectPen(c, ls.LevelPen(2));
  // With n = 20, p = 5 and q = 2, this pass skips 5, 10, 15 and 20; the medium pass draws 5 and
  // 15, the major pass 0, 10 and 20.
  for (int64_t i = 1; i <= st.n; ++i)
    if (!MultipleOf(i, p) && !MultipleOf(i, pq)) DrawLines(c, g, i * st.s);
  SelectPen(c, ls.LevelPen(1));
  if (p > 0)
    for (int64_t j = 1; j <= st.n / p; ++j)
      if (!MultipleOf(j, q)) DrawLines(c, g, j * p * st.s);
  SelectPen(c, ls.LevelPen(0));
  const int64_t majors = pq > 0 ? st.n / pq : 0;
  for (int64_t j = 0; j <= majors; ++j) DrawLines(c, g, j * pq * st.s);
  return {};
}

TESSELOR_DESIGN(TriangularAxesPaper)
