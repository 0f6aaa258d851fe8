#include <gtest/gtest.h>

#include "output/AreaDrag.h"
#include "papers/rectangular/PapCart.h"

namespace {
// A 20 x 28 cm sheet shown at 0.1 cm per pixel: pixels 0..200 x 0..280.
TPaintBox Box() { return {0.1L, 5, 200, 280, 20, 28}; }

void Area(TPapCart& d, Extended l, Extended t, Extended r, Extended b, Extended ratio = 0) {
  d.AreaLeft = l, d.AreaTop = t, d.AreaRight = r, d.AreaBottom = b, d.Ratio = ratio;
}
}  // namespace

TEST(AreaDragTest, HandlesMapToTheirStatesAndStartPoints) {
  const TRect a{10, 20, 110, 220};
  const struct { int handle; TDragState state; TPoint start; } cases[] = {
      {0, TDragState::TopLeft, {10, 20}},      {1, TDragState::TopRight, {110, 20}},
      {2, TDragState::BottomRight, {110, 220}}, {3, TDragState::BottomLeft, {10, 220}},
      {4, TDragState::Top, {60, 20}},          {5, TDragState::Right, {110, 120}},
      {6, TDragState::Bottom, {60, 220}},      {7, TDragState::Left, {10, 120}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HandleDragState(c.handle), c.state) << c.handle;
    const TPoint p = HandleDragStart(a, c.handle);
    EXPECT_EQ(p.x, c.start.x) << c.handle;
    EXPECT_EQ(p.y, c.start.y) << c.handle;
  }
  EXPECT_EQ(HandleDragState(8), TDragState::None);
  EXPECT_EQ(HandleDragState(-1), TDragState::None);
}

// An edge follows the pointer, stays the minimum apart from the opposite edge,
// and stays on the sheet; the far edges snap to the sheet's exact size.
TEST(AreaDragTest, EdgesAreKeptApartAndOnTheSheet) {
  const struct { TDragState state; int32_t x, y; int edge; Extended cm; } cases[] = {
      {TDragState::Left, 30, 0, 0, 3.0L},    {TDragState::Left, -40, 0, 0, 0},
      {TDragState::Left, 500, 0, 0, 10.5L},  {TDragState::Right, 150, 0, 2, 15.0L},
      {TDragState::Right, 250, 0, 2, 20},    {TDragState::Right, 0, 0, 2, 2.5L},
      {TDragState::Top, 0, 50, 1, 5.0L},     {TDragState::Top, 0, -9, 1, 0},
      {TDragState::Bottom, 0, 300, 3, 28},   {TDragState::Bottom, 0, 10, 3, 4.5L},
  };
  for (const auto& c : cases) {
    TPapCart d;
    Area(d, 2, 4, 11, 22);
    TAreaDrag drag{c.state, 0, 0, {}};
    DragAreaTo(d, {20, 40, 110, 220}, drag, c.x, c.y, Box());
    const Extended got[4] = {d.AreaLeft, d.AreaTop, d.AreaRight, d.AreaBottom};
    EXPECT_NEAR(double(got[c.edge]), double(c.cm), 1e-12) << int(c.state) << " " << c.x << "," << c.y;
  }
}

// A corner keeps the area's ratio: the larger of the two pointer moves wins.
TEST(AreaDragTest, CornerKeepsTheRatio) {
  TPapCart d;
  Area(d, 2, 4, 12, 24, 2);  // 100 x 200 px, height = 2 x width
  TAreaDrag drag{TDragState::BottomRight, 0, 0, {}};
  const TRect band = DragAreaTo(d, {20, 40, 120, 240}, drag, 170, 250, Box());
  EXPECT_EQ(band.right - band.left, 150);
  EXPECT_EQ(band.bottom - band.top, 300);
  EXPECT_NEAR(double(d.AreaRight), 17.0, 1e-12);
  EXPECT_NEAR(double(d.AreaBottom), 34.0, 1e-12);
  // Let go past the sheet's bottom: the corner comes back to the sheet, the ratio kept.
  const TRect a = ReleaseArea(d, band, drag, Box());
  EXPECT_EQ(a.bottom, 280);
  EXPECT_EQ((a.bottom - a.top), 2 * (a.right - a.left));
}

// A moved area dropped partly off the sheet comes back whole, its size unchanged.
TEST(AreaDragTest, MoveReleasePushesTheAreaBackOntoTheSheet) {
  const struct { int32_t dx, dy; Extended left, top; } cases[] = {
      {10, 10, 3, 5}, {-50, 0, 0, 4}, {0, -80, 2, 0}, {150, 0, 11, 4}, {0, 200, 2, 10},
  };
  for (const auto& c : cases) {
    TPapCart d;
    Area(d, 2, 4, 11, 22);
    TAreaDrag drag{TDragState::Move, 100, 100, {}};
    const TRect r{20, 40, 110, 220};
    const TRect m = DragAreaTo(d, r, drag, 100 + c.dx, 100 + c.dy, Box());
    EXPECT_EQ(m.left, r.left + c.dx);
    EXPECT_EQ(d.AreaLeft, 2);  // only the outline moves until the drop
    const TAreaBox shown = MovingArea(d, m, Box());
    EXPECT_NEAR(double(shown.AreaRight - shown.AreaLeft), 9.0, 1e-12);
    ReleaseArea(d, r, drag, Box());
    EXPECT_NEAR(double(d.AreaLeft), double(c.left), 1e-12) << c.dx << "," << c.dy;
    EXPECT_NEAR(double(d.AreaTop), double(c.top), 1e-12) << c.dx << "," << c.dy;
    EXPECT_NEAR(double(d.AreaRight - d.AreaLeft), 9.0, 1e-12);
    EXPECT_NEAR(double(d.AreaBottom - d.AreaTop), 18.0, 1e-12);
  }
}
