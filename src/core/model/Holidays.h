#pragma once
// Dates and public holidays. Dates are day serials, days since 30 December
// 1899, in the Gregorian calendar carried back before its introduction.
// The holiday setting lives with the other settings in the settings file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class StreamReader;
class StreamWriter;

struct Date {
  int32_t Year = 0, Month = 0, Day = 0;  // month 1 ... 12
  bool operator==(const Date&) const = default;
};

bool IsLeapYear(int64_t year);
// 28 ... 31; 0 for a month outside 1 ... 12.
int32_t DaysInMonth(int64_t year, int32_t month);
int64_t EncodeDate(int64_t year, int32_t month, int32_t day);
Date DecodeDate(int64_t serial);
// 1 Sunday ... 7 Saturday.
int32_t DayOfWeek(int64_t serial);
// The range of dates the editors and files may hold: 1 January 1 to 31 December 9999.
constexpr int64_t kFirstSerial = -693593, kLastSerial = 2958465;

// Easter Sunday of a year.
Date EasterDate(int64_t year);
int64_t EasterSunday(int64_t year);

// The names the calendars print, UTF-8: months 1 ... 12, days 1 (Sunday) ...
// 7, and the initials (the short day name's first letter in upper case).
// English until the program sets the names of the user's locale.
struct CalendarNames {
  std::array<std::string, 12> LongMonths, ShortMonths;
  std::array<std::string, 7> LongDays, ShortDays, Initials;
};
CalendarNames EnglishCalendarNames();
void SetCalendarNames(const CalendarNames& names);
const std::string& LongMonthName(int32_t month);
const std::string& ShortMonthName(int32_t month);
const std::string& LongDayName(int32_t dayOfWeek);
const std::string& ShortDayName(int32_t dayOfWeek);
const std::string& DayInitial(int32_t dayOfWeek);

// Variable holidays: bit i of the rules enables rule i.
enum : uint16_t {
  hrGoodFriday = 1 << 0, hrEaster = 1 << 1, hrEasterMonday = 1 << 2, hrAscension = 1 << 3,
  hrWhitSunday = 1 << 4, hrWhitMonday = 1 << 5, hrSpringBank = 1 << 6, hrAugustBank = 1 << 7,
  hrQueensDay = 1 << 8,
};
constexpr int kHolidayRuleCount = 9;
constexpr uint16_t kAllHolidayRules = (1u << kHolidayRuleCount) - 1;
extern const char* const HolidayRuleCaptions[kHolidayRuleCount];

struct DayOfYear {
  int32_t Day = 0, Month = 0;
  bool operator==(const DayOfYear&) const = default;
  // Sort key: month, then day.
  int32_t Key() const { return Month * 100 + Day; }
};

// Fixed holidays (day and month), owned records in list order.
class DayOfYearList {
 public:
  size_t Count() const { return items_.size(); }
  const DayOfYear& operator[](size_t i) const { return items_[i]; }
  void Add(const DayOfYear& d) { items_.push_back(d); }
  void Clear() { items_.clear(); }
  bool Contains(int32_t day, int32_t month) const;
  const std::vector<DayOfYear>& Items() const { return items_; }
  bool operator==(const DayOfYearList&) const = default;

  // int32 count, then day and month per record; loading clears first and a
  // count of 0 or less loads nothing more. Gives the count as stored.
  int32_t LoadFromStream(StreamReader& r);
  // Only days some year has (29 February among them), each once, sorted by
  // month then day, as the holiday dialog keeps them.
  void KeepRealDaysSorted();
  void SaveToStream(StreamWriter& w) const;

 private:
  std::vector<DayOfYear> items_;
};

// The program's holiday setting.
extern uint16_t HolidayRules;
extern DayOfYearList FixedHolidays;

bool IsHoliday(int64_t serial, uint16_t rules, const DayOfYearList& fixed);
bool IsHoliday(int64_t serial);

// The holiday part of the settings file: 2 bytes of rules, then the list,
// kept to its real days in order. False when the rules hold a bit no check
// box sets.
bool ReadHolidays(StreamReader& r, uint16_t& rules, DayOfYearList& fixed);
void WriteHolidays(StreamWriter& w, uint16_t rules, const DayOfYearList& fixed);
// Month lengths the holiday dialog offers: February always 28.
int32_t HolidayMonthLength(int32_t month);

struct HolidayPreset {
  uint16_t Rules;
  std::vector<DayOfYear> Days;
};
extern const HolidayPreset PresetFrance, PresetAlsace, PresetNetherlands, PresetNone;

// Today's date in local time.
int64_t Today();
