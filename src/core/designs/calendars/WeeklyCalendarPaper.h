#pragma once
// The weekly calendar: a grid of week blocks of seven days from a chosen date.
#include "designs/calendars/CalendarPaper.h"

class WeeklyCalendarPaper : public CalendarPaper {
 public:
  int32_t WeekRows = 2;   // 1 ... 6
  int32_t WeekCols = 2;   // 1 ... 6
  double FirstDate = 0;   // day serial, a whole number

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void SaveToStream(StreamWriter& w) const override;
  void Assign(const Design& other) override;
  bool ValuesInRange() const override;
  DrawResult Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode mode) const override;

  // The first day drawn: a date no editor gives is taken as the nearest one in range.
  int64_t FirstDay() const;
  // Rows and columns drawn, each within 1 ... 6.
  int32_t Rows() const;
  int32_t Cols() const;
  // The last day of the page.
  int64_t LastDay() const { return FirstDay() + static_cast<int64_t>(Rows()) * Cols() * 7 - 1; }
  int32_t MaxFontSize() const override { return 10; }
};

// The title of the week from first to first + 6.
std::string WeekTitle(int64_t first);
