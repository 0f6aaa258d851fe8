#pragma once
// The weekly calendar: a grid of week blocks of seven days from a chosen date.
#include "designs/calendars/CalendarPaper.h"
#include "model/Holidays.h"

class WeeklyCalendarPaper : public DesignWithFields<WeeklyCalendarPaper, CalendarPaper> {
 public:
  int32_t WeekRows = 2;
  int32_t WeekCols = 2;
  double FirstDate = 0;   // day serial, a whole number

  static constexpr auto FieldList() {
    return std::tuple{StoredField("WeekRows", &WeeklyCalendarPaper::WeekRows, 1, 6),
                      StoredField("WeekCols", &WeeklyCalendarPaper::WeekCols, 1, 6)};
  }
  // Every day of the largest page must lie in years 1 to 9999.
  static constexpr int64_t kLatestFirstDate = kLastSerial - 36 * 7 + 1;

  void Create() override;
  // FirstDate, an 8-byte double, sits between the own fields and the style.
  void CreateFromStream(StreamReader& r) override;
  void SaveToStream(StreamWriter& w) const override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode mode) const override;

  // The first day drawn: a date no editor gives is taken as the nearest one in range.
  int64_t FirstDay() const;
  // Rows and columns drawn, each within its field's range.
  int32_t Rows() const;
  int32_t Cols() const;
  // The last day of the page.
  int64_t LastDay() const { return FirstDay() + static_cast<int64_t>(Rows()) * Cols() * 7 - 1; }
  int32_t MaxFontSize() const override { return 10; }

 protected:
  bool OwnValuesInRange() const override;
};

// The title of the week from first to first + 6.
std::string WeekTitle(int64_t first);
