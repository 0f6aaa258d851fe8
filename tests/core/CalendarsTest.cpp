// Dates, Easter, the holiday rules and their place in the settings file,
// and the drawings of the monthly and weekly calendars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "Fixtures.h"
#include "model/Extended.h"
#include "model/Holidays.h"
#include "model/Stream.h"
#include "designs/calendars/MonthlyCalendarPaper.h"
#include "designs/calendars/WeeklyCalendarPaper.h"

namespace {
// Easter by Lichtenberg's form of Gauss's rule: day of March, above 31 for April.
int EasterMarchDay(int Y) {
  // Integer division throughout. For 2008, K = 20, M = 15 + 15 - 6 = 24, S = 2 - 15 = -13 and A =
  // 13, the year's place in the 19-year moon cycle.
  const int K = Y / 100, M = 15 + (3 * K + 3) / 4 - (8 * K + 13) / 25, S = 2 - (3 * K + 3) / 4, A = Y % 19;
  // D places the spring full moon and R pulls the latest cases back by a day, so OG runs from 21
  // to 49. For 2008, D = 271 % 30 = 1 and R = 0, giving OG = 22, the 22nd of March.
  const int D = (19 * A + M) % 30, R = (D + A / 11) / 29, OG = 21 + D - R;
  // SZ is the first Sunday of March, 2 in 2008. OE is the distance from OG to the next Sunday and
  // lies in 1..7, never 0, so a full moon on a Sunday puts Easter a week later. For 2008, OE = 7 -
  // 20 % 7 = 1.
  const int SZ = 7 - (Y + Y / 4 + S) % 7, OE = 7 - (OG - SZ) % 7;
  // The result lies in 22..56: 22 + 1 = 23 is 23 March 2008, and 56 would be 25 April.
  return OG + OE;
}

// The rules, the fixed days and the calendar names are globals that these tests overwrite.
// TearDown puts them back before the base fixture's own clean-up, so no test depends on the one
// that ran before it.
class HolidaysTest : public CoreTest {
 protected:
  void TearDown() override {
    HolidayRules = 0;
    FixedHolidays.Clear();
    SetCalendarNames(EnglishCalendarNames());
    CoreTest::TearDown();
  }
};
}  // namespace

// The walk carries its own year, month, day and weekday beside the serial and never asks the code
// under test for the next date. An error in DecodeDate and a matching one in EncodeDate therefore
// cannot hide each other.
TEST(DatesTest, SerialsFollowTheCalendarDayByDay) {
  // Walk every day of years 1 to 9999 with month lengths counted here.
  int y = 1, m = 1, d = 1, dow = 2;  // 1 January 1 was a Monday
  // A second leap-year rule, kept apart from DaysInMonth so that it can check it: 1900 gives 28
  // days, 2000 and 2008 give 29.
  const auto len = [](int y, int m) {
    if (m == 2) return (y % 400 == 0 || (y % 4 == 0 && y % 100 != 0)) ? 29 : 28;
    return (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
  };
  // Both ends are included. The checks in the loop are ASSERTs because after one wrong day the
  // following ones, more than three million, would fail as well.
  for (int64_t s = kFirstSerial; s <= kLastSerial; ++s) {
    ASSERT_EQ(DecodeDate(s), (Date{y, m, d})) << s;
    ASSERT_EQ(EncodeDate(y, m, d), s);
    ASSERT_EQ(DayOfWeek(s), dow) << s;
    ASSERT_EQ(DaysInMonth(y, m), len(y, m));
    // Weekdays run from 1 for Sunday to 7 for Saturday, so 7 % 7 + 1 wraps to 1.
    dow = dow % 7 + 1;
    // Past the month's end the day returns to 1 and the month wraps from 12 to 1. The year goes up
    // only when the new month is 1; the order matters because the comparison reads the month just
    // assigned.
    if (++d > len(y, m)) d = 1, m = m % 12 + 1, y += m == 1;
  }
  // The step after 31 December 9999 leaves the year at 10000, so this shows that kLastSerial
  // reaches the end of that year.
  EXPECT_EQ(y, 10000);
  // Serial 0 is 30 December 1899. Dates before it have negative serials, which is why the serials
  // here are signed.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(2007, 1, 1), 39083);
  EXPECT_EQ(DayOfWeek(0), 7);  // a Saturday
}

// Compares EasterDate with EasterMarchDay for each year from 1583, the first full year of the
// Gregorian calendar.
TEST(DatesTest, EasterAgreesWithASecondRuleInEveryYear) {
  for (int y = 1583; y <= 9999; ++y) {
    const int md = EasterMarchDay(y);
    const Date e = EasterDate(y);
    // March day numbers above 31 run on into April: 54 becomes 54 - 31 = 23 April, the date for
    // 2000.
    ASSERT_EQ(e, (Date{y, md > 31 ? 4 : 3, md > 31 ? md - 31 : md})) << y;
    ASSERT_EQ(DayOfWeek(EasterSunday(y)), 1) << y;
    // Bounds that hold whichever rule is used: not before 22 March and not after 25 April. The
    // conditional reads as "in March, at least 22; otherwise April and at most 25".
    ASSERT_TRUE(e.Month == 3 ? e.Day >= 22 : e.Month == 4 && e.Day <= 25) << y;
  }
}

TEST(DatesTest, KnownEasterDates) {
  // Fixed dates catch a mistake that both rules might share. They include the two ends of the
  // tested years, 1583 and 9999.
  const std::map<int, Date> known = {
      {2000, {2000, 4, 23}}, {2008, {2008, 3, 23}}, {2011, {2011, 4, 24}},
      {1818, {1818, 3, 22}}, {2285, {2285, 3, 22}},  // the earliest date
      {1943, {1943, 4, 25}}, {2038, {2038, 4, 25}},  // the latest
      {1583, {1583, 4, 10}}, {9999, {9999, 3, 28}}};
  for (const auto& [y, e] : known) EXPECT_EQ(EasterDate(y), e) << y;
}

// Sets one rule bit at a time and scans the whole year. A rule that marks a second day fails just
// as one that marks the wrong day does.
TEST_F(HolidaysTest, EachMoveableFeastFallsOnItsDayAlone) {
  struct CliCase {
    int bit;
    int year;
    Date day;
  };
  // Bits 0 to 5 move with Easter by -2, 0, 1, 39, 49 and 50 days. With Easter on 23 March 2008,
  // bit 3 falls on 1 May and bit 4 on 11 May. Bits 6 and 7 are the last Mondays of May and August.
  // Bit 8 is 30 April, or the 29th when the 30th is a Sunday, as in 2006.
  const CliCase cases[] = {
      {0, 2008, {2008, 3, 21}}, {1, 2008, {2008, 3, 23}}, {2, 2008, {2008, 3, 24}}, {3, 2008, {2008, 5, 1}},
      {4, 2008, {2008, 5, 11}}, {5, 2008, {2008, 5, 12}}, {0, 2000, {2000, 4, 21}}, {5, 2000, {2000, 6, 12}},
      {3, 2011, {2011, 6, 2}},  {4, 1943, {1943, 6, 13}}, {2, 1818, {1818, 3, 23}}, {0, 2285, {2285, 3, 20}},
      {6, 2007, {2007, 5, 28}}, {7, 2007, {2007, 8, 27}}, {6, 2010, {2010, 5, 31}}, {8, 2007, {2007, 4, 30}},
      {8, 2006, {2006, 4, 29}}, {8, 2005, {2005, 4, 30}},
  };
  for (const CliCase& c : cases) {
    std::vector<Date> found;
    for (int64_t s = EncodeDate(c.year, 1, 1); s <= EncodeDate(c.year, 12, 31); ++s)
      if (IsHoliday(s, static_cast<uint16_t>(1u << c.bit), DayOfYearList{})) found.push_back(DecodeDate(s));
    // Must be an ASSERT: with nothing found, reading found[0] below would be undefined.
    ASSERT_EQ(found.size(), 1u) << "bit " << c.bit << " in " << c.year;
    EXPECT_EQ(found[0], c.day) << "bit " << c.bit;
  }
}

TEST_F(HolidaysTest, QueensDayAroundASunday) {
  const uint16_t nl = PresetNetherlands.Rules;
  // Without this bit the negative checks below would pass for the wrong reason.
  ASSERT_TRUE(nl & hrQueensDay);
  DayOfYearList none;
  // 2006: 30 April is a Sunday, the Saturday before is the holiday.
  EXPECT_FALSE(IsHoliday(EncodeDate(2006, 4, 30), nl, none));
  EXPECT_TRUE(IsHoliday(EncodeDate(2006, 4, 29), nl, none));
  EXPECT_TRUE(IsHoliday(EncodeDate(2007, 4, 30), nl, none));
  EXPECT_FALSE(IsHoliday(EncodeDate(2007, 4, 29), nl, none));
  // A Monday 24 May is no bank holiday: the day must be above 24.
  EXPECT_EQ(DayOfWeek(EncodeDate(2010, 5, 24)), 2);
  EXPECT_FALSE(IsHoliday(EncodeDate(2010, 5, 24), hrSpringBank, none));
  // A fixed April day is a holiday with or without the rule.
  DayOfYearList april;
  // Day first, then month, as in all DayOfYear values here.
  april.Add({30, 4});
  // 30 April 2006 is a Sunday, a day the rule itself skips in favour of the 29th. The fixed list
  // is a separate reason for a holiday, so the rule must not take the day away.
  EXPECT_TRUE(IsHoliday(EncodeDate(2006, 4, 30), 0, april));
  EXPECT_TRUE(IsHoliday(EncodeDate(2006, 4, 30), hrQueensDay, april));
  // The global setting is the one the calendars ask.
  HolidayRules = hrAscension;
  // The overload with one argument reads HolidayRules. Ascension was on 1 May in 2008 but on 21
  // May in 2009, so the same calendar day gives different answers.
  EXPECT_TRUE(IsHoliday(EncodeDate(2008, 5, 1)));
  EXPECT_FALSE(IsHoliday(EncodeDate(2009, 5, 1)));
}

TEST_F(HolidaysTest, Presets) {
  // Key packs a day as month * 100 + day, so 14 July is 714 and 26 December is 1226. Comparing
  // keys also checks that the days stand in calendar order.
  const auto days = [](const HolidayPreset& p) {
    std::vector<int> k;
    for (const DayOfYear& d : p.Days) k.push_back(d.Key());
    return k;
  };
  // 62 is bits 1 to 5, that is 2 + 4 + 8 + 16 + 32. The Alsace value adds bit 0 for 63, and the
  // Netherlands value adds bit 8 instead for 62 + 256 = 318.
  EXPECT_EQ(PresetFrance.Rules, 62);
  EXPECT_EQ(days(PresetFrance), (std::vector<int>{101, 501, 508, 714, 815, 1101, 1111, 1225}));
  EXPECT_EQ(PresetAlsace.Rules, 63);
  EXPECT_EQ(days(PresetAlsace), (std::vector<int>{101, 501, 508, 714, 815, 1101, 1111, 1225, 1226}));
  EXPECT_EQ(PresetNetherlands.Rules, 318);
  EXPECT_EQ(days(PresetNetherlands), (std::vector<int>{101, 505, 1225, 1226}));
  EXPECT_EQ(PresetNone.Rules, 0);
  EXPECT_TRUE(PresetNone.Days.empty());
}

namespace {
// A settings file whose holiday part is the given bytes.
std::vector<uint8_t> FileWithHolidayPart(const std::vector<uint8_t>& part) {
  // With no rules and no fixed days the holiday part is at its shortest: two bytes of rules and
  // four of count. That fixed length is what lets the code below cut exactly 6 bytes. Callers lose
  // their current holiday settings here, so they must set the globals after this call.
  HolidayRules = 0;
  FixedHolidays.Clear();
  std::vector<uint8_t> b = SettingsFileBytes();
  b.resize(b.size() - 6);
  b.insert(b.end(), part.begin(), part.end());
  return b;
}
}  // namespace

TEST_F(HolidaysTest, HolidayPartReadAndWrittenByteForByte) {
  // Rules 0x013E (bits 1-5 and 8), then 3 records: 1/1, 5/5, 26/12.
  const std::vector<uint8_t> part = {0x3E, 0x01, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                     5,    0,    0, 0, 5, 0, 0, 0, 26, 0, 0, 0, 12, 0, 0, 0};
  const std::vector<uint8_t> file = FileWithHolidayPart(part);
  // The part has 2 + 4 + 3 * 8 = 30 bytes, so the file comes to 330 + 240 + 30 = 600.
  ASSERT_EQ(file.size(), 330u + 48 * 5 + part.size());
  ASSERT_TRUE(ParseSettingsFile(file));
  EXPECT_EQ(HolidayRules, 318);
  ASSERT_EQ(FixedHolidays.Count(), 3u);
  // The bytes 26 then 12 read as 26 December, which proves that the day is stored before the
  // month.
  EXPECT_EQ(FixedHolidays[2], (DayOfYear{26, 12}));
  // Writing what was just read must give the same bytes, so loading and saving a file unchanged
  // alters nothing in it.
  EXPECT_EQ(SettingsFileBytes(), file);
  // The dialog's setting goes out in the same layout.
  HolidayRules = PresetFrance.Rules;
  FixedHolidays.Clear();
  FixedHolidays.Add({14, 7});
  const std::vector<uint8_t> out = SettingsFileBytes();
  // One record makes a part of 2 + 4 + 8 = 14 bytes at the end of the file: rules 62, count 1, day
  // 14, month 7.
  EXPECT_EQ(std::vector<uint8_t>(out.end() - 14, out.end()),
            (std::vector<uint8_t>{62, 0, 1, 0, 0, 0, 14, 0, 0, 0, 7, 0, 0, 0}));
}

TEST_F(HolidaysTest, PresetsInTheSettingsFile) {
  // The file's last bytes, written out here: rules, count, then day and month per record.
  struct CliCase {
    const HolidayPreset* preset;
    std::vector<uint8_t> tail;
  };
  // Appends each value as four bytes, lowest first, so 25 becomes 25, 0, 0, 0. The cast to
  // unsigned keeps the shift well defined. The rules go in as the ready-made two-byte head because
  // they are 16 bits wide, not 32.
  const auto le = [](std::vector<uint8_t> head, std::vector<int> values) {
    for (int v : values)
      for (int i = 0; i < 4; ++i) head.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return head;
  };
  // The first value of each list is the record count, followed by day and month pairs. The French
  // tail is 2 + 4 * 17 = 70 bytes for its eight days.
  const CliCase cases[] = {
      {&PresetFrance, le({62, 0}, {8, 1, 1, 1, 5, 8, 5, 14, 7, 15, 8, 1, 11, 11, 11, 25, 12})},
      {&PresetAlsace, le({63, 0}, {9, 1, 1, 1, 5, 8, 5, 14, 7, 15, 8, 1, 11, 11, 11, 25, 12, 26, 12})},
      {&PresetNetherlands, le({0x3E, 0x01}, {4, 1, 1, 5, 5, 25, 12, 26, 12})},
      {&PresetNone, le({0, 0}, {0})},
  };
  for (const CliCase& c : cases) {
    HolidayRules = c.preset->Rules;
    FixedHolidays.Clear();
    for (const DayOfYear& d : c.preset->Days) FixedHolidays.Add(d);
    const std::vector<uint8_t> file = SettingsFileBytes();
    // Guards the subtraction from end() below, which must not reach before the start of the file.
    ASSERT_GE(file.size(), c.tail.size());
    EXPECT_EQ(std::vector<uint8_t>(file.end() - static_cast<std::ptrdiff_t>(c.tail.size()), file.end()), c.tail);
    // Wiped before the file is parsed, so the values compared afterwards can only have come from
    // its bytes.
    HolidayRules = 0;
    FixedHolidays.Clear();
    ASSERT_TRUE(ParseSettingsFile(file));
    EXPECT_EQ(HolidayRules, c.preset->Rules);
    EXPECT_EQ(FixedHolidays.Items(), c.preset->Days);
  }
}

TEST_F(HolidaysTest, DamagedHolidayPartRefusesTheFileAndKeepsTheSetting) {
  // One record of 8 bytes: the day at offset 0 and the month at offset 4.
  const auto rec = [](int32_t d, int32_t m) {
    std::vector<uint8_t> b(8);
    PutInt32(&b[0], d);
    PutInt32(&b[4], m);
    return b;
  };
  // Builds a holiday part whose count normally matches its records. A count passed in overrides
  // that, so a part can claim two records and carry only one.
  const auto part = [&](uint16_t rules, std::vector<std::vector<uint8_t>> recs, std::optional<int32_t> count = {}) {
    std::vector<uint8_t> b = {static_cast<uint8_t>(rules), static_cast<uint8_t>(rules >> 8), 0, 0, 0, 0};
    PutInt32(&b[2], count.value_or(static_cast<int32_t>(recs.size())));
    for (auto& r : recs) b.insert(b.end(), r.begin(), r.end());
    return b;
  };
  // 0x0200 is bit 9, one above the highest rule, bit 8. The last entry ends after one of the two
  // rule bytes.
  const std::vector<std::vector<uint8_t>> damaged = {
      part(0x0200, {}),                        // a rule no box sets
      part(0, {rec(1, 1)}, 2),                 // shorter than its count
      {0x3E},                                  // cut in the rules
  };
  for (size_t i = 0; i < damaged.size(); ++i) {
    const std::vector<uint8_t> file = FileWithHolidayPart(damaged[i]);
    // Set only after FileWithHolidayPart, which clears both globals. The values differ from those
    // in the damaged files, so a half-finished load would show.
    HolidayRules = 62;
    FixedHolidays.Clear();
    FixedHolidays.Add({14, 7});
    // A refused file must change nothing: the rules and the list are checked to be as they were
    // before the call, not emptied or partly filled.
    EXPECT_FALSE(ParseSettingsFile(file)) << i;
    EXPECT_EQ(HolidayRules, 62) << i;
    ASSERT_EQ(FixedHolidays.Count(), 1u) << i;
    EXPECT_EQ(FixedHolidays[0], (DayOfYear{14, 7})) << i;
  }
  // What the presets give is accepted.
  const std::vector<uint8_t> file = FileWithHolidayPart(part(63, {rec(1, 1), rec(28, 2), rec(31, 12)}));
  EXPECT_TRUE(ParseSettingsFile(file));
}

// A count of 0 or less loads no day; a day no year has is dropped, the rest sorted; the other
// settings are kept.
TEST_F(HolidaysTest, FixedDaysReadAsTheirPartSays) {
  // The count is passed separately from the records, so it can be negative or disagree with what
  // follows.
  const auto part = [](uint16_t rules, int32_t count, std::vector<DayOfYear> recs) {
    std::vector<uint8_t> b = {static_cast<uint8_t>(rules), static_cast<uint8_t>(rules >> 8), 0, 0, 0, 0};
    PutInt32(&b[2], count);
    for (const DayOfYear& d : recs) {
      // Grows by one record, then fills its last 8 bytes: the day in the first four and the month
      // in the other four.
      b.resize(b.size() + 8);
      PutInt32(&b[b.size() - 8], d.Day);
      PutInt32(&b[b.size() - 4], d.Month);
    }
    return b;
  };
  // The true number of records, for the case in which count and content agree.
  const auto n = [](std::vector<DayOfYear> r) { return static_cast<int32_t>(r.size()); };
  // The stored bytes beside the list expected after loading. In the case with six records only 14
  // July and 1 May are real days, and they come out sorted as 1 May, 14 July. A negative count
  // loads nothing even when a record follows it.
  const struct {
    const char* what;
    std::vector<uint8_t> stored;
    std::vector<DayOfYear> read;
  } cases[] = {
      {"count -5, nothing after it", part(hrEaster, -5, {}), {}},
      {"count -1 before a record", part(hrEaster, -1, {{1, 1}}), {}},
      {"count INT32_MIN", part(hrEaster, INT32_MIN, {}), {}},
      {"out of order", part(hrEaster, 2, {{25, 12}, {1, 1}}), {{1, 1}, {25, 12}}},
      {"twice", part(hrEaster, 2, {{25, 12}, {25, 12}}), {{25, 12}}},
      {"31 April, day 0, month 13 and month 0 among real days",
       part(hrEaster, 6, {{31, 4}, {14, 7}, {0, 1}, {1, 13}, {1, 0}, {1, 5}}), {{1, 5}, {14, 7}}},
      {"29 February is a day of leap years", part(hrEaster, n({{29, 2}, {1, 1}}), {{29, 2}, {1, 1}}),
       {{1, 1}, {29, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the default settings, then changes a few that have nothing to do with
    // holidays.
    ResetSettings();
    GlobalSettings.UnitSystem = 1;
    GlobalSettings.LabelAngle = 45;
    LineSets.Append({"Mine", 0x00123456, 20, 0, 10, 0, 0});
    std::vector<uint8_t> file = FileWithHolidayPart(c.stored);
    // Puts the defaults back between writing and reading. Without it the checks on UnitSystem,
    // LabelAngle and the line set would pass even if the file had not been applied.
    ResetSettings();
    ASSERT_TRUE(ParseSettingsFile(file));
    EXPECT_EQ(GlobalSettings.UnitSystem, 1);
    EXPECT_EQ(GlobalSettings.LabelAngle, 45);
    // Five line sets exist after a reset, so the added one is the sixth, at index 5.
    ASSERT_EQ(LineSets.Count(), 6u);
    EXPECT_EQ(LineSets[5].Name, "Mine");
    EXPECT_EQ(HolidayRules, hrEaster);
    EXPECT_EQ(FixedHolidays.Items(), c.read);
  }
}

// The drawings: recorded with fixed text metrics at the frame origin.
namespace {
// A recorded drawing sorted into what the tests ask about. The vectors keep drawing order, and
// titles and titleRects run in parallel: entry i of both belongs to the same title.
struct Drawing {
  Metafile mf;
  std::vector<SeenLine> lines;
  struct TextSeen {
    int32_t x, y;
    std::string s;
    Font font;
  };
  std::vector<TextSeen> texts;   // TextOut, with the font in force
  std::vector<TextSeen> titles;  // TextRectCentred at its rectangle's left and top
  std::vector<Rect> titleRects;
};

// Draws into a metafile and then reads the records back. A negative h means that y grows upwards,
// so positions further down the page have smaller y values.
Drawing DrawOn(const Design& d, int32_t w, int32_t h, const LineSet& ls = BuiltInLineSets[0], Point origin = {}) {
  Drawing out;
  FixedTextMeasurer m;
  RecordingCanvas c(out.mf, m);
  c.SetOrigin(origin.x, origin.y);
  d.Draw(c, w, h, ls, dmOutput);
  out.lines = LinesOf(out.mf);
  Font f;
  for (const MetafileRecord& r : out.mf.Records) {
    // A text record carries no font of its own; the last SetFont before it applies. The font is
    // therefore tracked while going through the records in order and copied into each text.
    if (r.op == RecordOp::SetFont) f = {r.text, r.args[0], static_cast<uint8_t>(r.args[1]), static_cast<Color>(r.args[2]), 0};
    if (r.op == RecordOp::TextOut) out.texts.push_back({r.args[0], r.args[1], r.text, f});
    if (r.op == RecordOp::TextRectCentred) {
      out.titles.push_back({r.args[0], r.args[1], r.text, f});
      out.titleRects.push_back({r.args[0], r.args[1], r.args[2], r.args[3]});
    }
  }
  return out;
}

// Keeps only the strings, so that a whole row of titles can be compared in one check.
std::vector<std::string> Strings(const std::vector<Drawing::TextSeen>& t) {
  std::vector<std::string> s;
  for (const auto& x : t) s.push_back(x.s);
  return s;
}

// firstMonth counts from 0, so 10 is November. Create runs first because it sets the start to the
// current month; the arguments then replace that, and the test no longer depends on the day it
// runs.
std::unique_ptr<MonthlyCalendarPaper> MonthCal(int firstMonth, int year, int rows = 1, int cols = 3) {
  auto d = std::make_unique<MonthlyCalendarPaper>();
  d->Create();
  d->FirstMonth = firstMonth;
  d->FirstYear = year;
  d->MonthRows = rows;
  d->MonthCols = cols;
  return d;
}

// Rows ruled across a block: horizontal lines from x to xr below the title.
std::vector<int32_t> RowLines(const Drawing& dr, int32_t x, int32_t xr, int32_t y1) {
  // Only lines with exactly these two ends count, so the rows of other blocks and the vertical
  // lines drop out. As h is negative, "below the title" means y less than y1.
  std::vector<int32_t> ys;
  for (const SeenLine& l : dr.lines)
    if (l.a.x == x && l.b.x == xr && l.a.y == l.b.y && l.a.y < y1) ys.push_back(l.a.y);
  return ys;
}
}  // namespace

// Shares the clean-up of HolidaysTest, since the drawings read the same global rules, fixed days
// and names.
class CalendarsDrawTest : public HolidaysTest {};

TEST_F(CalendarsDrawTest, MonthCalendarDefaults) {
  MonthlyCalendarPaper d;
  d.Create();
  EXPECT_EQ(d.Kind, 42);
  EXPECT_EQ(d.FrameClassName, "TFrMonthCal");
  EXPECT_EQ(d.DesignName, "Monthly calendar");
  EXPECT_EQ(d.Orientation, 1);
  EXPECT_EQ(d.SheetWidth, 28.7L);  // the landscape fallback sheet
  EXPECT_EQ(d.AreaLeft, 1.0L);
  EXPECT_EQ(d.AreaRight, 27.7L);
  EXPECT_EQ(d.LineStyles, GlobalSettings.SingleLineSet);
  EXPECT_EQ(d.MonthRows, 1);
  EXPECT_EQ(d.MonthCols, 3);
  EXPECT_EQ(d.FontSize, 3);
  EXPECT_EQ(d.DayNameStyle, 1);
  EXPECT_EQ(d.HighlightColor, 255u);
  EXPECT_FALSE(d.MarkSaturdays);
  EXPECT_TRUE(d.MarkSundays);
  EXPECT_TRUE(d.MarkHolidays);
  EXPECT_EQ(d.HighlightStyle, 0);
  const Date today = DecodeDate(Today());
  // Date counts months from 1 and FirstMonth from 0.
  EXPECT_EQ(d.FirstMonth, today.Month - 1);
  EXPECT_EQ(d.FirstYear, today.Year);
  EXPECT_TRUE(d.ValuesInRange());
}

TEST_F(CalendarsDrawTest, MonthBlocksAndTheirRows) {
  // November 2007 onwards, 1 x 3 blocks on an area of 270 x 180 mm.
  auto dp = MonthCal(10, 2007);
  MonthlyCalendarPaper& d = *dp;
  const int32_t w = 27000, h = -18000;
  const Drawing dr = DrawOn(d, w, h);
  ASSERT_EQ(Strings(dr.titles), (std::vector<std::string>{"November 2007", "December 2007", "January 2008"}));
  // A block is 1.3 units of title and 31 rows, 32.3 units in all. Here gx = 771.43, u = -557.28
  // and bw = 25457.14 / 3 = 8485.71. All months keep room for 31 rows, so rows line up across
  // blocks even when a month is shorter.
  const long double gx = w / 35.0L, u = h / 32.3L, bw = (w - 2 * gx) / 3;
  for (int c = 0; c < 3; ++c) {
    // The right edge is computed from the rounded left edge. For the second block x = 9257 and xr
    // = 9257 + 8485.71, rounded to 17743. Rounding the pieces in another order could be off by
    // one.
    const int32_t x = static_cast<int32_t>(std::lrint((bw + gx) * c)), xr = static_cast<int32_t>(std::lrint(x + bw));
    const int32_t y1 = static_cast<int32_t>(std::lrint(1.3L * u));
    EXPECT_EQ(dr.titleRects[c], (Rect{x, 0, xr, y1})) << c;
    EXPECT_EQ(dr.titles[c].font.height, std::lrint(8 * u / 10));
    EXPECT_EQ(dr.titles[c].font.style, fsBold);
    const std::vector<int32_t> rows = RowLines(dr, x, xr, y1);
    const int days = c == 0 ? 30 : 31;
    // One line for each day, 30 for November and 31 for the other two. The ASSERT also protects
    // the indexing that follows.
    ASSERT_EQ(rows.size(), static_cast<size_t>(days)) << c;
    // Each row is rounded from its own multiple of u and then moved by y1, so rounding errors do
    // not add up down the block.
    for (int i = 1; i <= days; ++i) EXPECT_EQ(rows[i - 1], std::lrint(i * u) + y1) << i;
  }
  // Day font, columns: name at x + u/4, number after the widest name.
  const int32_t dayHeight = static_cast<int32_t>(std::lrint(0.8L * u * 8 / 10));
  // u is negative, so the minus sign makes this indent positive: 557.28 / 4 rounds to 139.
  const int32_t q = static_cast<int32_t>(std::lrint(-u / 4));
  FixedTextMeasurer m;
  // Measured in the day font, since text widths depend on it.
  const int32_t nw = m.Extent({"Arial", dayHeight, 0, 0, 0}, "Mon").cx;
  ASSERT_EQ(dr.texts[0].s, "Thu");  // 1 November 2007
  EXPECT_EQ(dr.texts[0].x, q);
  EXPECT_EQ(dr.texts[0].font.height, dayHeight);
  // Each day draws two texts, its name and then its number, so day i, counted from 0, is at 2 * i
  // and 2 * i + 1.
  EXPECT_EQ(dr.texts[1].s, "1");
  EXPECT_EQ(dr.texts[1].x, q + nw + q);
  // Centred in the first row between y1 and its line.
  const int32_t y1 = static_cast<int32_t>(std::lrint(1.3L * u)), yb = static_cast<int32_t>(std::lrint(u)) + y1;
  const int32_t cy = m.Extent({"Arial", dayHeight, 0, 0, 0}, "Thu").cy;
  // y1 - yb is the row's height, here -724 + 1281 = 557. Half of what the text leaves free is
  // taken off the top edge.
  EXPECT_EQ(dr.texts[0].y, y1 - (y1 - yb - cy) / 2);
  // Separator after the numbers, borders on both sides, from y1 to the last row.
  const int32_t xs = m.Extent({"Arial", dayHeight, 0, 0, 0}, "30").cx + nw + static_cast<int32_t>(std::lrint(-3 * u / 4));
  // November has 30 rows, so the vertical lines stop at its last row, -16718 - 724 = -17442, and
  // not at the foot of the block.
  const int32_t last = static_cast<int32_t>(std::lrint(30 * u)) + y1;
  // Compares both end points in the order drawn, so a line drawn from the bottom up would not
  // match.
  const auto has = [&](int32_t x) {
    return std::any_of(dr.lines.begin(), dr.lines.end(),
                       [&](const SeenLine& l) { return l.a == Point{x, y1} && l.b == Point{x, last}; });
  };
  EXPECT_TRUE(has(xs));
  EXPECT_TRUE(has(0));
  EXPECT_TRUE(has(static_cast<int32_t>(std::lrint(bw))));
  // Lines use the medium pen of the line set.
  for (const SeenLine& l : dr.lines) EXPECT_EQ(l.pen.width, BuiltInLineSets[0].MediumWidth);
}

TEST_F(CalendarsDrawTest, FebruaryRowsAndMonthsStartingOnEachWeekday) {
  struct CliCase {
    int month, year, days;
    const char* first;
  };
  // Months count from 0, so 1 is February. 2000 has 29 days and 1900 has 28, the two sides of the
  // century rule; the first day falls on each weekday at least once.
  const CliCase cases[] = {{1, 2008, 29, "Fri"}, {1, 2007, 28, "Thu"}, {1, 2000, 29, "Tue"}, {1, 1900, 28, "Thu"},
                         {3, 2007, 30, "Sun"}, {0, 2007, 31, "Mon"}, {4, 2007, 31, "Tue"}, {7, 2007, 31, "Wed"},
                         {5, 2007, 30, "Fri"}, {8, 2007, 30, "Sat"}};
  const char* const week[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (const CliCase& c : cases) {
    auto dp = MonthCal(c.month, c.year, 1, 1);
    MonthlyCalendarPaper& d = *dp;
    const Drawing dr = DrawOn(d, 20000, -18000);
    ASSERT_EQ(dr.texts.size(), static_cast<size_t>(2 * c.days)) << c.month << " " << c.year;
    // Finds the weekday from the text drawn first, and the loop below then expects the names to
    // follow in turn. An unknown name gives 7, which wraps to Sunday; the check against c.first
    // reports it.
    const int start = static_cast<int>(std::find_if(week, week + 7, [&](const char* s) { return dr.texts[0].s == s; }) - week);
    EXPECT_EQ(dr.texts[0].s, c.first);
    for (int i = 0; i < c.days; ++i) {
      EXPECT_EQ(dr.texts[2 * i].s, week[(start + i) % 7]);
      EXPECT_EQ(dr.texts[2 * i + 1].s, std::to_string(i + 1));
    }
  }
}

TEST_F(CalendarsDrawTest, NamesOfTheUsersLocale) {
  // Starts from the English names so that the entries not replaced below still hold something.
  CalendarNames de = EnglishCalendarNames();
  de.LongMonths[2] = "März";
  de.ShortMonths[2] = "Mär";
  de.ShortMonths[3] = "Apr";
  de.ShortDays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  de.LongDays = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  de.Initials = {"S", "M", "D", "M", "D", "F", "S"};
  // Sets the names for the whole program; TearDown restores the English ones.
  SetCalendarNames(de);
  struct CliCase {
    int style;
    const char* first;  // Saturday 1 March 2008
  } cases[] = {{0, "S"}, {1, "Sa"}, {2, "Samstag"}};
  for (const CliCase& c : cases) {
    auto dp = MonthCal(2, 2008, 1, 1);
    dp->DayNameStyle = c.style;
    const Drawing dr = DrawOn(*dp, 20000, -18000);
    EXPECT_EQ(dr.titles[0].s, "März 2008");
    EXPECT_EQ(dr.texts[0].s, c.first) << c.style;
    // Texts alternate name and number, so index 2 is the name of the second day, Sunday 2 March.
    // Styles 0, 1 and 2 take the initial, the short name and the long name.
    EXPECT_EQ(dr.texts[2].s, c.style == 0 ? "S" : c.style == 1 ? "So" : "Sonntag");
  }
  // The week from 30 March ends on 5 April, so the title joins the short names of both months.
  EXPECT_EQ(WeekTitle(EncodeDate(2008, 3, 30)), "Mär/Apr 08");
}

TEST_F(CalendarsDrawTest, HighlightingOfDays) {
  // December 2007: Sunday the 2nd, Saturday the 1st, Tuesday the 25th.
  auto dp = MonthCal(11, 2007, 1, 1);
  MonthlyCalendarPaper& d = *dp;
  d.HighlightColor = 0x00123456;
  d.HighlightStyle = fsBold | fsItalic;
  FixedHolidays.Add({25, 12});
  FixedHolidays.Add({2, 12});  // a Sunday that is a holiday too
  // Returns the font of the first text equal to the number. If the number was not drawn, the
  // default font comes back.
  const auto fontOf = [](const Drawing& dr, const std::string& number) {
    for (const auto& t : dr.texts)
      if (t.s == number) return t.font;
    return Font{};
  };
  struct CliCase {
    bool sat, sun, hol;
    std::map<std::string, bool> marked;
  };
  // The 2nd is both a Sunday and a fixed holiday. It is marked when either of those switches is
  // on, and plain when only Saturdays are. In the third case the 9th, an ordinary Sunday, stays
  // plain because Sundays are off.
  const CliCase cases[] = {
      {false, true, true, {{"1", false}, {"2", true}, {"3", false}, {"25", true}, {"9", true}}},
      {true, false, false, {{"1", true}, {"2", false}, {"8", true}, {"25", false}}},
      {false, false, true, {{"2", true}, {"9", false}, {"25", true}}},
      {false, false, false, {{"1", false}, {"2", false}, {"25", false}}},
  };
  for (const CliCase& c : cases) {
    d.MarkSaturdays = c.sat, d.MarkSundays = c.sun, d.MarkHolidays = c.hol;
    const Drawing dr = DrawOn(d, 20000, -18000);
    for (const auto& [n, on] : c.marked) {
      const Font f = fontOf(dr, n);
      // Days without a mark must be black and plain, which also shows that the highlight font is
      // not left in force for the next day.
      EXPECT_EQ(f.color, on ? 0x00123456u : 0u) << n;
      EXPECT_EQ(f.style, on ? fsBold | fsItalic : 0) << n;
    }
  }
  // The 2nd is drawn once, name and number.
  const std::vector<std::string> texts = Strings(DrawOn(d, 20000, -18000).texts);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "2"), 1);
}

TEST_F(CalendarsDrawTest, TwelveMonthsOnAPage) {
  auto dp = MonthCal(0, 2008, 3, 4);
  MonthlyCalendarPaper& d = *dp;
  const int32_t w = 27000, h = -18000;
  const Drawing dr = DrawOn(d, w, h);
  ASSERT_EQ(dr.titles.size(), 12u);
  // Blocks fill a row from left to right before the next one starts. With four columns from
  // January, index 4 is May and index 11 December.
  EXPECT_EQ(dr.titles[11].s, "December 2008");
  EXPECT_EQ(dr.titles[4].s, "May 2008");
  // The two gaps between rows are taken off before the height is shared out: gy = 360, u = -17280
  // / 96.9 = -178.33 and bh = -5760. The row tops are at 0, -6120 and -12240, and the last block
  // ends at -18000.
  const long double gy = 18000 / 50.0L, u = (2 * gy + h) / (3 * 32.3L), bh = 32.3L * u;
  for (int r = 0; r < 3; ++r) EXPECT_EQ(dr.titleRects[4 * r].top, std::lrint((bh - gy) * r));
  // The blocks and the two gaps fill the height.
  EXPECT_NEAR(3 * bh - 2 * gy, h, 1e-9);
  EXPECT_NEAR(2 * gy, -h * 2 / 50.0L, 1e-9);
}

TEST_F(CalendarsDrawTest, SeparatorLeftOutWhenItReachesTheBorder) {
  auto dp = MonthCal(0, 2008, 1, 6);
  MonthlyCalendarPaper& d = *dp;
  d.DayNameStyle = 2;
  d.FontSize = 5;
  const int32_t w = 6000, h = -18000;
  const Drawing dr = DrawOn(d, w, h);
  // Six blocks on this narrow area are only (6000 - 857.14) / 6 = 857.14 wide, too little for long
  // day names in the larger font with the numbers and a separator after them.
  const long double gx = w / 35.0L, bw = (w - 5 * gx) / 6;
  const int32_t xr = static_cast<int32_t>(std::lrint(bw));
  // Only the two borders run down the first block.
  int verticals = 0;
  for (const SeenLine& l : dr.lines)
    if (l.a.x == l.b.x && l.a.x >= 0 && l.a.x <= xr) ++verticals;
  EXPECT_EQ(verticals, 2);
  // The opposite case: initials, the smallest font and blocks about 8571 wide leave room, so the
  // separator makes three vertical lines with the two borders.
  d.DayNameStyle = 0;
  d.FontSize = 1;
  const Drawing wide = DrawOn(d, 60000, h);
  verticals = 0;
  const int32_t xr2 = static_cast<int32_t>(std::lrint((60000 - 5 * 60000 / 35.0L) / 6));
  for (const SeenLine& l : wide.lines)
    if (l.a.x == l.b.x && l.a.x >= 0 && l.a.x <= xr2) ++verticals;
  EXPECT_EQ(verticals, 3);
}

TEST_F(CalendarsDrawTest, DrawingAtTheFrameOrigin) {
  auto dp = MonthCal(0, 2008, 1, 1);
  MonthlyCalendarPaper& d = *dp;
  const Drawing dr = DrawOn(d, 20000, -18000, BuiltInLineSets[0], {1000, -500});
  // The first title starts at (0, 0), so its recorded corner shows the shift alone: the origin's
  // 1000 gives -1000 across, and its -500 gives -500 down.
  EXPECT_EQ(dr.titleRects[0].left, -1000);
  EXPECT_EQ(dr.titleRects[0].top, -500);
}

namespace {
// What a design writes after its base part.
std::vector<uint8_t> OwnBytes(const Design& d) {
  // The qualified call runs Design's own version, not the override, and so yields the length of
  // the common part. Cutting that many bytes off the front works because a calendar writes the
  // common part first.
  StreamWriter base, w;
  d.Design::SaveToStream(base);
  d.SaveToStream(w);
  return {w.Bytes.begin() + static_cast<std::ptrdiff_t>(base.Bytes.size()), w.Bytes.end()};
}

// The design read back from its stream, which it writes again bit for bit.
template <class D>
std::unique_ptr<D> ReadBack(const Design& d) {
  // Saves, loads and saves again. Nothing may be left unread, and the second stream must equal the
  // first, so each stored field survives both directions.
  StreamWriter w;
  d.SaveToStream(w);
  StreamReader r(w.Bytes);
  auto back = std::make_unique<D>();
  back->CreateFromStream(r);
  EXPECT_EQ(r.Left(), 0u);
  StreamWriter again;
  back->SaveToStream(again);
  EXPECT_EQ(again.Bytes, w.Bytes);
  // Drawn at the size a new calendar of its kind has, not the smallest.
  D fresh;
  // Assign copies the font size but the stream does not hold it. The copy is therefore set to the
  // default size before the two drawings are compared.
  fresh.Assign(d);
  fresh.FontSize = CalendarPaper::kDefaultFontSize;
  EXPECT_EQ(DrawOn(*back, 20000, -18000).mf.ToJson(), DrawOn(fresh, 20000, -18000).mf.ToJson());
  return back;
}
}  // namespace

TEST_F(CalendarsDrawTest, MonthStreamByteForByte) {
  auto dp = MonthCal(10, 2007, 2, 4);
  MonthlyCalendarPaper& d = *dp;
  d.HighlightColor = 0x00A0B0C0;
  d.DayNameStyle = 2;
  d.MarkSaturdays = true;
  d.MarkSundays = false;
  d.MarkHolidays = true;
  d.HighlightStyle = fsItalic;
  d.FontSize = 4;
  const std::vector<uint8_t> own = OwnBytes(d);
  // Six 4-byte numbers, lowest byte first: rows, columns, first month, year (0xD7, 0x07 is 2007),
  // colour and day name style. Then come four single bytes: Saturdays, Sundays, holidays and
  // highlight style. The font size of 4 does not appear.
  EXPECT_EQ(own, (std::vector<uint8_t>{2, 0, 0, 0, 4, 0, 0, 0, 10, 0, 0, 0, 0xD7, 0x07, 0, 0, 0xC0, 0xB0, 0xA0, 0,
                                        2, 0, 0, 0, 1, 0, 1, 2}));
  const auto back = ReadBack<MonthlyCalendarPaper>(d);
  EXPECT_EQ(back->FontSize, CalendarPaper::kDefaultFontSize);  // not stored: the kind's default
  EXPECT_EQ(back->MonthRows, 2);
  EXPECT_EQ(back->FirstYear, 2007);
  EXPECT_EQ(back->HighlightColor, 0x00A0B0C0u);
  EXPECT_EQ(back->HighlightStyle, fsItalic);
  EXPECT_TRUE(back->ValuesInRange());
  MonthlyCalendarPaper copy;
  // Unlike a trip through the stream, a copy in memory keeps the font size.
  copy.Assign(d);
  EXPECT_EQ(copy.FontSize, 4);
  EXPECT_EQ(copy.FirstMonth, 10);
}

TEST_F(CalendarsDrawTest, MonthValuesOutOfRange) {
  // Each entry breaks one limit or several at once. The ranges are 1..4 rows, 1..6 columns, months
  // 0..11, years 1..9997, font sizes 1..5 and colours up to 0x00FFFFFF. The extreme integers are
  // there because sums or products of such values could overflow.
  const std::vector<std::function<void(MonthlyCalendarPaper&)>> bad = {
      [](MonthlyCalendarPaper& d) { d.MonthRows = 0; },     [](MonthlyCalendarPaper& d) { d.MonthRows = 5; },
      [](MonthlyCalendarPaper& d) { d.MonthCols = 7; },     [](MonthlyCalendarPaper& d) { d.FirstMonth = 12; },
      [](MonthlyCalendarPaper& d) { d.FirstMonth = -1; },   [](MonthlyCalendarPaper& d) { d.FirstYear = 0; },
      [](MonthlyCalendarPaper& d) { d.FirstYear = 9998; },  [](MonthlyCalendarPaper& d) { d.FontSize = 6; },
      [](MonthlyCalendarPaper& d) { d.DayNameStyle = 3; },  [](MonthlyCalendarPaper& d) { d.HighlightStyle = 4; },
      [](MonthlyCalendarPaper& d) { d.HighlightColor = 0x01000000; },
      [](MonthlyCalendarPaper& d) { d.FirstYear = INT32_MAX, d.FirstMonth = INT32_MAX; },
      [](MonthlyCalendarPaper& d) { d.FirstYear = INT32_MIN, d.FirstMonth = INT32_MIN; },
      [](MonthlyCalendarPaper& d) { d.MonthRows = INT32_MAX, d.MonthCols = INT32_MIN; },
      [](MonthlyCalendarPaper& d) { d.FontSize = INT32_MAX; },
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    auto dp = MonthCal(0, 2008);
    MonthlyCalendarPaper& d = *dp;
    bad[i](d);
    EXPECT_FALSE(d.ValuesInRange()) << i;
    // Whatever the fields hold, a drawing stays bounded.
    const Drawing dr = DrawOn(d, 27000, -18000);
    // The largest page has 4 * 6 = 24 blocks, each with at most 31 days of two texts.
    EXPECT_LE(dr.titles.size(), 24u) << i;
    EXPECT_LE(dr.texts.size(), 24u * 31 * 2) << i;
  }
  // The latest start allowed with the largest page: 24 months from December 9997 end in November
  // 9999, still inside the range of dates. This is why the year stops at 9997.
  auto dp = MonthCal(11, 9997, 4, 6);
  MonthlyCalendarPaper& d = *dp;  // the last month shown is November 9999
  EXPECT_TRUE(d.ValuesInRange());
  EXPECT_EQ(DrawOn(d, 27000, -18000).titles.back().s, "November 9999");
}

TEST_F(CalendarsDrawTest, WeekTitles) {
  // A week covers its first day and the six after it. From 25 March it ends on the 31st and has
  // one long month name; from the 26th it ends on 1 April and needs two short ones.
  EXPECT_EQ(WeekTitle(EncodeDate(2007, 3, 25)), "March 07");
  EXPECT_EQ(WeekTitle(EncodeDate(2007, 3, 26)), "Mar/Apr 07");
  // The year stands after both months only when it changes within the week; otherwise it is
  // written once. Two digits are kept, so 2000 is "00".
  EXPECT_EQ(WeekTitle(EncodeDate(2007, 12, 29)), "Dec 07/Jan 08");
  EXPECT_EQ(WeekTitle(EncodeDate(1999, 12, 27)), "Dec 99/Jan 00");
  EXPECT_EQ(WeekTitle(EncodeDate(2009, 1, 1)), "January 09");
}

TEST_F(CalendarsDrawTest, WeekBlocksAcrossAMonthAndAYearEnd) {
  WeeklyCalendarPaper d;
  d.Create();
  // A week starts on the weekday of FirstDate, here a Saturday, not on a fixed one. The three
  // blocks run 22 to 28 December, 29 December to 4 January and 5 to 11 January.
  d.FirstDate = static_cast<double>(EncodeDate(2007, 12, 22));  // a Saturday
  d.WeekRows = 1;
  d.WeekCols = 3;
  const int32_t w = 19000, h = -27000;
  const Drawing dr = DrawOn(d, w, h);
  EXPECT_EQ(Strings(dr.titles), (std::vector<std::string>{"December 07", "Dec 07/Jan 08", "January 08"}));
  std::vector<std::string> numbers;
  // Odd indices are the day numbers and even ones the names, so index 14 is the name of the second
  // week's first day.
  for (size_t i = 1; i < dr.texts.size(); i += 2) numbers.push_back(dr.texts[i].s);
  EXPECT_EQ(numbers, (std::vector<std::string>{"22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "1",
                                               "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
  EXPECT_EQ(dr.texts[0].s, "Sat");
  EXPECT_EQ(dr.texts[14].s, "Sat");
  // One row: the title is 1.3 / 4 units tall and the fonts a quarter of their size.
  const long double u = h / (1.3L / 4 + 7), gx = w / 35.0L, bw = (w - 2 * gx) / 3;
  // u = -27000 / 7.325 = -3686.01, so the title ends at 1.3 * u / 4 = -1197.95, rounded to -1198.
  const int32_t y1 = static_cast<int32_t>(std::lrint(1.3L * u / 4));
  EXPECT_EQ(dr.titleRects[1], (Rect{static_cast<int32_t>(std::lrint(gx + bw)), 0,
                                     static_cast<int32_t>(std::lrint(std::lrint(gx + bw) + bw)), y1}));
  EXPECT_EQ(dr.titles[0].font.height, std::lrint(6 * u / 13 / 4));
  const int32_t dayHeight = static_cast<int32_t>(std::lrint(0.8L * u * 6 / 13 / 4));
  EXPECT_EQ(dr.texts[0].font.height, dayHeight);
  // Columns indented by a quarter of the font height.
  const int32_t q = -dayHeight / 4;
  // Here the indent comes from the rounded font height: dayHeight is -340, so q = 85. The monthly
  // calendar takes it from the row height instead.
  FixedTextMeasurer m;
  const int32_t nw = m.Extent({"Arial", dayHeight, 0, 0, 0}, "Wed").cx;
  EXPECT_EQ(dr.texts[0].x, q);
  EXPECT_EQ(dr.texts[1].x, nw + 2 * q);
  // Seven rows; each drawn after its texts.
  const std::vector<int32_t> rows = RowLines(dr, 0, static_cast<int32_t>(std::lrint(bw)), y1);
  ASSERT_EQ(rows.size(), 7u);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(rows[i - 1], std::lrint(i * u) + y1);
  // 0 stands for "not found yet". The row line is recognised by the y of its end point, which must
  // equal that of the first row.
  size_t firstText = 0, firstRowLine = 0;
  for (size_t i = 0; i < dr.mf.Records.size(); ++i) {
    const MetafileRecord& r = dr.mf.Records[i];
    if (!firstText && r.op == RecordOp::TextOut) firstText = i;
    if (!firstRowLine && r.op == RecordOp::LineTo && r.args[1] == rows[0]) firstRowLine = i;
  }
  EXPECT_LT(firstText, firstRowLine);
  // Separator at "30" + nw + 3q.
  const int32_t xs = m.Extent({"Arial", dayHeight, 0, 0, 0}, "30").cx + nw + 3 * q;
  EXPECT_TRUE(std::any_of(dr.lines.begin(), dr.lines.end(), [&](const SeenLine& l) {
    return l.a == Point{xs, y1} && l.b == Point{xs, rows[6]};
  }));
}

TEST_F(CalendarsDrawTest, WeekTitleFactorByRows) {
  WeeklyCalendarPaper d;
  d.Create();
  d.FirstDate = static_cast<double>(EncodeDate(2007, 1, 1));
  const int32_t h = -27000;
  for (int rows : {1, 2, 3, 6}) {
    d.WeekRows = rows;
    // The title's share shrinks when there are few rows: it is divided by 4 for one row, by 2 for
    // two and not at all from three on. Otherwise the tall rows of a short page would give a very
    // large title.
    const int k = rows == 1 ? 4 : rows == 2 ? 2 : 1;
    // For two rows gy = 540, u = -26460 / 15.3 = -1729.41 and bh = -13230. The second row starts
    // at -13770 and ends at -27000, the full height.
    const long double gy = 27000 / 50.0L, u = ((rows - 1) * gy + h) / ((1.3L / k + 7) * rows), bh = (1.3L / k + 7) * u;
    const Drawing dr = DrawOn(d, 19000, h);
    ASSERT_EQ(dr.titles.size(), static_cast<size_t>(2 * rows));
    EXPECT_EQ(dr.titleRects[0].bottom, std::lrint(1.3L * u / k)) << rows;
    // With two columns, index 2 * rows - 2 is the first block of the last row.
    EXPECT_EQ(dr.titleRects[2 * rows - 2].top, std::lrint((bh - gy) * (rows - 1))) << rows;
    EXPECT_NEAR(rows * bh - (rows - 1) * gy, h, 1e-9);
  }
}

TEST_F(CalendarsDrawTest, WeekStreamByteForByte) {
  WeeklyCalendarPaper d;
  d.Create();
  EXPECT_EQ(d.Kind, 43);
  EXPECT_EQ(d.FrameClassName, "TFrWeekCal");
  EXPECT_EQ(d.DesignName, "Weekly calendar");
  EXPECT_EQ(d.Orientation, 0);
  EXPECT_EQ(d.WeekRows, 2);
  EXPECT_EQ(d.FontSize, 3);
  EXPECT_EQ(d.FirstDate, static_cast<double>(Today()));
  d.WeekRows = 3;
  d.WeekCols = 1;
  d.FirstDate = 39083;  // 1 January 2007
  d.HighlightColor = 0x00FF0000;
  d.DayNameStyle = 0;
  d.MarkSaturdays = true;
  d.HighlightStyle = fsBold;
  const std::vector<uint8_t> own = OwnBytes(d);
  // FirstDate is stored as an 8-byte double, lowest byte first: 39083 is 0x40E3156000000000. Rows
  // and columns stand before it; the colour, the day name style and the four single bytes follow,
  // as in the monthly stream.
  EXPECT_EQ(own, (std::vector<uint8_t>{3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x60, 0x15, 0xE3, 0x40, 0, 0, 0xFF, 0,
                                        0, 0, 0, 0, 1, 1, 1, 1}));
  const auto back = ReadBack<WeeklyCalendarPaper>(d);
  EXPECT_EQ(back->FontSize, CalendarPaper::kDefaultFontSize);
  EXPECT_EQ(back->FirstDate, 39083.0);
  // Three rows of one week are 21 days, and both ends count: 1 January plus 20 is the 21st.
  EXPECT_EQ(back->LastDay(), EncodeDate(2007, 1, 21));
  EXPECT_TRUE(back->ValuesInRange());
  WeeklyCalendarPaper copy;
  copy.Assign(d);
  EXPECT_EQ(copy.FontSize, 3);
  EXPECT_EQ(copy.FirstDate, 39083.0);
}

TEST_F(CalendarsDrawTest, WeekValuesOutOfRange) {
  // FirstDate must be a whole number, and the last day shown must not pass kLastSerial, so
  // starting on that day is refused. NaN, infinity and -1e300 have no integer value; converting
  // them to one is undefined in C++, so the drawing must handle them before any conversion.
  const std::vector<std::function<void(WeeklyCalendarPaper&)>> bad = {
      [](WeeklyCalendarPaper& d) { d.WeekRows = 0; },   [](WeeklyCalendarPaper& d) { d.WeekCols = 7; },
      [](WeeklyCalendarPaper& d) { d.FontSize = 11; },  [](WeeklyCalendarPaper& d) { d.FirstDate = 39083.5; },
      [](WeeklyCalendarPaper& d) { d.FirstDate = NAN; }, [](WeeklyCalendarPaper& d) { d.FirstDate = INFINITY; },
      [](WeeklyCalendarPaper& d) { d.FirstDate = kLastSerial; }, [](WeeklyCalendarPaper& d) { d.FirstDate = kFirstSerial - 1; },
      [](WeeklyCalendarPaper& d) { d.FirstDate = -1e300; },      [](WeeklyCalendarPaper& d) { d.FontSize = INT32_MAX; },
      [](WeeklyCalendarPaper& d) { d.WeekRows = INT32_MAX, d.WeekCols = INT32_MAX; },
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    WeeklyCalendarPaper d;
    d.Create();
    bad[i](d);
    EXPECT_FALSE(d.ValuesInRange()) << i;
    // Whatever the fields hold, a drawing stays bounded.
    EXPECT_LE(DrawOn(d, 19000, -27000).titles.size(), 36u);
  }
}

TEST_F(CalendarsDrawTest, CopyTakesEveryStoredFieldAndTheFontSize) {
  auto mp = MonthCal(7, 1950, 3, 5);
  MonthlyCalendarPaper& m = *mp;
  WeeklyCalendarPaper w;
  w.Create();
  w.WeekRows = 5, w.WeekCols = 4, w.FirstDate = 40000;
  // Sets the shared fields through the base class, mostly to values other than the defaults, so a
  // field that is not copied shows up as a difference.
  for (CalendarPaper* c : {static_cast<CalendarPaper*>(&m), static_cast<CalendarPaper*>(&w)}) {
    c->HighlightColor = 0x00123456;
    c->DayNameStyle = 0;
    c->MarkSaturdays = true, c->MarkSundays = false, c->MarkHolidays = false;
    c->HighlightStyle = fsBold | fsItalic;
    c->FontSize = 2;
  }
  MonthlyCalendarPaper mc;
  // The target is created first and holds the defaults, so Assign must overwrite existing values,
  // not just fill an empty object.
  mc.Create();
  mc.Assign(m);
  WeeklyCalendarPaper wc;
  wc.Create();
  wc.Assign(w);
  EXPECT_EQ(OwnBytes(mc), OwnBytes(m));
  EXPECT_EQ(OwnBytes(wc), OwnBytes(w));
  // The font size needs its own check because OwnBytes compares only what the stream holds.
  EXPECT_EQ(mc.FontSize, 2);
  EXPECT_EQ(wc.FontSize, 2);
}

TEST_F(CalendarsDrawTest, ValuesAtTheEdgesOfTheirRanges) {
  // The accepted side of the limits tested in MonthValuesOutOfRange: both ends of most ranges,
  // such as font sizes 1 and 5, must pass.
  const std::vector<std::function<void(MonthlyCalendarPaper&)>> month = {
      [](MonthlyCalendarPaper& d) { d.MonthRows = 4, d.MonthCols = 6; },
      [](MonthlyCalendarPaper& d) { d.MonthRows = 1, d.MonthCols = 1; },
      [](MonthlyCalendarPaper& d) { d.FirstYear = 1, d.FirstMonth = 0; },
      [](MonthlyCalendarPaper& d) { d.FontSize = 1, d.DayNameStyle = 0, d.HighlightColor = 0; },
      [](MonthlyCalendarPaper& d) { d.FontSize = 5, d.DayNameStyle = 2, d.HighlightColor = 0x00FFFFFF; },
      [](MonthlyCalendarPaper& d) { d.HighlightStyle = fsBold | fsItalic; },
  };
  for (size_t i = 0; i < month.size(); ++i) {
    auto dp = MonthCal(0, 2008);
    month[i](*dp);
    EXPECT_TRUE(dp->ValuesInRange()) << i;
  }
  // 6 * 6 weeks are 252 days, so starting at kLastSerial - 251 makes the last day shown exactly
  // kLastSerial. Weekly font sizes go up to 10, twice the monthly limit.
  const std::vector<std::function<void(WeeklyCalendarPaper&)>> week = {
      [](WeeklyCalendarPaper& d) { d.WeekRows = 6, d.WeekCols = 6, d.FirstDate = kLastSerial - 36 * 7 + 1; },
      [](WeeklyCalendarPaper& d) { d.WeekRows = 1, d.WeekCols = 1, d.FirstDate = kFirstSerial; },
      [](WeeklyCalendarPaper& d) { d.FontSize = 10, d.DayNameStyle = 2, d.HighlightStyle = fsItalic; },
  };
  for (size_t i = 0; i < week.size(); ++i) {
    WeeklyCalendarPaper d;
    d.Create();
    week[i](d);
    EXPECT_TRUE(d.ValuesInRange()) << i;
  }
}

TEST_F(CalendarsDrawTest, RowsAndColumnsDrawnWithinTheirRanges) {
  const struct {
    int32_t stored, monthRows, monthCols, weekRows;
  } cases[] = {{INT32_MIN, 1, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {4, 4, 4, 4},
               {5, 4, 5, 5},         {7, 4, 6, 6}, {INT32_MAX, 4, 6, 6}};
  // Rows and Cols return the stored number limited to what a page may have, and this keeps
  // drawings bounded for damaged values. A stored 7 becomes 4 rows and 6 columns of months, or 6
  // by 6 weeks; 0 and negative numbers become 1.
  for (const auto& c : cases) {
    MonthlyCalendarPaper m;
    m.MonthRows = m.MonthCols = c.stored;
    EXPECT_EQ(m.Rows(), c.monthRows) << c.stored;
    EXPECT_EQ(m.Cols(), c.monthCols) << c.stored;
    WeeklyCalendarPaper w;
    w.WeekRows = w.WeekCols = c.stored;
    EXPECT_EQ(w.Rows(), c.weekRows) << c.stored;
    EXPECT_EQ(w.Cols(), c.weekRows) << c.stored;
  }
}
