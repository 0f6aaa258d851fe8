/*
 * Turns dates into day serials and back by integer arithmetic, and decides whether a day is a
 * holiday. Both directions go through a day count from 1 March of year 0, shifted by kSerialZero.
 * IsHoliday decodes the serial, places the movable feasts by their distance from Easter Sunday,
 * tests the weekday rules and last looks in the fixed list. Its one-argument form takes the rules
 * and the list from the shared globals.
 */
#include "model/Holidays.h"

#include <algorithm>
#include <ctime>

#include "model/Stream.h"

uint16_t HolidayRules = 0;
DayOfYearList FixedHolidays;

namespace {
// Rounds toward minus infinity where plain division truncates toward zero, so days before the zero
// day fall in the right era: FloorDiv(-1, 400) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days from 1 March of year 0 to the date; March-based years put the leap day last.
int64_t DayNumber(int64_t y, int32_t m, int32_t d) {
  // January and February count as the last months of the year that began the March before.
  if (m <= 2) --y;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;                       // 0 ... 399
  const int64_t mp = (m + 9) % 12;                         // March = 0
  // (153 * mp + 2) / 5 is the number of days before month mp: 0, 31, 61, 92 for March to June.
  const int64_t doy = (153 * mp + 2) / 5 + d - 1;          // 0 ... 365
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // 0 ... 146096
  return era * 146097 + doe;
}
// 30 December 1899 has day number 693899 and 1 January 1 has 306, which gives the latter serial
// -693593, the value of kFirstSerial.
const int64_t kSerialZero = DayNumber(1899, 12, 30);

CalendarNames gNames = EnglishCalendarNames();
const std::string kNone;

// Returns a reference, so an index outside 1 ... n gets the lasting kNone and not a temporary.
const std::string& Pick(const std::string* names, int32_t n, int32_t i) {
  return i >= 1 && i <= n ? names[i - 1] : kNone;
}
}  // namespace

bool IsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t DaysInMonth(int64_t year, int32_t month) {
  static const int32_t len[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : len[month - 1];
}

int64_t EncodeDate(int64_t year, int32_t month, int32_t day) { return DayNumber(year, month, day) - kSerialZero; }

Date DecodeDate(int64_t serial) {
  const int64_t z = serial + kSerialZero;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // The corrections take out the leap days so that dividing by 365 gives 0 ... 399. Without the
  // last one, day 146096, the 29 February that ends an era, would give year 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int32_t d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  const int32_t m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return {static_cast<int32_t>(y), m, d};
}

// Serial 0 is a Saturday: (0 + 6) mod 7 + 1 = 7. FloorMod keeps negative serials within 1 ... 7
// too.
int32_t DayOfWeek(int64_t serial) { return static_cast<int32_t>(FloorMod(serial + 6, 7)) + 1; }

Date EasterDate(int64_t Y) {
  Y = std::max<int64_t>(Y, 1);  // the rule is stated for positive years
  const int64_t a = Y % 19, b = Y / 100, c = Y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25,
                g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4,
                l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
  // n holds month and day together: 2024 gives h = 4, l = 5, m = 0 and n = 123, so month 123 / 31
  // = 3 and day 123 % 31 + 1 = 31.
  const int64_t n = h + l - 7 * m + 114;
  return {static_cast<int32_t>(Y), static_cast<int32_t>(n / 31), static_cast<int32_t>(n % 31 + 1)};
}

int64_t EasterSunday(int64_t year) {
  const Date e = EasterDate(year);
  return EncodeDate(e.Year, e.Month, e.Day);
}

CalendarNames EnglishCalendarNames() {
  return {{"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
           "November", "December"},
          {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
          {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
          {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
          {"S", "M", "T", "W", "T", "F", "S"}};
}
void SetCalendarNames(const CalendarNames& names) { gNames = names; }

const std::string& LongMonthName(int32_t m) { return Pick(gNames.LongMonths.data(), 12, m); }
const std::string& ShortMonthName(int32_t m) { return Pick(gNames.ShortMonths.data(), 12, m); }
const std::string& LongDayName(int32_t d) { return Pick(gNames.LongDays.data(), 7, d); }
const std::string& ShortDayName(int32_t d) { return Pick(gNames.ShortDays.data(), 7, d); }
const std::string& DayInitial(int32_t d) { return Pick(gNames.Initials.data(), 7, d); }

const char* const HolidayRuleCaptions[kHolidayRuleCount] = {
    "Good friday", "Easter", "Good monday", "Ascension", "Whit sunday", "Whit monday",
    "Spring bank", "August bank", "Q. birthday (NL)"};

bool DayOfYearList::Contains(int32_t day, int32_t month) const {
  return std::any_of(items_.begin(), items_.end(), [&](const DayOfYear& r) { return r.Day == day && r.Month == month; });
}

// A negative count is returned as stored, so the result can differ from Count().
int32_t DayOfYearList::LoadFromStream(StreamReader& r) {
  Clear();
  const int32_t n = r.Int32();
  for (int32_t i = 0; i < n; ++i) {
    DayOfYear d;
    d.Day = r.Int32();
    d.Month = r.Int32();
    Add(d);
  }
  return n;
}

void DayOfYearList::SaveToStream(StreamWriter& w) const {
  w.Int32(static_cast<int32_t>(items_.size()));
  for (const DayOfYear& d : items_) {
    w.Int32(d.Day);
    w.Int32(d.Month);
  }
}

bool IsHoliday(int64_t serial, uint16_t rules, const DayOfYearList& fixed) {
  const Date date = DecodeDate(serial);
  const int64_t e = EasterSunday(date.Year);
  // Days from Easter Sunday in the order of rule bits 0 ... 5; an entry's position must match its
  // bit.
  static const int32_t kOffsets[6] = {-2, 0, 1, 39, 49, 50};
  for (int i = 0; i < 6; ++i)
    if ((rules & (1u << i)) && serial == e + kOffsets[i]) return true;
  const int32_t dow = DayOfWeek(serial);
  // May and August have 31 days, so 25 ... 31 holds exactly one Monday, the last of the month.
  if (date.Day > 24 && dow == 2 &&
      ((date.Month == 5 && (rules & hrSpringBank)) || (date.Month == 8 && (rules & hrAugustBank))))
    return true;
  // 30 April, or Saturday the 29th when the 30th is a Sunday.
  if ((rules & hrQueensDay) && date.Month == 4 &&
      ((date.Day == 30 && dow != 1) || (date.Day == 29 && dow == 7)))
    return true;
  return fixed.Contains(date.Day, date.Month);
}

bool IsHoliday(int64_t serial) { return IsHoliday(serial, HolidayRules, FixedHolidays); }

int32_t HolidayMonthLength(int32_t month) { return DaysInMonth(1, month); }  // year 1 is no leap year

// A month outside 1 ... 12 has length 0, so its records are dropped whatever their day.
void DayOfYearList::KeepRealDaysSorted() {
  // 2000 is a leap year: every day that some year has.
  std::erase_if(items_, [](const DayOfYear& d) { return d.Day < 1 || d.Day > DaysInMonth(2000, d.Month); });
  std::sort(items_.begin(), items_.end(), [](const DayOfYear& a, const DayOfYear& b) { return a.Key() < b.Key(); });
  // std::unique removes only neighbours, so the sort has to come first.
  items_.erase(std::unique(items_.begin(), items_.end()), items_.end());
}

// The list is read before the rules are judged, so both outputs are filled even when the result is
// false, unknown bits included.
bool ReadHolidays(StreamReader& r, uint16_t& rules, DayOfYearList& fixed) {
  const uint8_t lo = r.Byte(), hi = r.Byte();
  rules = static_cast<uint16_t>(lo | hi << 8);
  fixed.LoadFromStream(r);
  fixed.KeepRealDaysSorted();
  return (rules & ~kAllHolidayRules) == 0;
}

void WriteHolidays(StreamWriter& w, uint16_t rules, const DayOfYearList& fixed) {
  w.Byte(static_cast<uint8_t>(rules & 0xFF));
  w.Byte(static_cast<uint8_t>(rules >> 8));
  fixed.SaveToStream(w);
}

namespace {
std::vector<DayOfYear> FrenchDays() { return {{1, 1}, {1, 5}, {8, 5}, {14, 7}, {15, 8}, {1, 11}, {11, 11}, {25, 12}}; }
std::vector<DayOfYear> AlsaceDays() {
  std::vector<DayOfYear> d = FrenchDays();
  d.push_back({26, 12});
  return d;
}
}  // namespace

// 62 = 2 + 4 + 8 + 16 + 32: rule bits 1 ... 5, Easter to Whit Monday. 63 adds bit 0, Good Friday,
// and 318 = 256 + 62 adds bit 8.
const HolidayPreset PresetFrance{62, FrenchDays()};
const HolidayPreset PresetAlsace{63, AlsaceDays()};
const HolidayPreset PresetNetherlands{318, {{1, 1}, {5, 5}, {25, 12}, {26, 12}}};
const HolidayPreset PresetNone{0, {}};

int64_t Today() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return EncodeDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}
