/*
 * Draws a chart of line widths: a framed title, three column headings and fourteen rows, each row
 * a width from the unit system's series with one line per pen level in that level's colour. The y
 * axis points up, so positions down the page are negative.
 */
#include "page/TestPage.h"

#include "model/Settings.h"
#include "canvas/Canvas.h"

const std::array<int32_t, 14>& TestPageWidths(int unitSystem) {
  static const std::array<int32_t, 14> metric{2, 4, 6, 8, 10, 12, 16, 20, 30, 40, 50, 60, 80, 100};
  static const std::array<int32_t, 14> imperial{1, 2, 3, 4, 5, 6, 7, 8, 12, 16, 20, 25, 32, 39};
  return unitSystem == 1 ? imperial : metric;
}

void DrawTestPage(Canvas& c, int32_t pw, const LineSet& ls, const std::string& unitLabel) {
  c.SetBkTransparent(true);
  c.SetMapMode(MapMode::mmHiMetric);
  c.SetWindowOrg(0, 0);

  Font font;
  font.name = "Arial";
  font.height = 600;
  c.SetFont(font);
  const std::string title = "Test page for : " + ls.Name;
  // The font has to be set before this, as the frame is sized from the title measured in it.
  const Size ext = c.TextExtent(title);
  const int32_t left = (pw - ext.cx - 500) / 2, right = left + ext.cx + 500;
  const int32_t top = -ext.cy, bottom = -ext.cy - (3 * ext.cy) / 2;
  c.SetPen({0x000000, 20, PenStyle::psSolid, PenMode::pmCopy});
  c.Rectangle(left - 1, top - 1, right + 1, bottom + 1);
  c.TextRectCentred({left, top, right, bottom}, title);

  // The table is 11000 wide, 2000 for the widths and 3 x 3000 for the levels: a page of 21000
  // starts it at 5000.
  const int32_t x0 = (pw - 11000) / 2;
  font.height = 300;
  font.style = fsUnderline;
  c.SetFont(font);
  c.TextRectCentred({x0, -2500, x0 + 2000, -3300}, unitLabel);
  font.height = 400;
  c.SetFont(font);
  static const char* const headers[3] = {"Major", "Medium", "Minor"};
  for (int32_t col = 0; col < 3; ++col)
    c.TextRectCentred({x0 + 2000 + 3000 * col, -2500, x0 + 5000 + 3000 * col, -3300}, headers[col]);

  const auto& widths = TestPageWidths(GlobalSettings.UnitSystem);
  font.height = 300;
  font.style = 0;
  c.SetFont(font);
  c.SetTextAlign(taLeft | taBottom);
  // Text bottoms lie 150 below their lines, half the font height of 300, which centres each number
  // on its row.
  for (int32_t r = 0; r < 14; ++r) c.TextOut(x0 + 1000, -600 * r - 3750, std::to_string(widths[r]));

  // Solid whatever the set's pens are: the widths come from the series.
  for (int32_t col = 0; col < 3; ++col) {
    const Color color = ls.LevelPen(col).color;
    for (int32_t r = 0; r < 14; ++r) {
      c.SetPen({color, Nearest(widths[r] / UnitFactor), PenStyle::psSolid, PenMode::pmCopy});
      const int32_t x = x0 + 2500 + 3000 * col, y = -600 * r - 3600;
      c.MoveTo(x, y);
      c.LineTo(x + 2000, y);
    }
  }
}
