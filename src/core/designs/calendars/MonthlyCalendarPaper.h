#pragma once
// The monthly calendar: a grid of month blocks, one ruled line per day.
#include "designs/calendars/CalendarPaper.h"

class MonthlyCalendarPaper : public DesignWithFields<MonthlyCalendarPaper, CalendarPaper> {
 public:
  int32_t MonthRows = 1;
  int32_t MonthCols = 3;
  int32_t FirstMonth = 0;  // 0 January ... 11 December
  int32_t FirstYear = 2000;

  // The last month of the largest page must still lie in year 9999.
  static constexpr auto FieldList() {
    return std::tuple{StoredField("MonthRows", &MonthlyCalendarPaper::MonthRows, 1, 4),
                      StoredField("MonthCols", &MonthlyCalendarPaper::MonthCols, 1, 6),
                      StoredField("FirstMonth", &MonthlyCalendarPaper::FirstMonth, 0, 11),
                      StoredField("FirstYear", &MonthlyCalendarPaper::FirstYear, 1, 9997)};
  }

  void Create() override;
  // The style follows the own fields.
  void CreateFromStream(StreamReader& r) override;
  void SaveToStream(StreamWriter& w) const override;
  DrawResult Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode mode) const override;

  // Month (1 ... 12) and year of the block numbered index from the first.
  void MonthOfBlock(int32_t index, int32_t& month, int32_t& year) const;
  // Rows and columns drawn, each within its field's range.
  int32_t Rows() const;
  int32_t Cols() const;
  int32_t MaxFontSize() const override { return 5; }
};

// The block's title: long month name, a space, the year.
std::string MonthTitle(int32_t month, int32_t year);
