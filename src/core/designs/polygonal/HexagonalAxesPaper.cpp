/*
 * Draws a hexagon-shaped grid by replacing the step, frame and line methods of the triangular
 * paper, whose Draw still chooses the pens and distances. Each distance gives six lines, two in
 * each direction, mirrored about the centre.
 */
#include "designs/polygonal/HexagonalAxesPaper.h"

#include <cmath>

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

void HexagonalAxesPaper::Create() {
  TriangularAxesPaper::Create();
  TakeRow(KindNumberOf<HexagonalAxesPaper>());
  DesignName = "Hexagonal graph paper";
}

SideSteps HexagonalAxesPaper::Steps() const { return SideStepsOf(XScaleKind, XDivIndex, XDivCount, AreaWidth, 2, true); }

TriangularAxesPaper::TriangleGrid HexagonalAxesPaper::Frame(const Canvas& c, int32_t width, int32_t height, const SideSteps& st) const {
  TriangleGrid g;
  g.sx = width / AreaWidth;
  g.sy = height / AreaHeight;
  // The hexagon is two sides wide and root three sides high: a 5 cm side gives 10 cm by about 8.66
  // cm.
  const Extended W = 2 * st.n * st.s * g.sx;
  const Extended H = std::sqrt(3.0L) * st.n * st.s * g.sy;
  g.left = -c.OriginX() + Nearest((width - W) / 2);
  g.right = g.left + Nearest(W);
  g.top = c.OriginY() + Nearest((height - H) / 2);
  g.bottom = g.top + Nearest(H);
  g.middle = Midway(g.top, g.bottom);
  g.quarter = Nearest(W / 4);
  return g;
}

// At x = 0 each pair falls together on a diagonal. When x reaches the side length, o equals the
// quarter width and the lines become the outer edges.
void HexagonalAxesPaper::DrawLines(Canvas& c, const TriangleGrid& g, Extended x) const {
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

TESSELOR_DESIGN(HexagonalAxesPaper)
