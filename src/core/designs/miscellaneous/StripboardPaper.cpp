/*
 * Draws a board of horizontal strips with a row of holes on each, letters above the columns and
 * numbers left of the strips. The sizes are constants in cm multiplied by the scale factor, then
 * turned into canvas units by kx and kv. Margin and lettering keep their size at each scale. Draw
 * first finds how many whole pitches fit, then places the holes relative to the strip corner.
 */
#include "designs/miscellaneous/StripboardPaper.h"

#include <algorithm>
#include <string>

#include "page/PageFrame.h"
#include "designs/patterns/Tiling.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
// cm at "x1": the hole pitch of a board, its holes, its strips, the room for the letters and numbers.
constexpr Extended kPitch = 0.254L, kHole = 0.058L, kStrip = 0.174L, kMargin = 0.24L;
constexpr Color kBlack = 0, kWhite = 0x00FFFFFF;
}  // namespace

void StripboardPaper::Create() {
  StartCreate("Stripboard for electronics");
  Orientation = 1;
  ScaleIndex = 2;
  StripColor = 0x00C0C0C0;
  HoleColor = kWhite;
  BlackOutlines = false;
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

int32_t StripboardPaper::ScaleFactor() const { return std::clamp(ScaleIndex, 0, 3) + 1; }

DrawResult StripboardPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet&, DrawMode) const {
  if (!(AreaWidth > 0) || !(AreaHeight > 0)) return {};
  const int32_t f = ScaleFactor();
  const Extended kx = width / AreaWidth, kv = height / AreaHeight;
  const Extended p = kPitch * f, hd = kHole * f, sw = kStrip * f;
  const int32_t g = Nearest(0.04L * kx);
  // The last strip needs no gap after it, so 0.08 (pitch 0.254 less strip 0.174) is given back. At
  // x1 an area 2.75 high holds 2.59 / 0.254 = 10 strips, where 2.51 would give 9.
  const int32_t nr = std::clamp(TruncInt(WholeSteps((AreaHeight - kMargin + 0.08L * f) / p)), 0, kMaxTiles);
  const int32_t nc = std::clamp(TruncInt(WholeSteps((AreaWidth - kMargin) / p)), 0, kMaxTiles);
  if (!FewEnough(nr, nc)) return {};
  const int32_t yT = Nearest(((AreaHeight - nr * p) / 2 + kMargin) * kv) + c.OriginY();
  const int32_t xL = Nearest(((AreaWidth - nc * p) / 2 + kMargin) * kx) - c.OriginX();
  const int32_t xR = Nearest(nc * p * kx) + xL;
  // A hole is centred in the pitch across and in the strip down: at x1 and 1000 units per cm it
  // starts 98 from the left, as 98 + 58 + 98 = 254.
  const int32_t hx = Nearest((p - hd) / 2 * kx) + xL, hy = Nearest((sw - hd) / 2 * kv) + yT;
  const int32_t hw = Nearest(hd * kx), hh = -Nearest(hd * kv), sh = Nearest(sw * kv);

  const int32_t fontHeight = Nearest(kv * 200 / 1000);
  c.SetFont({"Arial", fontHeight, 0, kBlack, 0});
  c.SetTextAlign(taLeft | taTop);
  const int32_t letterWidth = c.TextWidth("A");
  for (int32_t col = 0; col < nc; ++col) {
    const int32_t lx = Nearest(col * kPitch * kx * f) + (hw - letterWidth) / 2 + hx;
    // Letters start again after Z, so column 26 is A once more.
    c.TextOut(lx, yT + g - fontHeight, std::string(1, static_cast<char>('A' + col % 26)));
  }
  const int32_t digitHeight = c.TextExtent("0").cy;
  const Color stripPen = BlackOutlines ? kBlack : StripColor;
  const Color holePen = BlackOutlines ? kBlack : HoleColor;
  for (int32_t r = 0; r < nr; ++r) {
    // Offsets are rounded from the full product, not added up, so rounding errors do not grow down
    // the board.
    const int32_t o = Nearest(r * p * kv);
    c.SetBrush({StripColor, BrushStyle::bsSolid});
    c.SetPen({stripPen, 0, PenStyle::psSolid});
    c.Rectangle(xL, yT + o, xR, yT + o + sh);
    c.SetBrush({kWhite, BrushStyle::bsSolid});
    const std::string number = std::to_string(r);
    // Right-aligned against the strip, and centred on the hole's middle at hy - hh / 2; hh is
    // positive when height is negative.
    c.TextOut(xL - g - c.TextWidth(number), hy - (hh - digitHeight) / 2 + o, number);
    c.SetPen({holePen, 0, PenStyle::psSolid});
    c.SetBrush({HoleColor, BrushStyle::bsSolid});
    for (int32_t col = 0; col < nc; ++col) {
      const int32_t left = Nearest(col * p * kx) + hx;
      c.Ellipse(left, hy + o, left + hw, hy + o - hh);
    }
  }
  return {};
}

TESSELOR_DESIGN(StripboardPaper)
