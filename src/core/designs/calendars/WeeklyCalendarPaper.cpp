/*
 * Sizes a grid of week blocks from the canvas size and hands each block, filled in, to DrawBlock.
 * FirstDate is not in the field list, so the stream methods, Assign and OwnValuesInRange handle it
 * by hand and must stay in step. Draw takes its date and grid size through FirstDay, Rows and
 * Cols, which bring the stored values into range first.
 */
#include "designs/calendars/WeeklyCalendarPaper.h"

#include <algorithm>
#include <cmath>

#include "model/Holidays.h"
#include "page/PageFrame.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
std::string TwoDigits(int32_t year) {
  const int32_t yy = year % 100;
  return std::string(1, static_cast<char>('0' + yy / 10)) + static_cast<char>('0' + yy % 10);
}
}  // namespace

std::string WeekTitle(int64_t first) {
  const Date a = DecodeDate(first), b = DecodeDate(first + 6);
  // The year is compared before the month, so a week over New Year names both years: with English
  // names, 30 December 2024 gives Dec 24/Jan 25 and 29 January 2024 gives Jan/Feb 24.
  if (a.Year != b.Year)
    return ShortMonthName(a.Month) + " " + TwoDigits(a.Year) + "/" + ShortMonthName(b.Month) + " " + TwoDigits(b.Year);
  if (a.Month != b.Month) return ShortMonthName(a.Month) + "/" + ShortMonthName(b.Month) + " " + TwoDigits(a.Year);
  return LongMonthName(a.Month) + " " + TwoDigits(a.Year);
}

void WeeklyCalendarPaper::Create() {
  CalendarPaper::Create();
  TakeRow(KindNumberOf<WeeklyCalendarPaper>());
  DesignName = "Weekly calendar";
  WeekRows = 2;
  WeekCols = 2;
  FontSize = kDefaultFontSize;
  FirstDate = static_cast<double>(Today());
  StyleDefaults();
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

void WeeklyCalendarPaper::CreateFromStream(StreamReader& r) {
  DesignWithFields::CreateFromStream(r);
  // The reading order must match SaveToStream: fields, date, style.
  FirstDate = ReadDateDouble(r);
  ReadStyle(r);
  FontSize = kDefaultFontSize;
}

void WeeklyCalendarPaper::SaveToStream(StreamWriter& w) const {
  DesignWithFields::SaveToStream(w);
  WriteDateDouble(w, FirstDate);
  WriteStyle(w);
}

void WeeklyCalendarPaper::Assign(const Design& other) {
  DesignWithFields::Assign(other);
  if (const auto* o = dynamic_cast<const WeeklyCalendarPaper*>(&other)) FirstDate = o->FirstDate;
}

bool WeeklyCalendarPaper::OwnValuesInRange() const {
  return std::isfinite(FirstDate) && FirstDate == std::floor(FirstDate) && FirstDate >= kFirstSerial &&
         FirstDate <= kLatestFirstDate;
}

int64_t WeeklyCalendarPaper::FirstDay() const {
  // Clamping would let NaN through, and casting NaN to an integer is undefined.
  if (!std::isfinite(FirstDate)) return 0;
  return static_cast<int64_t>(std::clamp<double>(FirstDate, kFirstSerial, kLatestFirstDate));
}
int32_t WeeklyCalendarPaper::Rows() const { return FieldOf<&WeeklyCalendarPaper::WeekRows>().Clamp(WeekRows); }
int32_t WeeklyCalendarPaper::Cols() const { return FieldOf<&WeeklyCalendarPaper::WeekCols>().Clamp(WeekCols); }

DrawResult WeeklyCalendarPaper::Draw(Canvas& c, int32_t w, int32_t h, const LineSet& ls, DrawMode) const {
  const int32_t R = Rows(), C = Cols();
  const int32_t k = R == 1 ? 4 : R == 2 ? 2 : 1;
  // A block is 1.3 / k line units of title plus seven day lines, so two rows of blocks give 0.65 +
  // 7 = 7.65 units each.
  const Extended g = 1.3L / k + 7;
  const Extended gy = -static_cast<Extended>(h) / 50, gx = static_cast<Extended>(w) / 35;
  // gy has the opposite sign to h, so adding the R - 1 gaps shortens the height the blocks share.
  const Extended u = ((R - 1) * gy + h) / (g * R);
  const Extended bh = g * u, bw = (w - (C - 1) * gx) / C;
  const int32_t fs = DrawnFontSize();
  const int32_t titleHeight = Nearest((fs + 3) * u / 13 / k);
  const int32_t dayHeight = Nearest(0.8L * u * (fs + 3) / 13 / k);
  const int32_t q = std::abs(dayHeight) / 4;
  const int32_t nw = NameWidth(c, dayHeight);
  const int64_t first = FirstDay();
  for (int32_t r = 0; r < R; ++r)
    for (int32_t col = 0; col < C; ++col) {
      Block b;
      // Weeks run along a row first: with two columns, row 1, column 0 starts 14 days after the
      // first day.
      b.firstDay = first + 7 * (r * C + col);
      b.x = Nearest((gx + bw) * col) - c.OriginX();
      b.yt = Nearest((bh - gy) * r) + c.OriginY();
      b.xr = Nearest(b.x + bw);
      b.y1 = b.yt + Nearest(1.3L * u / k);
      b.title = WeekTitle(b.firstDay);
      b.titleHeight = titleHeight;
      b.dayHeight = dayHeight;
      b.lineUnit = u;
      b.days = 7;
      b.lineFirst = false;
      const int32_t xn = b.x + q;
      const int32_t xd = nw + xn + q;
      DrawBlock(c, ls, b, xn, xd, 3 * q, nw);
    }
  return {};
}

TESSELOR_DESIGN(WeeklyCalendarPaper)
