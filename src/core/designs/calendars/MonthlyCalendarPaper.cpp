/*
 * Lays out a grid of month blocks, filled row by row with consecutive months from FirstMonth of
 * FirstYear. Draw derives a single line unit from the sheet height, takes the font heights and
 * column positions from it, and leaves the drawing of each block to CalendarPaper. The stream
 * holds the kind's own fields first and the shared style after them.
 */
#include "designs/calendars/MonthlyCalendarPaper.h"

#include "model/Holidays.h"
#include "page/PageFrame.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
constexpr Extended kBlockLines = 32.3L;  // 1.3 for the title, one per day of 31
}

std::string MonthTitle(int32_t month, int32_t year) { return LongMonthName(month) + " " + std::to_string(year); }

void MonthlyCalendarPaper::Create() {
  CalendarPaper::Create();
  TakeRow(KindNumberOf<MonthlyCalendarPaper>());
  DesignName = "Monthly calendar";
  MonthRows = 1;
  MonthCols = 3;
  const Date today = DecodeDate(Today());
  // FirstMonth counts from 0 for January, unlike Date.Month.
  FirstMonth = today.Month - 1;
  FirstYear = today.Year;
  FontSize = kDefaultFontSize;
  StyleDefaults();
  Orientation = 1;
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

void MonthlyCalendarPaper::CreateFromStream(StreamReader& r) {
  DesignWithFields::CreateFromStream(r);
  ReadStyle(r);
  // The font size is not in the stream, so a design read back gets the default.
  FontSize = kDefaultFontSize;
}

void MonthlyCalendarPaper::SaveToStream(StreamWriter& w) const {
  DesignWithFields::SaveToStream(w);
  WriteStyle(w);
}

void MonthlyCalendarPaper::MonthOfBlock(int32_t index, int32_t& month, int32_t& year) const {
  const int64_t m = static_cast<int64_t>(FirstMonth) + index;  // 0-based from January of FirstYear
  // Rounds down for negative months too, where plain division would round towards zero. Month 13
  // gives February of the next year; month -1 gives carry -1, so December of the year before.
  const int64_t carry = m >= 0 ? m / 12 : (m - 11) / 12;
  month = static_cast<int32_t>(m - carry * 12 + 1);
  year = static_cast<int32_t>(FirstYear + carry);
}

// Draw divides by the row and column counts, so it uses them clamped to their fields' ranges.
int32_t MonthlyCalendarPaper::Rows() const { return FieldOf<&MonthlyCalendarPaper::MonthRows>().Clamp(MonthRows); }
int32_t MonthlyCalendarPaper::Cols() const { return FieldOf<&MonthlyCalendarPaper::MonthCols>().Clamp(MonthCols); }

DrawResult MonthlyCalendarPaper::Draw(Canvas& c, int32_t w, int32_t h, const LineSet& ls, DrawMode) const {
  const int32_t R = Rows(), C = Cols();
  const Extended gy = -static_cast<Extended>(h) / 50, gx = static_cast<Extended>(w) / 35;
  // h is negative, as y grows upwards, and so is u. With h = -1000 and two rows, gy is 20 and bh
  // is -490: the second block starts at -510 and ends at -1000.
  const Extended u = ((R - 1) * gy + h) / (R * kBlockLines);
  const Extended bh = kBlockLines * u, bw = (w - (C - 1) * gx) / C;
  const int32_t fs = DrawnFontSize();
  const int32_t titleHeight = Nearest((fs + 5) * u / 10);
  const int32_t dayHeight = Nearest(0.8L * u * (fs + 5) / 10);
  const int32_t nw = NameWidth(c, dayHeight);
  for (int32_t r = 0; r < R; ++r)
    for (int32_t col = 0; col < C; ++col) {
      int32_t m = 0, y = 0;
      MonthOfBlock(C * r + col, m, y);
      Block b;
      b.x = Nearest((bw + gx) * col) - c.OriginX();
      b.yt = Nearest((bh - gy) * r) + c.OriginY();
      b.xr = Nearest(b.x + bw);
      b.y1 = b.yt + Nearest(1.3L * u);
      b.title = MonthTitle(m, y);
      b.titleHeight = titleHeight;
      b.dayHeight = dayHeight;
      b.lineUnit = u;
      b.firstDay = EncodeDate(y, m, 1);
      b.days = DaysInMonth(y, m);
      b.lineFirst = true;
      // Subtracting the negative u moves right: a quarter line before the name, another before the
      // number, and a third before the separator, hence 3/4 there.
      const int32_t xn = b.x - Nearest(u / 4);
      const int32_t xd = xn + nw - Nearest(u / 4);
      DrawBlock(c, ls, b, xn, xd, -Nearest(3 * u / 4), nw);
    }
  return {};
}

TESSELOR_DESIGN(MonthlyCalendarPaper)
