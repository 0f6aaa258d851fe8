#pragma once
// Settings, units, line sets and the usable sheet.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Extended.h"

struct PenSpec {
  uint32_t color = 0;  // 0x00BBGGRR
  int32_t width = 0;    // 0.01 mm; 0 = dotted hairline
};

struct LineSet {
  static constexpr size_t kSize = 48;
  std::string Name;  // string[20]
  uint32_t MajorColor = 0;
  int32_t MajorWidth = 0;
  uint32_t MediumColor = 0;
  int32_t MediumWidth = 0;
  uint32_t MinorColor = 0;
  int32_t MinorWidth = 0;

  // Level 0 major, 1 medium, 2 minor.
  PenSpec LevelPen(int level) const;
  void Store(uint8_t* at) const;           // 48 bytes
  static LineSet Load(const uint8_t* at);  // 48 bytes
  bool operator==(const LineSet&) const = default;
  // Widths the line editors can produce: 0 (dotted) to kMaxPenWidth.
  bool ValuesInRange() const;
};
constexpr int32_t kMaxPenWidth = 100;  // 0.01 mm

enum { kBuiltInLineSetCount = 5 };
extern const LineSet BuiltInLineSets[kBuiltInLineSetCount];
extern const LineSet DefaultDotLineSet;
extern const LineSet PreviewLineSet;

// Owns its records.
class LineSetList {
 public:
  size_t Count() const { return items_.size(); }
  LineSet& operator[](size_t i) { return *items_[i]; }
  const LineSet& operator[](size_t i) const { return *items_[i]; }
  void Append(const LineSet& ls) { items_.push_back(std::make_unique<LineSet>(ls)); }
  void Delete(size_t i) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i)); }
  void Clear() { items_.clear(); }

 private:
  std::vector<std::unique_ptr<LineSet>> items_;
};

struct Settings {
  static constexpr size_t kSize = 288;
  Extended AccuracyX = 1.0L;
  Extended AccuracyY = 1.0L;
  uint8_t UnitSystem = 0;
  LineSet SingleLineSet;
  LineSet MultiLineSet;
  LineSet DotLineSet;
  bool WithSubdiv = true;
  bool ShowResolutionWarning = true;
  Extended SubdivThreshold10 = 1.0L;
  Extended SubdivThreshold5 = 0.5L;
  Extended SubdivThreshold2 = 0.2L;
  Extended LabelFontSize = 800.0L;
  uint32_t LabelColor = 0;
  uint8_t LabelStyle = 0;
  int32_t LabelAngle = 0;
  std::string LabelFontName = "Arial";  // string[50]
  bool HideSplash = false;

  static Settings Defaults();
  // Values the dialogs can produce (accuracy, unit, thresholds, label defaults, line sets).
  bool ValuesInRange() const;
  void Store(uint8_t* at) const;            // 288 bytes
  static Settings Load(const uint8_t* at);  // 288 bytes
};

// The label dialog: rotation in degrees, font cell height in 0.01 mm.
constexpr int32_t kMaxLabelAngle = 360;
constexpr Extended kMaxLabelFontSize = 100000;
// The font sizes a file may hold for a label or the label default; every editor keeps to them.
constexpr bool LabelFontSizeInRange(Extended s) { return s > 0 && s <= kMaxLabelFontSize; }
Extended FitLabelFontSize(Extended s);

// Program-wide state.
extern Settings GlobalSettings;
extern LineSetList LineSets;
extern Extended UnitFactor;
extern std::string UnitName;
extern Extended PrintableWidth, PrintableHeight;
extern bool PrinterPresent;
// The holiday part of the settings file is HolidayRules and FixedHolidays (model/Holidays.h).

extern const char* const ConfigFileName;  // "Config.qvx"
// The 15-byte magic of both data files.
const std::string& ConfigMagic();

// Per-unit default lengths in cm.
struct UnitTable {
  Extended metric, imperial;
  Extended Value() const;  // for the current unit system
};
extern const UnitTable UnitMargin, QuarterStep, HalfStep, UnitStep, DoubleStep, TripleStep;

// The least subdivision thresholds (cm) the thresholds dialog accepts; it
// also keeps them in falling order; its ceiling is far above any sheet.
constexpr Extended kLeastThreshold10 = 0.5L, kLeastThreshold5 = 0.25L, kLeastThreshold2 = 0.1L;
bool SubdivThresholdsInRange(Extended t10, Extended t5, Extended t2);

void ApplyUnitFactor();  // UnitFactor from Settings.UnitSystem
void ResetLineSets();
void ResetSettings();  // all defaults, the built-in stock, no holidays

// The whole settings file; false (state untouched) when the bytes are not a valid file.
bool ParseSettingsFile(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> SettingsFileBytes();

// From the data directory. ReadSettings falls back to the defaults;
// it returns false when a file existed but could not be used.
bool ReadSettings();
// Set when an unreadable settings file could not be moved aside: it is then never written over.
extern bool SettingsFileLocked;
bool WriteSettings(std::string* err = nullptr);

Extended SnapToUnit(Extended x);

// What the usable sheet needs of a printer.
class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // Sets the orientation (0 portrait, 1 landscape) and gives the printable
  // area in millimetres; false when there is no printer.
  virtual bool PrintableArea(int orientation, Extended& widthMM, Extended& heightMM) = 0;
  // Without a printer: the printable area in millimetres of the paper the user
  // chose for the sheet; false when none was chosen (the fallback sheet then).
  virtual bool PaperArea(int /*orientation*/, Extended& /*widthMM*/, Extended& /*heightMM*/) { return false; }
};
// Not owned; nullptr means no printer.
void SetPrinterService(PrinterService* p);
PrinterService* CurrentPrinterService();

struct Sheet {
  Extended width, height;
};
Sheet QuerySheet(int orientation);
