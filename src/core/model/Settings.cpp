/*
 * Keeps the program-wide settings and line sets, converts them to and from the settings file's
 * fixed byte layout, and works out the usable sheet from the printer. ReadSettings passes the
 * file's bytes to ParseSettingsFile, which loads them into local copies, checks them and only then
 * replaces the globals; SettingsFileBytes writes the same parts in the same order. UnitFactor is
 * derived from GlobalSettings.UnitSystem, so ApplyUnitFactor has to run after the unit system
 * changes, because SnapToUnit and therefore QuerySheet depend on it.
 */
#include "model/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/DataDir.h"
#include "model/Holidays.h"
#include "model/Stream.h"

namespace {
LineSet MakeSet(const char* name, uint32_t c0, int32_t w0, uint32_t c1, int32_t w1, uint32_t c2, int32_t w2) {
  return LineSet{name, c0, w0, c1, w1, c2, w2};
}
PrinterService* gPrinter = nullptr;
}  // namespace

const LineSet BuiltInLineSets[kBuiltInLineSetCount] = {
    MakeSet("Black lines", 0x00000000, 8, 0x00000000, 4, 0x00000000, 0),
    MakeSet("Blue lines", 0x00EF8A01, 12, 0x00FFB900, 8, 0x00FFE082, 4),
    MakeSet("Gray lines", 0x00757575, 12, 0x00919191, 8, 0x00AEAEAE, 4),
    MakeSet("Green lines", 0x0046AC4B, 12, 0x0058C758, 8, 0x0080FF80, 4),
    MakeSet("Yellow lines", 0x0002969D, 12, 0x0002B8C1, 8, 0x0000D5D5, 4),
};
const LineSet DefaultDotLineSet = MakeSet("", 0, 40, 0, 40, 0, 40);
const LineSet PreviewLineSet = MakeSet("", 0x00000000, 1, 0x00C0C0C0, 1, 0x0000FFFF, 1);

// Defaults() copies BuiltInLineSets and DefaultDotLineSet, so this definition has to stay below
// theirs: globals in one source file are initialised in order of definition.
Settings GlobalSettings = Settings::Defaults();
// Starts empty; ResetLineSets or a successful ParseSettingsFile fills it.
LineSetList LineSets;
Extended UnitFactor = 1.0L;
std::string UnitName = "cm";
Extended PrintableWidth = 19.93L, PrintableHeight = 28.7L;
bool PrinterPresent = false;
const char* const ConfigFileName = "Config.qvx";

const UnitTable UnitMargin{1.0L, 1.27L}, QuarterStep{0.25L, 0.254L}, HalfStep{0.5L, 0.508L},
    UnitStep{1.0L, 1.27L}, DoubleStep{2.0L, 2.54L}, TripleStep{3.0L, 3.81L};

Extended UnitTable::Value() const { return GlobalSettings.UnitSystem == 1 ? imperial : metric; }

const std::string& ConfigMagic() {
  static const std::string m = std::string("QVX52000") + "\xB5\x2D\x72\x54\x42\x23\x70";
  return m;
}

PenSpec LineSet::LevelPen(int level) const {
  switch (level) {
    case 0: return {MajorColor, MajorWidth};
    case 1: return {MediumColor, MediumWidth};
    default: return {MinorColor, MinorWidth};
  }
}

// The name takes bytes 0 to 20 (length byte plus 20), bytes 21 to 23 stay zero and the numbers
// start at 24. Load uses the same offsets, so the two must change together.
void LineSet::Store(uint8_t* at) const {
  std::memset(at, 0, kSize);
  PutShortString(at, Name, 20);
  PutInt32(at + 24, static_cast<int32_t>(MajorColor));
  PutInt32(at + 28, MajorWidth);
  PutInt32(at + 32, static_cast<int32_t>(MediumColor));
  PutInt32(at + 36, MediumWidth);
  PutInt32(at + 40, static_cast<int32_t>(MinorColor));
  PutInt32(at + 44, MinorWidth);
}

LineSet LineSet::Load(const uint8_t* at) {
  LineSet s;
  s.Name = GetShortString(at, 20);
  s.MajorColor = static_cast<uint32_t>(GetInt32(at + 24));
  s.MajorWidth = GetInt32(at + 28);
  s.MediumColor = static_cast<uint32_t>(GetInt32(at + 32));
  s.MediumWidth = GetInt32(at + 36);
  s.MinorColor = static_cast<uint32_t>(GetInt32(at + 40));
  s.MinorWidth = GetInt32(at + 44);
  return s;
}

// Checks the widths alone; colours and the name are accepted as they are.
bool LineSet::ValuesInRange() const {
  return MajorWidth >= 0 && MajorWidth <= kMaxPenWidth && MediumWidth >= 0 && MediumWidth <= kMaxPenWidth &&
         MinorWidth >= 0 && MinorWidth <= kMaxPenWidth;
}

bool SubdivThresholdsInRange(Extended t10, Extended t5, Extended t2) {
  // Entered in the display unit with two decimals: allow for the conversion back to cm.
  const auto ok = [](Extended t, Extended floor) { return NearlyInRange(t, floor, 1.0e6L * 2.54L); };
  // The order test is exact but allows equal neighbours: 0.5, 0.5, 0.2 passes.
  return ok(t10, kLeastThreshold10) && ok(t5, kLeastThreshold5) && ok(t2, kLeastThreshold2) && t10 >= t5 && t5 >= t2;
}

// NaN fails these comparisons, so it is rejected too. The accuracy limits also keep the divisors
// in QuerySheet well away from zero.
bool Settings::ValuesInRange() const {
  return UnitSystem <= 1 && AccuracyX >= 0.98L && AccuracyX <= 1.02L && AccuracyY >= 0.98L && AccuracyY <= 1.02L &&
         SingleLineSet.ValuesInRange() && MultiLineSet.ValuesInRange() && DotLineSet.ValuesInRange() &&
         SubdivThresholdsInRange(SubdivThreshold10, SubdivThreshold5, SubdivThreshold2) &&
         LabelFontSizeInRange(LabelFontSize) && LabelStyle <= 0x0F &&
         LabelAngle >= -kMaxLabelAngle && LabelAngle <= kMaxLabelAngle;
}

// The negated test catches NaN as well as zero and negative sizes. They become the smallest
// positive normal value, which still passes LabelFontSizeInRange; 250000 becomes 100000.
Extended FitLabelFontSize(Extended s) {
  if (!(s > 0)) return std::numeric_limits<Extended>::min();
  return std::min(s, kMaxLabelFontSize);
}

Settings Settings::Defaults() {
  Settings s;
  s.SingleLineSet = BuiltInLineSets[0];
  s.MultiLineSet = BuiltInLineSets[1];
  s.DotLineSet = DefaultDotLineSet;
  return s;
}

// The three line sets fill bytes 24 to 167, 48 bytes each. The font name takes 51 bytes from 232,
// which puts HideSplash at 283. Clearing the record first makes the gaps zero, so equal settings
// give equal bytes.
void Settings::Store(uint8_t* at) const {
  std::memset(at, 0, kSize);
  EncodeExtended(AccuracyX, at + 0);
  EncodeExtended(AccuracyY, at + 10);
  at[20] = UnitSystem;
  SingleLineSet.Store(at + 24);
  MultiLineSet.Store(at + 72);
  DotLineSet.Store(at + 120);
  at[168] = WithSubdiv ? 1 : 0;
  at[169] = ShowResolutionWarning ? 1 : 0;
  EncodeExtended(SubdivThreshold10, at + 176);
  EncodeExtended(SubdivThreshold5, at + 186);
  EncodeExtended(SubdivThreshold2, at + 196);
  EncodeExtended(LabelFontSize, at + 208);
  PutInt32(at + 220, static_cast<int32_t>(LabelColor));
  at[224] = LabelStyle;
  PutInt32(at + 228, LabelAngle);
  PutShortString(at + 232, LabelFontName, 50);
  at[283] = HideSplash ? 1 : 0;
}

// Takes the values as stored, without checking them; ParseSettingsFile calls ValuesInRange
// afterwards.
Settings Settings::Load(const uint8_t* at) {
  Settings s;
  s.AccuracyX = DecodeExtended(at + 0);
  s.AccuracyY = DecodeExtended(at + 10);
  s.UnitSystem = at[20];
  s.SingleLineSet = LineSet::Load(at + 24);
  s.MultiLineSet = LineSet::Load(at + 72);
  s.DotLineSet = LineSet::Load(at + 120);
  s.WithSubdiv = at[168] != 0;
  s.ShowResolutionWarning = at[169] != 0;
  s.SubdivThreshold10 = DecodeExtended(at + 176);
  s.SubdivThreshold5 = DecodeExtended(at + 186);
  s.SubdivThreshold2 = DecodeExtended(at + 196);
  s.LabelFontSize = DecodeExtended(at + 208);
  s.LabelColor = static_cast<uint32_t>(GetInt32(at + 220));
  s.LabelStyle = at[224];
  s.LabelAngle = GetInt32(at + 228);
  s.LabelFontName = GetShortString(at + 232, 50);
  s.HideSplash = at[283] != 0;
  return s;
}

// Display units per centimetre: 2.54 cm times 1/2.54 gives 1 inch.
void ApplyUnitFactor() { UnitFactor = GlobalSettings.UnitSystem == 1 ? 1.0L / 2.54L : 1.0L; }

void ResetLineSets() {
  LineSets.Clear();
  for (const LineSet& ls : BuiltInLineSets) LineSets.Append(ls);
}

void ResetSettings() {
  GlobalSettings = Settings::Defaults();
  HolidayRules = 0;
  FixedHolidays.Clear();
  ResetLineSets();
  ApplyUnitFactor();
}

bool ParseSettingsFile(const std::vector<uint8_t>& bytes) {
  try {
    StreamReader r(bytes);
    if (r.RawString() != ConfigMagic()) return false;
    // The raw record is kept because GetShortString clamps the font name's length: a stored length
    // above 50 can be noticed only in byte 232 itself.
    const uint8_t* rec = r.Raw(Settings::kSize);
    const Settings s = Settings::Load(rec);
    // Values no dialog could have produced mark a damaged file.
    if (!s.ValuesInRange() || rec[232] > 50) return false;
    LineSetList sets;
    // A count too large for the data ends in a StreamError from Raw, which is caught below and
    // returns false.
    const int32_t n = r.Int32();
    for (int32_t i = 0; i < n; ++i) {
      sets.Append(LineSet::Load(r.Raw(LineSet::kSize)));
      if (!sets[sets.Count() - 1].ValuesInRange()) return false;
    }
    // The repeated magic confirms that the line sets ended where the count said they would.
    if (r.RawString() != ConfigMagic()) return false;
    uint16_t rules = 0;
    DayOfYearList days;
    if (!ReadHolidays(r, rules, days)) return false;
    // The globals change from here on, after the last check that can reject the file.
    GlobalSettings = s;
    LineSets.Clear();
    for (size_t i = 0; i < sets.Count(); ++i) LineSets.Append(sets[i]);
    HolidayRules = rules;
    FixedHolidays = std::move(days);
    ApplyUnitFactor();
    return true;
  } catch (const StreamError&) {
    return false;
  }
}

std::vector<uint8_t> SettingsFileBytes() {
  StreamWriter w;
  w.RawString(ConfigMagic());
  w.Zeros(Settings::kSize);
  // The address is taken after Zeros, since growing the vector may move its storage.
  GlobalSettings.Store(w.Bytes.data() + w.Bytes.size() - Settings::kSize);
  w.Int32(static_cast<int32_t>(LineSets.Count()));
  for (size_t i = 0; i < LineSets.Count(); ++i) {
    w.Zeros(LineSet::kSize);
    LineSets[i].Store(w.Bytes.data() + w.Bytes.size() - LineSet::kSize);
  }
  w.RawString(ConfigMagic());
  WriteHolidays(w, HolidayRules, FixedHolidays);
  return w.Bytes;
}

bool SettingsFileLocked = false;

// A missing file gives the defaults and true; a file that cannot be read or parsed gives the
// defaults and false.
bool ReadSettings() {
  std::vector<uint8_t> bytes;
  const std::string path = DataDir() + ConfigFileName;
  if (ReadWholeFile(path, bytes) && ParseSettingsFile(bytes)) return true;
  ResetSettings();
  return !FileExists(path);  // a file that is there but unreadable counts as damaged
}

bool WriteSettings(std::string* err) {
  if (SettingsFileLocked) {
    if (err) *err = std::string(ConfigFileName) + " could not be read and is kept as it is";
    return false;
  }
  if (!EnsureDataDir(err)) return false;
  return AtomicWriteFile(DataDir() + ConfigFileName, SettingsFileBytes(), err);
}

Extended SnapToUnit(Extended x) {
  return static_cast<Extended>(TruncInt(x * 100 * UnitFactor + 1e-10L)) / 100 / UnitFactor;
}

void SetPrinterService(PrinterService* p) { gPrinter = p; }
PrinterService* CurrentPrinterService() { return gPrinter; }

Sheet QuerySheet(int orientation) {
  Extended w = 0, h = 0;
  // Refreshed on each call; without a service it becomes false and w and h stay 0.
  PrinterPresent = gPrinter && gPrinter->PrintableArea(orientation, w, h);
  if (PrinterPresent || (gPrinter && gPrinter->PaperArea(orientation, w, h))) {
    // Millimetres become centimetres, capped at 60, less 0.1 cm: 210 mm gives 20.9.
    w = std::min(w / 10, 60.0L) - 0.1L;
    h = std::min(h / 10, 60.0L) - 0.1L;
  } else {
    w = orientation == 1 ? 28.7L : 19.93L;
    h = orientation == 1 ? 19.93L : 28.7L;
  }
  // Dividing by the accuracy comes before snapping, so the result still has two decimals: 20.9 cm
  // at 1.02 is 20.4902, snapped to 20.49 in metric units.
  return {SnapToUnit(w / GlobalSettings.AccuracyX), SnapToUnit(h / GlobalSettings.AccuracyY)};
}
