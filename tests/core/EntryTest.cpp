#include <gtest/gtest.h>

#include <limits>

#include "model/Entry.h"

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
    const TEntryResult r = CheckInteger(c.text, c.min, c.max);
    EXPECT_EQ(r.ok, c.ok) << c.text;
    EXPECT_EQ(c.ok ? r.text : r.message, c.shown) << c.text;
  }
}

TEST(CheckDecimal, FixedFormatLimitsAreRoundedInwards) {
  TEntryResult r = CheckDecimal("20,5", 2, 0, 20.5L, '.');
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
  TEntryResult r = CheckDecimal("0.09999999", -1, 0.1L, 10, '.');
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.value, 0.09999999L);  // the converted value, not the rounded text

  r = CheckDecimal("0.0999", -1, 0.1L, 10, '.');
  EXPECT_EQ(r.message, "0.0999 is a too low value\n\rMinimum allowed = 0.1");
  r = CheckDecimal("12.5", -1, 0.1L, 10, '.');
  EXPECT_EQ(r.message, "12.5 is a too high value\n\rMaximum allowed = 10");

  EXPECT_EQ(FormatGeneral(1.0L / 3), "0.333333");
  EXPECT_EQ(FormatGeneral(2.5L), "2.5");
  EXPECT_EQ(FormatGeneral(1e-5L), "1E-5");
}

TEST(FitToStep, WholeSteps) {
  EXPECT_EQ(FitToStep(10.7L, 2), 10);
  EXPECT_EQ(FitToStep(10.7L, 0), 10.7L);
  EXPECT_EQ(FitToStep(10.7L, -1), 10.7L);
  EXPECT_EQ(FitToStep(0.9L, 1), 0);
  // A step so small that the count overflows: the length stays, never infinite.
  EXPECT_EQ(FitToStep(10.7L, std::numeric_limits<Extended>::denorm_min()), 10.7L);
}
