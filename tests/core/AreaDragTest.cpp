#include <gtest/gtest.h>

#include "page/AreaDrag.h"
#include "designs/rectangular/CartesianPaper.h"

namespace {
// A 20 x 28 cm sheet shown at 0.1 cm per pixel: pixels 0..200 x 0..280.
PreviewPaintBox Box() { return {0.1L, 5, 200, 280, 20, 28}; }

void Area(CartesianPaper& d, Extended l, Extended t, Extended r, Extended b, Extended ratio = 0) {
  d.AreaLeft = l, d.AreaTop = t, d.AreaRight = r, d.AreaBottom = b, d.Ratio = ratio;
}
}  // namespace

TEST(AreaDragTest, HandlesMapToTheirStatesAndStartPoints) {
  const Rect a{10, 20, 110, 220};
  const struct { int handle; DragTarget state; Point start; } cases[] = {
      {0, DragTarget::TopLeft, {10, 20}},      {1, DragTarget::TopRight, {110, 20}},
      {2, DragTarget::BottomRight, {110, 220}}, {3, DragTarget::BottomLeft, {10, 220}},
      {4, DragTarget::Top, {60, 20}},          {5, DragTarget::Right, {110, 120}},
      {6, DragTarget::Bottom, {60, 220}},      {7, DragTarget::Left, {10, 120}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HandleDragState(c.handle), c.state) << c.handle;
    const Point p = HandleDragStart(a, c.handle);
    EXPECT_EQ(p.x, c.start.x) << c.handle;
    EXPECT_EQ(p.y, c.start.y) << c.handle;
  }
  EXPECT_EQ(HandleDragState(8), DragTarget::None);
  EXPECT_EQ(HandleDragState(-1), DragTarget::None);
}

// An edge follows the pointer, stays the minimum apart from the opposite edge,
// and stays on the sheet; the far edges snap to the sheet's exact size.
TEST(AreaDragTest, EdgesAreKeptApartAndOnTheSheet) {
  const struct { DragTarget state; int32_t x, y; int edge; Extended cm; } cases[] = {
      {DragTarget::Left, 30, 0, 0, 3.0L},    {DragTarget::Left, -40, 0, 0, 0},
      {DragTarget::Left, 500, 0, 0, 10.5L},  {DragTarget::Right, 150, 0, 2, 15.0L},
      {DragTarget::Right, 250, 0, 2, 20},    {DragTarget::Right, 0, 0, 2, 2.5L},
      {DragTarget::Top, 0, 50, 1, 5.0L},     {DragTarget::Top, 0, -9, 1, 0},
      {DragTarget::Bottom, 0, 300, 3, 28},   {DragTarget::Bottom, 0, 10, 3, 4.5L},
  };
  for (const auto& c : cases) {
    CartesianPaper d;
    Area(d, 2, 4, 11, 22);
    AreaDrag drag{c.state, 0, 0, {}};
    DragAreaTo(d, {20, 40, 110, 220}, drag, c.x, c.y, Box());
    const Extended got[4] = {d.AreaLeft, d.AreaTop, d.AreaRight, d.AreaBottom};
    EXPECT_NEAR(double(got[c.edge]), double(c.cm), 1e-12) << int(c.state) << " " << c.x << "," << c.y;
  }
}

// A corner keeps the area's ratio: the larger of the two pointer moves wins.
TEST(AreaDragTest, CornerKeepsTheRatio) {
  CartesianPaper d;
  Area(d, 2, 4, 12, 24, 2);  // 100 x 200 px, height = 2 x width
  AreaDrag drag{DragTarget::BottomRight, 0, 0, {}};
  const Rect band = DragAreaTo(d, {20, 40, 120, 240}, drag, 170, 250, Box());
  EXPECT_EQ(band.right - band.left, 150);
  EXPECT_EQ(band.bottom - band.top, 300);
  EXPECT_NEAR(double(d.AreaRight), 17.0, 1e-12);
  EXPECT_NEAR(double(d.AreaBottom), 34.0, 1e-12);
  // Let go past the sheet's bottom: the corner comes back to the sheet, the ratio kept.
  const Rect a = ReleaseArea(d, band, drag, Box());
  EXPECT_EQ(a.bottom, 280);
  EXPECT_EQ((a.bottom - a.top), 2 * (a.right - a.left));
}

// A moved area dropped partly off the sheet comes back whole, its size unchanged.
TEST(AreaDragTest, MoveReleasePushesTheAreaBackOntoTheSheet) {
  const struct { int32_t dx, dy; Extended left, top; } cases[] = {
      {10, 10, 3, 5}, {-50, 0, 0, 4}, {0, -80, 2, 0}, {150, 0, 11, 4}, {0, 200, 2, 10},
  };
  for (const auto& c : cases) {
    CartesianPaper d;
    Area(d, 2, 4, 11, 22);
    AreaDrag drag{DragTarget::Move, 100, 100, {}};
    const Rect r{20, 40, 110, 220};
    const Rect m = DragAreaTo(d, r, drag, 100 + c.dx, 100 + c.dy, Box());
    EXPECT_EQ(m.left, r.left + c.dx);
    EXPECT_EQ(d.AreaLeft, 2);  // only the outline moves until the drop
    const AreaBox shown = MovingArea(d, m, Box());
    EXPECT_NEAR(double(shown.AreaRight - shown.AreaLeft), 9.0, 1e-12);
    ReleaseArea(d, r, drag, Box());
    EXPECT_NEAR(double(d.AreaLeft), double(c.left), 1e-12) << c.dx << "," << c.dy;
    EXPECT_NEAR(double(d.AreaTop), double(c.top), 1e-12) << c.dx << "," << c.dy;
    EXPECT_NEAR(double(d.AreaRight - d.AreaLeft), 9.0, 1e-12);
    EXPECT_NEAR(double(d.AreaBottom - d.AreaTop), 18.0, 1e-12);
  }
}
