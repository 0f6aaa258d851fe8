#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <unistd.h>

#include "Fixtures.h"
#include "model/Holidays.h"
#include "model/Stream.h"

namespace {
void ExpectDefaults() {
  EXPECT_EQ(GlobalSettings.AccuracyX, 1.0L);
  EXPECT_EQ(GlobalSettings.AccuracyY, 1.0L);
  EXPECT_EQ(GlobalSettings.UnitSystem, 0);
  EXPECT_EQ(GlobalSettings.MultiLineSet.Name, "Blue lines");
  EXPECT_EQ(GlobalSettings.SingleLineSet.Name, "Black lines");
  EXPECT_EQ(GlobalSettings.DotLineSet.MajorWidth, 40);
  EXPECT_EQ(GlobalSettings.LabelFontName, "Arial");
  EXPECT_EQ(GlobalSettings.LabelFontSize, 800.0L);
  EXPECT_TRUE(GlobalSettings.ShowResolutionWarning);
  EXPECT_FALSE(GlobalSettings.HideSplash);
  ASSERT_EQ(LineSets.Count(), 5u);
  EXPECT_EQ(LineSets[4].Name, "Yellow lines");
  EXPECT_EQ(UnitFactor, 1.0L);
}

std::vector<uint8_t> CustomFile() {
  GlobalSettings.UnitSystem = 1;
  GlobalSettings.AccuracyX = 1.013L;
  GlobalSettings.LabelFontName = "Liberation Serif";
  GlobalSettings.LabelAngle = -45;
  GlobalSettings.SubdivThreshold5 = 0.7L;
  LineSets.Append({"Mine", 0x112233, 7, 0x445566, 5, 0x778899, 0});
  HolidayRules = 0x03;
  FixedHolidays.Clear();
  FixedHolidays.Add({1, 1});
  FixedHolidays.Add({25, 12});
  return SettingsFileBytes();
}
}  // namespace

class SettingsTest : public CoreTest {};

TEST_F(SettingsTest, FirstRunGivesDefaults) {
  EXPECT_TRUE(ReadSettings());  // no file is not a damaged file
  ExpectDefaults();
}

TEST_F(SettingsTest, LayoutOffsets) {
  const std::vector<uint8_t> b = CustomFile();
  // The fixed part of 330 bytes is joined by six 48-byte line sets, 2 bytes of holiday flags, a
  // 4-byte count and two 8-byte holidays: 640 in all.
  ASSERT_EQ(b.size(), 330u + 48 * 6 + 2 + 4 + 16);
  EXPECT_EQ(GetInt32(&b[0]), 15);
  EXPECT_EQ(std::string(b.begin() + 4, b.begin() + 19), ConfigMagic());
  EXPECT_EQ(b[19 + 20], 1);                                      // UnitSystem
  EXPECT_EQ(DecodeExtended(&b[19]), 1.013L);                     // AccuracyX
  EXPECT_EQ(b[19 + 24], 11);                                     // SingleLineSet name length
  EXPECT_EQ(std::string(b.begin() + 19 + 25, b.begin() + 19 + 36), "Black lines");
  // Line sets take 48 bytes inside the settings record too: the single set starts at 24, the multi
  // set at 72, and the major width lies 28 bytes into each.
  EXPECT_EQ(GetInt32(&b[19 + 72 + 28]), 12);                     // MultiLineSet major width
  EXPECT_EQ(DecodeExtended(&b[19 + 186]), 0.7L);
  EXPECT_EQ(GetInt32(&b[19 + 228]), -45);
  EXPECT_EQ(b[19 + 232], 16);
  EXPECT_EQ(GetInt32(&b[307]), 6);
  EXPECT_EQ(GetInt32(&b[311 + 48 * 5 + 44]), 0);                 // last stock set minor width
  EXPECT_EQ(GetInt32(&b[311 + 48 * 6]), 15);
  EXPECT_EQ(b[330 + 48 * 6], 0x03);                              // holiday flags carried
}

TEST_F(SettingsTest, FileRoundTripIsByteForByte) {
  const std::vector<uint8_t> b = CustomFile();
  ResetSettings();
  ASSERT_TRUE(ParseSettingsFile(b));
  EXPECT_EQ(GlobalSettings.AccuracyX, 1.013L);
  EXPECT_EQ(UnitFactor, 1.0L / 2.54L);
  EXPECT_EQ(LineSets.Count(), 6u);
  EXPECT_EQ(SettingsFileBytes(), b);

  std::string err;
  ASSERT_TRUE(WriteSettings(&err)) << err;
  ResetSettings();
  ASSERT_TRUE(ReadSettings());
  EXPECT_EQ(SettingsFileBytes(), b);
}

TEST_F(SettingsTest, DamagedFilesGiveDefaultsWithoutCrash) {
  const std::vector<uint8_t> good = CustomFile();
  // Truncated at every offset.
  for (size_t n = 0; n < good.size(); ++n) {
    ResetSettings();
    GlobalSettings.UnitSystem = 1;
    ASSERT_FALSE(ParseSettingsFile(std::vector<uint8_t>(good.begin(), good.begin() + n))) << n;
    EXPECT_EQ(GlobalSettings.UnitSystem, 1) << "a refused file leaves the state alone";
  }
  // Magic with another last byte, or another length.
  std::vector<uint8_t> b = good;
  b[18] = 0x71;
  EXPECT_FALSE(ParseSettingsFile(b));
  b = good;
  b[0] = 14;
  EXPECT_FALSE(ParseSettingsFile(b));
  // Absurd counts: no huge allocation, just a refusal.
  for (int32_t n : {INT32_MAX, 100000000}) {
    b = good;
    PutInt32(&b[307], n);
    EXPECT_FALSE(ParseSettingsFile(b));
    b = good;
    PutInt32(&b[332 + 48 * 6], n);
    EXPECT_FALSE(ParseSettingsFile(b));
  }
  // A negative holiday count loads no day; the rest of the file is kept.
  b = std::vector<uint8_t>(good.begin(), good.begin() + 332 + 48 * 6);
  for (int i = 0; i < 4; ++i) b.push_back(0xFF);
  ResetSettings();
  EXPECT_TRUE(ParseSettingsFile(b));
  EXPECT_EQ(GlobalSettings.UnitSystem, 1);
  EXPECT_EQ(GlobalSettings.AccuracyX, 1.013L);
  EXPECT_EQ(LineSets.Count(), 6u);
  EXPECT_EQ(HolidayRules, 0x03);
  EXPECT_EQ(FixedHolidays.Count(), 0u);
  // Values no dialog produces.
  b = good;
  EncodeExtended(0.0L, &b[19]);
  EXPECT_FALSE(ParseSettingsFile(b));

  std::ofstream(dir_ + "/Config.qvx", std::ios::binary) << "garbage";
  EXPECT_FALSE(ReadSettings());
  ExpectDefaults();
}

TEST_F(SettingsTest, FailedWriteKeepsTheOldFile) {
  const std::vector<uint8_t> b = CustomFile();
  ASSERT_TRUE(WriteSettings());
  ResetSettings();
  std::string err;
  bool wrote = true;
  {
    const FileSizeLimit limit(16);
    wrote = WriteSettings(&err);
  }
  EXPECT_FALSE(wrote);
  EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
  std::vector<uint8_t> on;
  ASSERT_TRUE(ReadWholeFile(dir_ + "/Config.qvx", on));
  EXPECT_EQ(on, b);
  EXPECT_EQ(NamesIn(dir_), std::vector<std::string>{"Config.qvx"});
}

TEST_F(SettingsTest, WriteIntoAnImpossibleDirectoryFailsCleanly) {
  std::ofstream(dir_ + "/plainfile") << "x";
  // A plain file cannot have a subdirectory, so creating the data directory must fail.
  SetDataDir(dir_ + "/plainfile/sub");
  std::string err;
  EXPECT_FALSE(WriteSettings(&err));
  EXPECT_NE(err.find("cannot create"), std::string::npos) << err;
}

TEST_F(SettingsTest, QuerySheet) {
  FakePrinter prn;
  SetPrinterService(&prn);
  prn.w = 203, prn.h = 271;
  GlobalSettings.UnitSystem = 1;
  ApplyUnitFactor();
  Sheet s = QuerySheet(0);
  EXPECT_NEAR(static_cast<double>(s.width), 7.95 * 2.54, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.height), 10.62 * 2.54, 1e-12);
  EXPECT_TRUE(PrinterPresent);

  GlobalSettings.UnitSystem = 0;
  ApplyUnitFactor();
  GlobalSettings.AccuracyX = GlobalSettings.AccuracyY = 1.02L;
  s = QuerySheet(1);
  EXPECT_EQ(prn.lastOrientation, 1);
  EXPECT_NEAR(static_cast<double>(s.width), 26.47, 1e-12);  // (27.1 - 0.1) / 1.02, cut to 0.01 cm
  EXPECT_NEAR(static_cast<double>(s.height), 19.80, 1e-12);  // (20.3 - 0.1) / 1.02
  GlobalSettings.AccuracyX = GlobalSettings.AccuracyY = 1.0L;

  prn.w = 700;
  s = QuerySheet(0);
  EXPECT_NEAR(static_cast<double>(s.width), 59.9, 1e-12);

  prn.present = false;
  s = QuerySheet(1);
  EXPECT_FALSE(PrinterPresent);
  EXPECT_NEAR(static_cast<double>(s.width), 28.7, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.height), 19.93, 1e-12);
}

TEST_F(SettingsTest, SnapToUnit) {
  EXPECT_NEAR(static_cast<double>(SnapToUnit(20.2L)), 20.2, 1e-15);
  EXPECT_NEAR(static_cast<double>(SnapToUnit(20.209L)), 20.2, 1e-15);
  GlobalSettings.UnitSystem = 1;
  ApplyUnitFactor();
  EXPECT_NEAR(static_cast<double>(SnapToUnit(20.2L)), 20.193, 1e-12);
}

TEST_F(SettingsTest, ImperialPenWidth) {
  // 5/1000 in entered: round(5 / UnitFactor) hundredths of a millimetre.
  GlobalSettings.UnitSystem = 1;
  ApplyUnitFactor();
  EXPECT_EQ(Nearest(5 / UnitFactor), 13);
}
