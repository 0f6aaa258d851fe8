/*
 * Checks how typed text becomes a number, or a message saying why not, and how numbers are shown
 * again. CheckInteger and CheckDecimal take the text with its limits and return a result whose ok
 * tells whether text or message is the one to read. FormatGeneral gives the short form that
 * CheckDecimal must show and accept when its second argument is -1. FitToStep cuts a length down
 * to whole steps. The tests share no state and need no fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/Entry.h"

// Text that is no integer is quoted in its message, while a number outside the limits is not.
// 99999999999 does not fit in 32 bits and must be refused as no integer, not as too high. A limit
// itself is allowed, as -360 shows.
TEST(CheckInteger, MessagesAndNormalisedText) {
  const struct {
    const char* text;
    long long min, max;
    bool ok;
    const char* shown;  // normalised text or message
  } cases[] = {
      {"501", 0, 500, false, "501 is too high\n\rMaximum allowed = 500"},
      {"  7 ", 0, 500, true, "7"},
      {"-1", 0, 500, false, "-1 is too low\n\rMinimum allowed = 0"},
      {"abc", 0, 500, false, "'abc' is not a valid integer value"},
      {"1.5", 0, 500, false, "'1.5' is not a valid integer value"},
      {"", 0, 500, false, "'' is not a valid integer value"},
      {"99999999999", 0, 500, false, "'99999999999' is not a valid integer value"},
      {"-360", -360, 360, true, "-360"},
      {"361", -360, 360, false, "361 is too high\n\rMaximum allowed = 360"},
  };
  for (const auto& c : cases) {
    const EntryResult r = CheckInteger(c.text, c.min, c.max);
    EXPECT_EQ(r.ok, c.ok) << c.text;
    EXPECT_EQ(c.ok ? r.text : r.message, c.shown) << c.text;
  }
}

TEST(CheckDecimal, FixedFormatLimitsAreRoundedInwards) {
  // The comma is read as the decimal mark although the result is shown with a point. 20.5 equals
  // the maximum, so this also shows that the limit is included.
  EntryResult r = CheckDecimal("20,5", 2, 0, 20.5L, '.');
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.text, "20.50");
  EXPECT_EQ(r.value, 20.5L);

  r = CheckDecimal("21", 2, 0, 20.5L, '.');
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "21 is a too high value\n\rMaximum allowed = 20.50");

  r = CheckDecimal("-1", 2, 0, 20.5L, '.');
  EXPECT_EQ(r.message, "-1 is a too low value\n\rMinimum allowed = 0.00");

  // A comma locale shows commas and accepts points.
  r = CheckDecimal("1.25", 2, 0, 20, ',');
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.text, "1,25");

  r = CheckDecimal("1..2", 2, 0, 20, '.');
  EXPECT_EQ(r.message, "'1..2' is not a valid floating point value");
  EXPECT_FALSE(CheckDecimal("inf", 2, 0, 20, '.').ok);
  EXPECT_FALSE(CheckDecimal("0x10", 2, 0, 20, '.').ok);
}

TEST(CheckDecimal, GeneralFormat) {
  // 0.09999999 is below the minimum, but to six significant digits it shows as 0.1, so it passes.
  // 0.0999 keeps its own digits when shown and is refused.
  EntryResult r = CheckDecimal("0.09999999", -1, 0.1L, 10, '.');
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.value, 0.09999999L);  // the converted value, not the rounded text

  r = CheckDecimal("0.0999", -1, 0.1L, 10, '.');
  EXPECT_EQ(r.message, "0.0999 is a too low value\n\rMinimum allowed = 0.1");
  r = CheckDecimal("12.5", -1, 0.1L, 10, '.');
  EXPECT_EQ(r.message, "12.5 is a too high value\n\rMaximum allowed = 10");

}

// Six significant digits, no trailing zeros, and never an exponent, however small or large.
TEST(FormatGeneral, PlainDecimals) {
  const struct {
    long double v;
    const char* shown;
  } cases[] = {
      {1.0L / 3, "0.333333"},  {2.5L, "2.5"},           {0, "0"},
      {-0.0L, "0"},            {5e-5L, "0.00005"},      {-1e-5L, "-0.00001"},
      {1.234567e-7L, "0.000000123457"},                 {9.999996e-5L, "0.0001"},  // rounds up a decade
      {123456.7L, "123457"},   {1234567, "1234570"},    {99999.96L, "100000"},
      {99999.94L, "99999.9"},  {1e12L, "1000000000000"}, {-2.54L, "-2.54"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.v), c.shown) << double(c.v);
  EXPECT_EQ(FormatGeneral(5e-5L, ','), "0,00005");
}

// What the general format shows, the entry check reads back as the same value.
TEST(FormatGeneral, ShownValuesAreAccepted) {
  for (const long double v : {5e-5L, 0.000123456L, 0.1L, 1.27L, 2540.5L}) {
    const EntryResult r = CheckDecimal(FormatGeneral(v), -1, 0, 1e7L, '.');
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.text, FormatGeneral(v));
    // These values have at most six significant digits, so formatting drops nothing and the
    // tolerance only has to cover the conversion.
    EXPECT_NEAR(double(r.value), double(v), double(v) * 1e-6);
  }
}

TEST(FitToStep, WholeSteps) {
  // A step of 2 goes into 10.7 five whole times, which gives 10. A step of zero or less means no
  // fitting, and the length comes back unchanged.
  EXPECT_EQ(FitToStep(10.7L, 2), 10);
  EXPECT_EQ(FitToStep(10.7L, 0), 10.7L);
  EXPECT_EQ(FitToStep(10.7L, -1), 10.7L);
  EXPECT_EQ(FitToStep(0.9L, 1), 0);
  // A step so small that the count overflows: the length stays, never infinite.
  EXPECT_EQ(FitToStep(10.7L, std::numeric_limits<Extended>::denorm_min()), 10.7L);
}
