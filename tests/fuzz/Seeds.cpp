// Writes seed corpora for the fuzz targets: valid files made by our own writers.
//   fuzz_seeds DIR   ->  DIR/Config/*.qvx  DIR/PersoPap/*.qvx  DIR/FontSubset/*.ttf
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../common/Files.h"
#include "../common/Sfnt.h"
#include "model/DataDir.h"
#include "model/Holidays.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "designs/rectangular/CartesianPaper.h"
#include "kinds/KindTable.h"

namespace fs = std::filesystem;

namespace {
// Reports a failure on stderr and returns it, so the caller can carry on with the other seeds. A
// short write counts as a failure; an empty vector writes an empty file and succeeds.
bool Write(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(p.c_str(), "wb");
  const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (f) std::fclose(f);
  if (!ok) std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", p.c_str());
  return ok;
}

// The holiday setting the seed files carry.
void Holidays(uint16_t rules, const std::vector<std::pair<int, int>>& days) {
  // Both settings are global and are replaced, not added to, so they hold for each settings file
  // written until the next call or ResetSettings.
  HolidayRules = rules;
  FixedHolidays.Clear();
  for (auto [d, m] : days) FixedHolidays.Add({d, m});
}

// The design takes ownership of the new label; style and colour are the same for each label, only
// text, place and angle vary.
void AddLabel(Design& d, const std::string& text, Extended x, Extended y, int32_t angle) {
  auto e = std::make_unique<TextLabel>();
  e->LabelText = text;
  e->LabelX = x;
  e->LabelY = y;
  e->LabelAngle = angle;
  e->LabelStyle = 3;
  e->LabelColor = 0x00336699;
  d.Labels.Append(std::move(e));
}

// A cut-down font of glyphs spread over the whole of a Liberation font, composites among them.
bool FontSeed(const fs::path& p, const std::string& font, uint32_t count) {
  const TableSet t = SfntTables(Slurp(kLiberationDir + font));
  if (t.empty() || !t.count(SfntTag("maxp"))) {
    std::fprintf(stderr, "fuzz_seeds: %s%s cannot be read\n", kLiberationDir, font.c_str());
    return false;
  }
  // The glyph count is the big-endian 16-bit number at byte 4 of maxp.
  const uint16_t numGlyphs = Be16(t.at(SfntTag("maxp")), 4);
  std::vector<uint16_t> glyphs;
  // Steps of 43 reach far into the font with few glyphs: a count of 60 asks for 0, 43, 86 and so
  // on up to 2537, wrapping round when the font has fewer glyphs.
  for (uint32_t i = 0; i < count; ++i) glyphs.push_back(uint16_t(i * 43 % numGlyphs));
  const std::string cut = SubsetTrueType(FontTables(t), glyphs).font;
  if (cut.empty()) std::fprintf(stderr, "fuzz_seeds: %s cannot be cut\n", font.c_str());
  return !cut.empty() && Write(p, std::vector<uint8_t>(cut.begin(), cut.end()));
}

// A whole Liberation font as the font engine hands it to the PDF writer: the
// tables the writer asks for, as the file holds them.
bool EngineSeed(const fs::path& p, const std::string& font) {
  const TableSet file = SfntTables(Slurp(kLiberationDir + font));
  TableSet handed;
  // A table the font lacks is passed over; only a font with none of them fails. The tag is rebuilt
  // as four characters and a closing zero.
  for (const char* tag : kTrueTypeTables)
    if (const auto it = file.find(SfntTag({tag[0], tag[1], tag[2], tag[3], 0})); it != file.end()) handed.insert(*it);
  if (handed.empty()) std::fprintf(stderr, "fuzz_seeds: %s%s cannot be read\n", kLiberationDir, font.c_str());
  const std::string seed = SfntFile(handed);
  return !handed.empty() && Write(p, std::vector<uint8_t>(seed.begin(), seed.end()));
}

// Copies each design into the list, so the caller's designs stay usable and can go into a further
// file.
std::vector<uint8_t> Designs(const std::vector<std::unique_ptr<Design>>& ds) {
  DesignList l;
  for (const auto& d : ds) l.Append(CopyDesign(*d));
  return l.FileBytes();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  const fs::path root = argv[1];
  fs::create_directories(root / "Config");
  fs::create_directories(root / "PersoPap");
  fs::create_directories(root / "FontSubset");
  SetDataDir((root / "home").string());
  bool ok = true;

  ResetSettings();
  // With &= the call on the right runs even after an earlier failure, so one run reports every
  // file that cannot be written.
  ok &= Write(root / "Config" / "defaults.qvx", SettingsFileBytes());

  GlobalSettings.UnitSystem = 1;
  GlobalSettings.AccuracyX = 1.013L;
  GlobalSettings.AccuracyY = 0.985L;
  GlobalSettings.LabelFontName = "DejaVu Sans";
  GlobalSettings.LabelAngle = -30;
  GlobalSettings.HideSplash = true;
  // The same values as the second set appended below, so the current set is also one of the stored
  // ones.
  GlobalSettings.MultiLineSet = {"Rötlich", 0x000000C0, 10, 0x004040E0, 6, 0x008080FF, 0};
  LineSets.Append({"Mine", 0x112233, 7, 0x445566, 5, 0x778899, 0});
  LineSets.Append({"Rötlich", 0x000000C0, 10, 0x004040E0, 6, 0x008080FF, 0});
  LineSets.Append({"蓝线", 0x00FF0000, 12, 0x00FF8080, 8, 0x00FFC0C0, 4});
  Holidays(0x0005, {{1, 1}, {14, 7}, {25, 12}});
  ok &= Write(root / "Config" / "custom.qvx", SettingsFileBytes());

  // Only the line sets and holidays are emptied; the other settings stay as in custom.qvx.
  LineSets.Clear();
  Holidays(0, {});
  ok &= Write(root / "Config" / "no-line-sets.qvx", SettingsFileBytes());

  // The factor counts up in each colour byte without carrying: set 39 gets 0x274E75.
  for (int i = 0; i < 40; ++i) LineSets.Append({"Set " + std::to_string(i), static_cast<uint32_t>(i * 0x010203), i, 0, 0, 0, 0});
  std::vector<std::pair<int, int>> days;
  // One day in each month, from 11 January to 22 December.
  for (int m = 1; m <= 12; ++m) days.push_back({m + 10, m});
  Holidays(kAllHolidayRules, days);
  ok &= Write(root / "Config" / "many.qvx", SettingsFileBytes());
  ResetSettings();

  std::vector<std::unique_ptr<Design>> ds;
  ok &= Write(root / "PersoPap" / "empty.qvx", Designs(ds));

  ds.push_back(CreateDesign(0));
  ds.back()->DesignName = "My paper 1";
  ok &= Write(root / "PersoPap" / "one.qvx", Designs(ds));

  ds.push_back(CreateDesign(0));
  ds.back()->DesignName = "Millimétré";
  ds.back()->Orientation = 1;
  AddLabel(*ds.back(), "Größe in cm", 3.5L, 2.25L, 0);
  ds.push_back(CreateDesign(0));
  ds.back()->DesignName = "График ≈ 1 мм";
  AddLabel(*ds.back(), "x → y", 10, 14, 90);
  AddLabel(*ds.back(), "", 0, 0, -45);
  AddLabel(*ds.back(), "Überschrift", 19.5L, 28.5L, 180);
  // The list was not cleared, so this file holds \"My paper 1\" without labels, then a design with
  // one label and one with three.
  ok &= Write(root / "PersoPap" / "three-labelled.qvx", Designs(ds));

  // One design of every kind built so far.
  ds.clear();
  for (int k = 0; k < kKindCount; ++k)
    if (auto d = CreateDesign(k)) {
      d->DesignName = "Kind " + std::to_string(k);
      ds.push_back(std::move(d));
    }
  ok &= Write(root / "PersoPap" / "every-kind.qvx", Designs(ds));
  // And each alone, labelled: small inputs whose changes all land in one kind's fields.
  for (size_t k = 0; k < ds.size(); ++k) {
    // Labelled only now, after every-kind.qvx has been written without labels.
    AddLabel(*ds[k], "A", 2, 3, 30);
    std::vector<std::unique_ptr<Design>> one;
    // Leaves a null pointer behind in ds, so ds must be cleared before it is passed to Designs
    // again.
    one.push_back(std::move(ds[k]));
    // The number in the file name is the position in ds, which matches the kind only as long as
    // CreateDesign has returned a design for each kind before it.
    ok &= Write(root / "PersoPap" / ("kind-" + std::to_string(k) + ".qvx"), Designs(one));  // 5 and 6 store kind 4
  }

  // The standard grid on every scale kind its editors offer, with the extras its variants draw,
  // so that the drawing fuzzer starts from every line routine.
  ds.clear();
  for (uint8_t k = 0; k <= skRayleigh; ++k)
    for (int32_t index : {0, 1}) {
      auto d = CreateDesign(0);
      // The cast is unchecked: kind 0 must stay a CartesianPaper.
      auto& c = static_cast<CartesianPaper&>(*d);
      c.XScaleKind = c.YScaleKind = k;
      c.XDivIndex = c.YDivIndex = index;
      // Step 0.5 goes with index 0 and 1.5 with index 1; the extras are switched on for index 1
      // only.
      c.XStep = c.YStep = 0.5L + index;
      c.ExtraAxes = c.MedianRanks = index == 1;
      d->DesignName = "Scale " + std::to_string(k) + "/" + std::to_string(index);
      ds.push_back(std::move(d));
    }
  for (int k : {26, 33})
    if (auto d = CreateDesign(k)) {
      // Kinds 26 and 33 must derive from CartesianPaper as well.
      auto& c = static_cast<CartesianPaper&>(*d);
      c.ExtraAxes = c.MedianRanks = true;
      d->DesignName = "Extras " + std::to_string(k);
      ds.push_back(std::move(d));
    }
  ok &= Write(root / "PersoPap" / "every-scale.qvx", Designs(ds));

  ok &= FontSeed(root / "FontSubset" / "sans.ttf", "LiberationSans-Regular.ttf", 60);
  ok &= FontSeed(root / "FontSubset" / "mono-italic.ttf", "LiberationMono-Italic.ttf", 12);
  ok &= EngineSeed(root / "FontSubset" / "engine-sans.ttf", "LiberationSans-Regular.ttf");
  ok &= EngineSeed(root / "FontSubset" / "engine-serif-bold.ttf", "LiberationSerif-Bold.ttf");

  // A seed the reader refuses would start the fuzzer from nowhere.
  for (const char* what : {"Config", "PersoPap"})
    for (const auto& f : fs::directory_iterator(root / what)) {
      // Takes whatever lies in the directory, files from earlier runs included. Settings and list
      // start fresh, so nothing carries over from the file before.
      std::vector<uint8_t> b;
      ResetSettings();
      DesignList l;
      // Parse can accept a file and still leave designs out, so a design seed passes only when
      // LeftOut is empty too.
      const bool read = ReadWholeFile(f.path().string(), b) &&
                        (std::string(what) == "Config" ? ParseSettingsFile(b) : l.Parse(b) && l.LeftOut().empty());
      if (!read) std::fprintf(stderr, "fuzz_seeds: %s does not read back\n", f.path().c_str());
      ok &= read;
    }
  return ok ? 0 : 1;
}
