#pragma once
// What the monthly and weekly calendars share: the day names and their
// highlighting, and the drawing of one block of day rows.
#include <cstdint>
#include <string>

#include "canvas/Canvas.h"
#include "model/FieldList.h"

class CalendarPaper : public Design {
 public:
  // Not stored: a design read back starts with it, as a new one does.
  static constexpr int32_t kDefaultFontSize = 3;
  int32_t FontSize = kDefaultFontSize;
  int32_t DayNameStyle = 1;  // 0 initials, 1 short names, 2 long names
  uint32_t HighlightColor = 255;
  bool MarkSaturdays = false;
  bool MarkSundays = true;
  bool MarkHolidays = true;
  uint8_t HighlightStyle = 0;  // fsBold, fsItalic

  // The style both kinds store after their own fields, in stream order.
  static constexpr auto FieldList() {
    return std::tuple{StoredField("HighlightColor", &CalendarPaper::HighlightColor, 0u, 0x00FFFFFFu),
                      StoredField("DayNameStyle", &CalendarPaper::DayNameStyle, 0, 2),
                      StoredFlag("MarkSaturdays", &CalendarPaper::MarkSaturdays),
                      StoredFlag("MarkSundays", &CalendarPaper::MarkSundays),
                      StoredFlag("MarkHolidays", &CalendarPaper::MarkHolidays),
                      StoredField("HighlightStyle", &CalendarPaper::HighlightStyle, uint8_t{0},
                                  static_cast<uint8_t>(fsBold | fsItalic))};
  }

  void Assign(const Design& other) override;
  bool ValuesInRange() const override;

  // The day's name in DayNameStyle.
  std::string DayName(int64_t serial) const;
  bool Highlighted(int64_t serial) const;
  // Font sizes the kind's editor offers.
  virtual int32_t MaxFontSize() const = 0;
  // The size the drawing uses and the editor shows: FontSize within 1 ... MaxFontSize.
  int32_t DrawnFontSize() const { return FontSize < 1 ? 1 : FontSize > MaxFontSize() ? MaxFontSize() : FontSize; }

 protected:
  // The common defaults of both kinds (FontSize aside).
  void StyleDefaults();
  // The fields of FieldList(); FontSize is not stored.
  void ReadStyle(StreamReader& r);
  void WriteStyle(StreamWriter& w) const;

  // One block: the title above y1, then one row per day of lineUnit
  // (negative) with the day's name at xn and its number at xd. The day font
  // height is given; nw is the widest day name; sepInset moves the separator.
  struct Block {
    int32_t x = 0, xr = 0, yt = 0, y1 = 0;
    std::string title;
    int32_t titleHeight = 0, dayHeight = 0;
    Extended lineUnit = 0;
    int64_t firstDay = 0;
    int32_t days = 0;
    bool lineFirst = true;  // the row's line before its texts
  };
  // The greatest width of the seven day names with the day font in HighlightStyle.
  int32_t NameWidth(Canvas& c, int32_t dayHeight) const;
  // Columns: xn, xd and the separator offset from x, computed by the kind.
  void DrawBlock(Canvas& c, const LineSet& ls, const Block& b, int32_t xn, int32_t xd, int32_t sepOffset,
                 int32_t nw) const;
};

// A date in a stream: an 8-byte double, days since 30 December 1899.
void WriteDateDouble(StreamWriter& w, double v);
double ReadDateDouble(StreamReader& r);
