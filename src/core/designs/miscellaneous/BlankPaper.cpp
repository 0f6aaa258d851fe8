/*
 * Rules a silver reference grid over the area in modes other than dmOutput, with its pitch taken
 * from the current unit step.
 */
#include "designs/miscellaneous/BlankPaper.h"

#include "page/PageFrame.h"
#include "designs/patterns/Tiling.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
constexpr Color kSilver = 0x00C0C0C0;
}  // namespace

void BlankPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<BlankPaper>());
  DesignName = "Blank paper";
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

Extended BlankPaper::SquareSide() { return UnitStep.Value(); }

DrawResult BlankPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet&, DrawMode mode) const {
  if (mode == dmOutput) return {};
  Pen pen = c.CurrentPen();
  pen.color = kSilver;
  pen.style = PenStyle::psSolid;
  c.SetPen(pen);
  const Extended u = SquareSide();
  // Turns one square into canvas units: an area 10 cm wide drawn 10000 wide gives ux = 1000 for a
  // 1 cm square. The rows run towards negative y, so height must be negative for uy to pass the -1
  // test below. An area side of 0 gives a step of 0 and leaves a single line in that set.
  const Extended ux = AreaWidth > 0 ? width / AreaWidth * u : 0, uy = AreaHeight > 0 ? height / AreaHeight * u : 0;
  // The first line of each set is drawn whatever the step; a step too small to advance stops the set.
  for (int32_t k = 0; k <= kMaxTiles; ++k) {
    const int32_t x = -c.OriginX() + Nearest(k * ux);
    if (k > 0 && (x > width - c.OriginX() || !(ux >= 1))) break;
    c.MoveTo(x, c.OriginY());
    c.LineTo(x, height + c.OriginY());
  }
  for (int32_t n = 0; n <= kMaxTiles; ++n) {
    const int32_t y = c.OriginY() + Nearest(n * uy);
    if (n > 0 && (y < height + c.OriginY() || !(uy <= -1))) break;
    c.MoveTo(-c.OriginX(), y);
    c.LineTo(width - c.OriginX(), y);
  }
  return {};
}

TESSELOR_DESIGN(BlankPaper)
