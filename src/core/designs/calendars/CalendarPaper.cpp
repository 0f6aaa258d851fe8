/*
 * Draws a titled block of day rows and keeps the style that goes with it: how days are named and
 * which are highlighted. FieldList drives copying, range checks, reading and writing alike, so a
 * field added there is covered by all four, and its order is the stream's order. For drawing, a
 * kind first gets the name column's width from NameWidth, works out its columns from it and passes
 * both to DrawBlock.
 */
#include "designs/calendars/CalendarPaper.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/Holidays.h"
#include "model/Primitives.h"
#include "model/Stream.h"
#include "canvas/Canvas.h"

namespace {
const char* const kFace = "Arial";

// Left-aligned from x, centred on one line between the row's top and bottom.
void TextInRow(Canvas& c, int32_t x, int32_t top, int32_t bottom, const std::string& s) {
  const int32_t cy = c.TextExtent(s).cy;
  // y grows upwards here: top 100, bottom 60 and a text 20 high start at 90, leaving 10 on either
  // side.
  c.TextOut(x, top - (top - bottom - cy) / 2, s);
}
}  // namespace

void CalendarPaper::StyleDefaults() {
  DayNameStyle = 1;
  HighlightColor = 255;
  MarkSaturdays = false;
  MarkSundays = true;
  MarkHolidays = true;
  HighlightStyle = 0;
  LineStyles = GlobalSettings.SingleLineSet;
}

void CalendarPaper::Assign(const Design& other) {
  Design::Assign(other);
  const auto* o = dynamic_cast<const CalendarPaper*>(&other);
  if (!o) return;
  // FontSize is not in FieldList, so it is copied by itself, and ValuesInRange checks it by itself
  // too.
  FontSize = o->FontSize;
  CopyFields(*this, *o, FieldList());
}

bool CalendarPaper::ValuesInRange() const {
  return Design::ValuesInRange() && FontSize >= 1 && FontSize <= MaxFontSize() && FieldsInRange(*this, FieldList());
}

void CalendarPaper::ReadStyle(StreamReader& r) {
  ReadFields(r, *this, FieldList());
}

void CalendarPaper::WriteStyle(StreamWriter& w) const {
  WriteFields(w, *this, FieldList());
}

std::string CalendarPaper::DayName(int64_t serial) const {
  const int32_t dow = DayOfWeek(serial);
  switch (DayNameStyle) {
    case 0: return DayInitial(dow);
    case 2: return LongDayName(dow);
    default: return ShortDayName(dow);
  }
}

bool CalendarPaper::Highlighted(int64_t serial) const {
  const int32_t dow = DayOfWeek(serial);
  // Weekdays count from 1 for Sunday to 7 for Saturday; a holiday counts on whatever weekday it
  // falls.
  return (dow == 1 && MarkSundays) || (dow == 7 && MarkSaturdays) || (MarkHolidays && IsHoliday(serial));
}

int32_t CalendarPaper::NameWidth(Canvas& c, int32_t dayHeight) const {
  // Measured in the highlight style, so that the column suits highlighted names as well. This font
  // stays selected on return.
  c.SetFont({kFace, dayHeight, HighlightStyle, 0, 0});
  int32_t nw = 0;
  // 7 consecutive days give every weekday once.
  for (int64_t d = 0; d < 7; ++d) nw = std::max(nw, c.TextWidth(DayName(d)));
  return nw;
}

void CalendarPaper::DrawBlock(Canvas& c, const LineSet& ls, const Block& b, int32_t xn, int32_t xd,
                             int32_t sepOffset, int32_t nw) const {
  SelectPen(c, ls.LevelPen(1));
  c.MoveTo(b.x, b.y1);
  c.LineTo(b.xr, b.y1);
  c.SetFont({kFace, b.titleHeight, fsBold, 0, 0});
  c.TextRectCentred({b.x, b.yt, b.xr, b.y1}, b.title);

  const Font regular{kFace, b.dayHeight, 0, 0, 0};
  const Font highlight{kFace, b.dayHeight, HighlightStyle, HighlightColor, 0};
  c.SetTextAlign(taLeft | taTop);
  int32_t top = b.y1, bottom = b.y1;
  for (int32_t i = 1; i <= b.days; ++i) {
    const int64_t day = b.firstDay + i - 1;
    // Each row's edge is computed from y1 rather than from the previous edge, so rounding does not
    // build up over a month.
    bottom = Nearest(i * b.lineUnit) + b.y1;
    if (b.lineFirst) {
      c.MoveTo(b.x, bottom);
      c.LineTo(b.xr, bottom);
    }
    c.SetFont(Highlighted(day) ? highlight : regular);
    TextInRow(c, xn, top, bottom, DayName(day));
    TextInRow(c, xd, top, bottom, std::to_string(DecodeDate(day).Day));
    if (!b.lineFirst) {
      c.MoveTo(b.x, bottom);
      c.LineTo(b.xr, bottom);
    }
    top = bottom;
  }
  const int32_t xs = c.TextWidth("30") + nw + b.x + sepOffset;
  // The separator right of the day numbers is left out when it would reach the block's right edge.
  if (xs < b.xr) {
    c.MoveTo(xs, b.y1);
    c.LineTo(xs, bottom);
  }
  c.MoveTo(b.x, b.y1);
  c.LineTo(b.x, bottom);
  c.MoveTo(b.xr, b.y1);
  c.LineTo(b.xr, bottom);
}

void WriteDateDouble(StreamWriter& w, double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, 8);
  // The lowest byte goes first whatever the machine's byte order: 1.0 is written as six zero
  // bytes, then F0 and 3F. ReadDateDouble puts them together the same way.
  for (int i = 0; i < 8; ++i) w.Byte(static_cast<uint8_t>(bits >> (8 * i)));
}

double ReadDateDouble(StreamReader& r) {
  const uint8_t* p = r.Raw(8);
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(p[i]) << (8 * i);
  double v = 0;
  std::memcpy(&v, &bits, 8);
  return v;
}
