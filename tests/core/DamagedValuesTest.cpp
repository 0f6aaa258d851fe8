// Files that read cleanly but hold one value no editor produces, and what the
// drawing does when a design asks for more than any page can hold.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "../common/DrawViews.h"
#include "../common/Files.h"
#include "Fixtures.h"
#include "model/DataFiles.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/calendars/CalendarPaper.h"
#include "designs/music/MusicManuscriptPaper.h"
#include "designs/miscellaneous/TablePaper.h"
#include "designs/miscellaneous/StripboardPaper.h"
#include "designs/dots/CircularDotsPaper.h"
#include "designs/polygonal/TriangularAxesPaper.h"
#include "designs/rectangular/CartesianPaper.h"
#include "designs/rectangular/GraduatedAxesPaper.h"
#include "designs/miscellaneous/DialPaper.h"
#include "designs/miscellaneous/TargetPaper.h"
#include "kinds/KindTable.h"

namespace {
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

template <class T>
T& As(Design& d) {
  return dynamic_cast<T&>(d);
}

void AddLabel(Design& d, const std::function<void(TextLabel&)>& set) {
  auto e = std::make_unique<TextLabel>();
  e->LabelText = "x";
  set(*e);
  d.Labels.Append(std::move(e));
}

struct ValueCase {
  const char* what;
  int kind;
  std::function<void(Design&)> set;
};

// One design of the kind with its defaults and one change.
std::unique_ptr<Design> Changed(const ValueCase& c) {
  auto d = CreateDesign(c.kind);
  c.set(*d);
  return d;
}

// "Before", the changed design as "Middle", "After": the saved designs file.
std::vector<uint8_t> FileAround(const Design& middle) {
  DesignList l;
  l.AddCopy(*CreateDesign(0), "Before");
  l.AddCopy(middle, "Middle");
  l.AddCopy(*CreateDesign(12), "After");
  return l.FileBytes();
}

// Where the changed design's stream starts in FileAround's bytes.
size_t MiddleStart() {
  DesignList l;
  l.AddCopy(*CreateDesign(0), "Before");
  return l.FileBytes().size() + 1;  // and the kind byte
}

struct Absurd {
  std::string shown;
  std::vector<uint8_t> bytes;
};

// Values no editor produces, in the stored form of a field read as f.
std::vector<Absurd> AbsurdValues(StreamReader::FieldType f) {
  std::vector<Absurd> out;
  const auto add = [&out](std::string shown, auto write) {
    StreamWriter w;
    write(w);
    out.push_back({std::move(shown), w.Bytes});
  };
  switch (f) {
    case StreamReader::FieldType::Byte:
      add("255", [](StreamWriter& w) { w.Byte(255); });
      break;
    case StreamReader::FieldType::Int32:
      for (int32_t v : {std::numeric_limits<int32_t>::min(), 1946157106, std::numeric_limits<int32_t>::max()})
        add(std::to_string(v), [v](StreamWriter& w) { w.Int32(v); });
      break;
    case StreamReader::FieldType::Ext:
      for (Extended v : {kNaN, kInf, -kInf, 2.07e35L, -2.07e35L})
        add((std::ostringstream() << static_cast<double>(v)).str(), [v](StreamWriter& w) { w.Ext(v); });
      break;
    case StreamReader::FieldType::Bool: break;  // any byte reads as yes or no
  }
  return out;
}

// A stored number by its place: among the base part's (a blank design holds nothing more) or the kind's own.
std::string Which(size_t index, size_t pos) {
  static const size_t base = [] {
    auto d = CreateDesign(37);
    AddLabel(*d, [](TextLabel&) {});
    StreamWriter w;
    d->SaveToStream(w);
    std::vector<std::pair<size_t, StreamReader::FieldType>> fields;
    StreamReader r(w.Bytes);
    r.Fields = &fields;
    CreateDesignFromStream(37, r);
    return fields.size();
  }();
  const std::string at = " at byte " + std::to_string(pos);
  return index < base ? "base number " + std::to_string(index) + at
                      : "own number " + std::to_string(index - base) + at;
}

// Stored numbers that may hold anything: colours, and the one score no ring shows.
bool HoldsFreeValue(const Design& d, int64_t v) {
  std::vector<int64_t> free;
  for (size_t i = 0; i < d.Labels.Count(); ++i) free.push_back(d.Labels[i].LabelColor);
  if (const auto* c = dynamic_cast<const CalendarPaper*>(&d)) free.push_back(c->HighlightColor);
  if (const auto* s = dynamic_cast<const StripboardPaper*>(&d)) free.insert(free.end(), {s->StripColor, s->HoleColor});
  if (const auto* g = dynamic_cast<const DialPaper*>(&d)) free.push_back(g->FontColor);
  if (const auto* t = dynamic_cast<const TargetPaper*>(&d)) free.push_back(t->Scores[0]);
  return std::find(free.begin(), free.end(), v) != free.end();
}

// A design holding a value whose reading its Part states, as that value is read; null for any other.
std::unique_ptr<Design> AsThePartReads(const Design& d) {
  auto as = CreateDesign(d.Kind);
  as->Assign(d);
  bool changed = false;
  if (auto* g = dynamic_cast<DialPaper*>(as.get()); g && g->LabelEvery > 3) {
    g->LabelEvery = 3;
    changed = true;
  }
  // A table's label of no column is free; one of a cell beyond the table is not shown.
  if (const auto* t = dynamic_cast<const TablePaper*>(&d))
    for (size_t i = as->Labels.Count(); i-- > 0;) {
      TextLabel& l = as->Labels[i];
      if (l.CellColumn == -1 && l.CellRow != -1) {
        l.CellRow = -1;
        changed = true;
      } else if (l.CellColumn != -1 && (l.CellColumn > t->ColCount || l.CellRow > t->RowCount)) {
        as->Labels.Delete(i);
        changed = true;
      }
    }
  return changed ? std::move(as) : nullptr;
}

// The printed page, as text.
std::string Printed(Design& d) {
  FixedTextMeasurer m;
  Metafile mf;
  d.UpdateAreaSize();
  RenderMetafile(mf, m, d, true, dmOutput);
  return mf.ToJson();
}

}  // namespace

class DamagedValuesTest : public CoreTest {
 protected:
  void TearDown() override {
    SavedDesigns.Clear();
    CoreTest::TearDown();
  }
};

// Each value that once froze, exhausted memory or overflowed the drawing.
TEST_F(DamagedValuesTest, OneAbsurdValueLeavesOnlyItsDesignOut) {
  const ValueCase cases[] = {
      {"division count 1946157106", 0, [](Design& d) {
         As<CartesianPaper>(d).XScaleKind = skNDivided;
         As<CartesianPaper>(d).XDivCount = 1946157106;
       }},
      {"area edge 2.07e35 cm", 33, [](Design& d) { d.AreaRight = 2.07e35L; }},
      {"label angle 1828716544", 0, [](Design& d) { AddLabel(d, [](TextLabel& e) { e.LabelAngle = 1828716544; }); }},
      {"label far off the sheet", 1, [](Design& d) { AddLabel(d, [](TextLabel& e) { e.LabelX = 1e9L; }); }},
      {"label of no size", 12, [](Design& d) { AddLabel(d, [](TextLabel& e) { e.LabelFontSize = 0; }); }},
      {"sheet width NaN", 1, [](Design& d) { d.SheetWidth = kNaN; }},
      {"area top -infinity", 0, [](Design& d) { d.AreaTop = -kInf; }},
      {"edges crossed", 0, [](Design& d) { std::swap(d.AreaLeft, d.AreaRight); }},
      {"area 1e-300 cm high", 12, [](Design& d) { d.AreaBottom = d.AreaTop + 1e-300L; }},
      {"pen width 2000000000", 26, [](Design& d) { d.LineStyles.MajorWidth = 2000000000; }},
      {"custom step infinite", 1, [](Design& d) { As<CartesianPaper>(d).XStep = kInf; }},
      {"custom step 0", 1, [](Design& d) { As<CartesianPaper>(d).YStep = 0; }},
      {"graduated maximum 1e30", 12, [](Design& d) { GraduatedAxesPaper::SetRange(As<GraduatedAxesPaper>(d).XAxis, 1e30L, 0); }},
      {"graduated font size -5", 12, [](Design& d) { As<GraduatedAxesPaper>(d).FontSize = -5; }},
      {"graduated secondary lines 7", 12, [](Design& d) { As<GraduatedAxesPaper>(d).YAxis.SubDivs = 7; }},
      {"Weibull points 100000", 26, [](Design& d) { As<CartesianPaper>(d).YDivCount = 100000; }},
      {"Mercator latitude 89.5", 22, [](Design& d) { As<CartesianPaper>(d).XStep = 89.5L; }},
      {"logit decades 40", 27, [](Design& d) { As<CartesianPaper>(d).XDivIndex = 40; }},
      {"binomial circle range 7", 33, [](Design& d) { As<CartesianPaper>(d).XDivCount = 7; }},
      {"threshold NaN", 26, [](Design& d) { As<CartesianPaper>(d).SubdivThreshold5 = kNaN; }},
      {"standard grid on custom steps", 0, [](Design& d) { As<CartesianPaper>(d).YScaleKind = skCustomStep; }},
      {"standard grid, metric list entry 4", 0, [](Design& d) { As<CartesianPaper>(d).XDivIndex = 4; }},
      {"triangle grid N divided, index 6", 8, [](Design& d) {
         As<CartesianPaper>(d).XScaleKind = skNDivided;
         As<CartesianPaper>(d).XDivIndex = 6;
       }},
      {"dot circle kept count 1", 3, [](Design& d) { As<CircularDotsPaper>(d).DivCount = 1; }},
      {"dot circle thresholds out of order", 3, [](Design& d) { As<CircularDotsPaper>(d).SubdivThreshold2 = 2; }},
      {"dial labels choice -1", 40, [](Design& d) { As<DialPaper>(d).LabelEvery = -1; }},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = Changed(c);
    EXPECT_FALSE(d->ValuesInRange());
    DesignList l;
    ASSERT_TRUE(l.Parse(FileAround(*d))) << "the stream itself reads";
    ASSERT_EQ(l.Count(), 2u);
    EXPECT_EQ(l.SavedDesign(0)->DesignName, "Before");
    EXPECT_EQ(l.SavedDesign(1)->DesignName, "After");
    EXPECT_EQ(l.LeftOut(), std::vector<std::string>{"Middle"});
  }
}

// Every number each kind reads, changed one at a time to a value no editor produces: the design
// is left out and the rest kept, or the file is damaged where the stream cannot be followed; and
// drawn anyway, every view stays within the page's primitive limit, quickly.
TEST_F(DamagedValuesTest, EveryStoredNumberOfEveryKindIsChecked) {
  FixedTextMeasurer m;
  const size_t at = MiddleStart();
  double slowest = 0;
  std::string slowestCase;
  for (int k = 0; k < kKindCount; ++k) {
    auto d = CreateDesign(k);
    ASSERT_TRUE(d) << k;
    AddLabel(*d, [](TextLabel& e) { e.LabelX = e.LabelY = 5; });
    const std::vector<uint8_t> file = FileAround(*d);
    std::vector<std::pair<size_t, StreamReader::FieldType>> fields;
    {
      StreamReader r(file.data() + at, file.size() - at);
      r.Fields = &fields;
      CreateDesignFromStream(k, r);
    }
    for (size_t i = 0; i < fields.size(); ++i) {
      const auto [pos, type] = fields[i];
      if (pos == 0) continue;  // the kind byte again: a disagreeing one fails the file
      std::vector<Absurd> values = AbsurdValues(type);
      if (type == StreamReader::FieldType::Int32) {
        StreamWriter w;
        w.Int32(0x00ABCDEF);
        std::vector<uint8_t> b = file;
        std::copy(w.Bytes.begin(), w.Bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at + pos));
        try {
          StreamReader r(b.data() + at, b.size() - at);
          if (HoldsFreeValue(*CreateDesignFromStream(k, r), 0x00ABCDEF)) continue;
        } catch (const StreamError&) {
        }
      }
      for (const Absurd& v : values) {
        SCOPED_TRACE("kind " + std::to_string(k) + ", " + Which(i, pos) + " := " + v.shown);
        std::vector<uint8_t> b = file;
        std::copy(v.bytes.begin(), v.bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at + pos));
        std::unique_ptr<Design> back;
        try {
          StreamReader r(b.data() + at, b.size() - at);
          back = CreateDesignFromStream(k, r);
        } catch (const StreamError&) {
        }
        DesignList l;
        const bool read = l.Parse(b);
        if (!back) {
          EXPECT_FALSE(read) << "a stream that cannot be followed damages the file";
          continue;
        }
        if (const auto as = AsThePartReads(*back)) {
          EXPECT_TRUE(back->ValuesInRange());
          EXPECT_TRUE(read);
          EXPECT_EQ(l.Count(), 3u);
          EXPECT_EQ(Printed(*back), Printed(*as));
          continue;
        }
        EXPECT_FALSE(back->ValuesInRange());
        EXPECT_TRUE(read);
        EXPECT_EQ(l.Count(), 2u);
        if (l.Count() == 2u) {
          EXPECT_EQ(l.SavedDesign(0)->DesignName, "Before");
          EXPECT_EQ(l.SavedDesign(1)->DesignName, "After");
          EXPECT_EQ(l.LeftOut(), std::vector<std::string>{"Middle"});
        }

        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_LE(DrawEveryView(*back, m), kMaxPagePrimitives);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (s > slowest) {
          slowest = s;
          slowestCase = "kind " + std::to_string(k) + ", " + Which(i, pos) + " := " + v.shown;
        }
      }
    }
  }
  // Sanitizer builds on a loaded machine run many times slower: the bound is for runaway loops
  // (minutes, gigabytes), not for speed.
  EXPECT_LT(slowest, 20.0) << slowestCase;
  std::printf("slowest drawing of a damaged design: %.3f s (%s)\n", slowest, slowestCase.c_str());
}

// What the editors can produce at their limits is kept: leaving it out would lose the user's design.
TEST_F(DamagedValuesTest, EditorLimitsAreKept) {
  const ValueCase cases[] = {
      {"500 divisions", 0, [](Design& d) {
         As<CartesianPaper>(d).YScaleKind = skNDivided;
         As<CartesianPaper>(d).YDivCount = 500;
       }},
      {"label turned -360", 0, [](Design& d) { AddLabel(d, [](TextLabel& e) { e.LabelAngle = -360; }); }},
      {"label turned 360 in a table cell", 1, [](Design& d) {
         AddLabel(d, [](TextLabel& e) {
           e.LabelAngle = 360;
           e.CellColumn = e.CellRow = 3;
         });
       }},
      {"step 0.1 cm", 1, [](Design& d) { As<CartesianPaper>(d).XStep = 0.1L; }},
      {"step 5 cm", 1, [](Design& d) { As<CartesianPaper>(d).YStep = 5; }},
      {"step 1.9685039 in", 1, [](Design& d) { As<CartesianPaper>(d).YStep = 1.9685039L * 2.54L; }},
      {"graduated -10000 to 100000", 12, [](Design& d) { GraduatedAxesPaper::SetRange(As<GraduatedAxesPaper>(d).XAxis, 100000, -10000); }},
      {"graduated 0 to 1e-9", 12, [](Design& d) { GraduatedAxesPaper::SetRange(As<GraduatedAxesPaper>(d).YAxis, 1e-9L, 0); }},
      {"graduated font 10 mm, sparsest", 12, [](Design& d) {
         As<GraduatedAxesPaper>(d).FontSize = 1000;
         GraduatedAxesPaper::ChooseStep(As<GraduatedAxesPaper>(d).XAxis, 0);
       }},
      {"Weibull 65 points", 26, [](Design& d) { As<CartesianPaper>(d).YDivCount = 65; }},
      {"Weibull 2 points", 26, [](Design& d) { As<CartesianPaper>(d).YDivCount = 2; }},
      {"Mercator latitude 80", 22, [](Design& d) { As<CartesianPaper>(d).XStep = 80; }},
      {"Mercator latitude 0", 22, [](Design& d) { As<CartesianPaper>(d).XStep = 0; }},
      {"binomial 0 to 800, circle 0 to 90", 33, [](Design& d) {
         As<CartesianPaper>(d).XDivIndex = 6;
         As<CartesianPaper>(d).XDivCount = 90;
         As<CartesianPaper>(d).YDivIndex = 10;
       }},
      {"thresholds at their floors", 27, [](Design& d) {
         As<CartesianPaper>(d).SubdivThreshold10 = 0.5L;
         As<CartesianPaper>(d).SubdivThreshold5 = 0.25L;
         As<CartesianPaper>(d).SubdivThreshold2 = 0.1L;
       }},
      {"standard grid N divided after the 8-cycle list", 0, [](Design& d) {
         As<CartesianPaper>(d).XScaleKind = skNDivided;
         As<CartesianPaper>(d).XDivIndex = 7;
       }},
      {"dot circle N divided 100, then metric", 3, [](Design& d) {
         As<CircularDotsPaper>(d).DivCount = 100;
         As<CircularDotsPaper>(d).ScaleKind = skMetric;
         As<CircularDotsPaper>(d).DivIndex = 3;
       }},
      {"dial labels every fifth and none", 40, [](Design& d) { As<DialPaper>(d).LabelEvery = 3; }},
      {"dial no labels", 40, [](Design& d) { As<DialPaper>(d).LabelEvery = 0; }},
      {"graduated densest and sparsest", 12, [](Design& d) {
         GraduatedAxesPaper::ChooseStep(As<GraduatedAxesPaper>(d).XAxis, 0);
         GraduatedAxesPaper::ChooseStep(As<GraduatedAxesPaper>(d).YAxis, 5);
       }},
      {"dotted minor pen, widest major", 0, [](Design& d) {
         d.LineStyles.MinorWidth = 0;
         d.LineStyles.MajorWidth = 100;
       }},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    DesignList l;
    ASSERT_TRUE(l.Parse(FileAround(*Changed(c))));
    EXPECT_EQ(l.Count(), 3u);
    EXPECT_TRUE(l.LeftOut().empty());
  }
  // Every built kind's defaults, in both orientations and both unit systems.
  for (uint8_t unit : {uint8_t{0}, uint8_t{1}})
    for (int k = 0; k < kKindCount; ++k)
      for (uint8_t o : {uint8_t{0}, uint8_t{1}}) {
        GlobalSettings.UnitSystem = unit;
        ApplyUnitFactor();
        auto d = CreateDesign(k);
        if (!d) continue;
        d->Orientation = o;
        d->TakeSheet();
        d->FitAreaToSheet(d->SheetWidth, d->SheetHeight);
        EXPECT_TRUE(d->ValuesInRange()) << "kind " << k << " orientation " << int(o) << " unit " << int(unit);
      }
}

// Stored values whose reading a Part states keep their design, which draws as the value they are read as.
TEST_F(DamagedValuesTest, ValuesReadAsTheirPartSaysKeepTheDesign) {
  const auto le = [](int32_t v) {
    return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(uint32_t(v) >> 24)};
  };
  // The dial's part ends: LabelEvery (4), ShowCenter (1), FontHeight (10), FontColour (4), FontStyle (1),
  // the name "Arial" (4 + 5), TickSize (4), DeadAngle (10), HideOutline (1). The manuscript's: the 20
  // clef bytes, then UniformLines (1).
  // A table of 20 rows and 8 columns ends with 4 + 21 × 10 + 4 + 9 × 10 bytes, after its labels, each
  // ending with its column and row.
  const size_t labelEvery = 44, clef0 = 21, clef1 = 20, column = 308 + 8, row = 308 + 4;
  std::vector<uint8_t> columnRow;
  for (int32_t v : {-1, INT32_MAX}) {
    const std::vector<uint8_t> b = le(v);
    columnRow.insert(columnRow.end(), b.begin(), b.end());
  }
  const auto inCell = [](Design& d) {
    AddLabel(d, [](TextLabel& e) {
      e.LabelX = e.LabelY = 5;
      e.CellColumn = 2, e.CellRow = 3;
    });
  };
  const auto noLabel = [](Design& d) { d.Labels.Clear(); };
  const struct {
    const char* what;
    int kind;
    std::function<void(Design&)> setup;
    size_t fromEnd;
    std::vector<uint8_t> stored;
    std::function<void(Design&)> readAs;  // null: left out
  } cases[] = {
      {"dial labels choice 4", 40, nullptr, labelEvery, le(4), [](Design& d) { As<DialPaper>(d).LabelEvery = 3; }},
      {"dial labels choice 2147483647", 40, nullptr, labelEvery, le(INT32_MAX),
       [](Design& d) { As<DialPaper>(d).LabelEvery = 3; }},
      {"dial labels choice -1", 40, nullptr, labelEvery, le(-1), nullptr},
      {"G clef stored as 7", 23, nullptr, clef0, {7}, [](Design& d) { As<MusicManuscriptPaper>(d).Clefs[0] = 0; }},
      {"F clef stored as 255", 23, nullptr, clef1, {255}, [](Design& d) { As<MusicManuscriptPaper>(d).Clefs[1] = 0; }},
      {"tablature clef 9 on its one staff", 24, nullptr, clef0, {9},
       [](Design& d) { As<MusicManuscriptPaper>(d).Clefs[0] = 0; }},
      {"table label in column 150", 28, inCell, column, le(150), noLabel},
      {"table label in row 1946157106", 28, inCell, row, le(1946157106), noLabel},
      {"table label of no column, row 2147483647", 28, inCell, column, columnRow,
       [](Design& d) { d.Labels[0].CellColumn = d.Labels[0].CellRow = -1; }},
      {"table label in column -5", 28, inCell, column, le(-5), nullptr},
      {"table label in row -4", 28, inCell, row, le(-4), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DesignList one;
    auto d = CreateDesign(c.kind);
    if (c.setup) c.setup(*d);
    one.AddCopy(*d, "Stored");
    std::vector<uint8_t> b = one.FileBytes();
    std::copy(c.stored.begin(), c.stored.end(), b.end() - static_cast<std::ptrdiff_t>(c.fromEnd));
    DesignList l;
    ASSERT_TRUE(l.Parse(b));
    if (!c.readAs) {
      EXPECT_EQ(l.Count(), 0u);
      EXPECT_EQ(l.LeftOut(), std::vector<std::string>{"Stored"});
      continue;
    }
    ASSERT_EQ(l.Count(), 1u);
    EXPECT_TRUE(l.LeftOut().empty());
    EXPECT_EQ(l.FileBytes(), b) << "written back as stored";
    Design& kept = *l.SavedDesign(0);
    c.readAs(*d);
    d->DesignName = kept.DesignName;
    EXPECT_EQ(Printed(kept), Printed(*d));
  }
}

// At start: the others are kept, the file goes aside untouched, the user is told the names once.
TEST_F(DamagedValuesTest, StartUpKeepsTheOthersAndTheDamagedCopy) {
  auto bad = CreateDesign(26);
  As<CartesianPaper>(*bad).YDivCount = 1946157106;
  const std::vector<uint8_t> bytes = FileAround(*bad);
  const std::string path = dir_ + "/" + SavedDesignsFileName;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

  const bool designsOk = LoadSavedDesigns();
  EXPECT_FALSE(designsOk) << "the file is to be kept aside";
  ASSERT_EQ(SavedDesigns.Count(), 2u);
  const DamagedFile damaged = KeepDamagedDataFiles(true, designsOk);
  EXPECT_EQ(damaged.designsLeftOut, std::vector<std::string>{"Middle"});
  ASSERT_FALSE(damaged.designsKept.empty());
  EXPECT_EQ(Slurp(damaged.designsKept), std::string(bytes.begin(), bytes.end()));
  EXPECT_FALSE(damaged.settingsKeepFailed || damaged.designsKeepFailed || !damaged.settingsKept.empty());

  const std::string told = DamagedDataMessage(damaged);
  EXPECT_NE(told.find("\"Middle\""), std::string::npos) << told;
  EXPECT_EQ(told.find("\"Before\""), std::string::npos) << told;
  EXPECT_NE(told.find(damaged.designsKept), std::string::npos) << told;
  EXPECT_EQ(told.find("could not be read"), std::string::npos) << "the file was read: " << told;

  // The list written back holds the two others; the next start tells nothing.
  ASSERT_TRUE(WriteSavedDesigns());
  SavedDesigns.Clear();
  EXPECT_TRUE(LoadSavedDesigns());
  EXPECT_EQ(SavedDesigns.Count(), 2u);
  EXPECT_EQ(DamagedDataMessage(KeepDamagedDataFiles(true, true)), "");
}

// One changed byte of a settings file with one absurd value: the file counts as damaged.
TEST_F(DamagedValuesTest, SettingsWithOneAbsurdValueAreDamaged) {
  const struct {
    const char* what;
    std::function<void()> set;
    bool damaged;
  } cases[] = {
      {"label angle 1828716544", [] { GlobalSettings.LabelAngle = 1828716544; }, true},
      {"label angle -360", [] { GlobalSettings.LabelAngle = -360; }, false},
      {"label font size NaN", [] { GlobalSettings.LabelFontSize = kNaN; }, true},
      {"threshold 10 infinite", [] { GlobalSettings.SubdivThreshold10 = kInf; }, true},
      {"threshold 2 at its floor in inches", [] { GlobalSettings.SubdivThreshold2 = 0.04L * 2.54L; }, false},
      {"accuracy NaN", [] { GlobalSettings.AccuracyY = kNaN; }, true},
      {"pen width -1 in a line set of the list", [] { LineSets.Append({"Odd", 0, -1, 0, 5, 0, 5}); }, true},
      {"pen width 100 in the multi-line set", [] { GlobalSettings.MultiLineSet.MediumWidth = 100; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSettings();
    c.set();
    const std::vector<uint8_t> bytes = SettingsFileBytes();
    ResetSettings();
    EXPECT_EQ(ParseSettingsFile(bytes), !c.damaged);
  }
}

// A length byte covering the NUL bytes after the name: one name everywhere.
TEST_F(DamagedValuesTest, NameLengthOverTrailingNulsGivesTheShownName) {
  DesignList l;
  l.AddCopy(*CreateDesign(0), "Grid A");
  std::vector<uint8_t> b = l.FileBytes();
  // Magic, count, kind byte, then the design: its name's length byte at 169.
  const size_t at = 24 + 169;
  ASSERT_EQ(b[at], 6);
  b[at] = 30;
  DesignList back;
  ASSERT_TRUE(back.Parse(b));
  EXPECT_EQ(back.SavedDesign(0)->DesignName, "Grid A");
}

// A design whose drawing would need more than a page can hold.
class ManyLines : public CartesianPaper {
 public:
  int32_t lines = 0, points = 0;
  DrawResult Draw(Canvas& c, int32_t, int32_t, const LineSet&, DrawMode) const override {
    for (int32_t i = 0; i < lines; ++i) {
      c.MoveTo(i, 0);
      c.LineTo(i, 100);
    }
    if (points > 0) c.Polyline(std::vector<Point>(static_cast<size_t>(points)));
    return {};
  }
};

TEST_F(DamagedValuesTest, APageStopsAtThePrimitiveLimit) {
  const struct {
    int32_t lines, points;
    bool stopped;
  } cases[] = {
      {1000, 0, false},
      {static_cast<int32_t>(kMaxPagePrimitives / 2), 0, true},  // two primitives a line
      {0, static_cast<int32_t>(kMaxPagePrimitives), true},      // one list too long, refused whole
      {0, 1000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines, " + std::to_string(c.points) + " points");
    ManyLines d;
    d.PlaceAreaFull(19.93L, 28.7L);
    d.UpdateAreaSize();
    d.lines = c.lines;
    d.points = c.points;
    Metafile mf;
    FixedTextMeasurer m;
    RenderMetafile(mf, m, d, true, dmOutput);
    EXPECT_EQ(mf.Stopped, c.stopped);
    size_t used = 0;
    for (const MetafileRecord& r : mf.Records) used += 1 + r.points.size() + r.counts.size();
    EXPECT_LE(used, kMaxPagePrimitives);
    // What was recorded still replays; nothing half-made is left in the list.
    for (const MetafileRecord& r : mf.Records) {
      if (r.op == RecordOp::Polyline) {
        EXPECT_EQ(r.points.size(), static_cast<size_t>(c.points));
      }
    }
  }
  // A new page starts afresh.
  Metafile mf;
  FixedTextMeasurer m;
  mf.Stopped = true;
  RenderMetafile(mf, m, *CreateDesign(0), true, dmOutput);
  EXPECT_FALSE(mf.Stopped);
}

// In-range designs whose layout asks for absurd counts draw nothing of them, quickly.
TEST_F(DamagedValuesTest, LayoutsAskingForCountlessLinesStayBounded) {
  FixedTextMeasurer m;
  // The binomial ordinate grows with the square of height over grid width: a narrow area asks for billions.
  for (Extended w = 0.5L; w < 3; w += 0.125L) {
    auto d = CreateDesign(33);
    d->AreaRight = d->AreaLeft + w;
    d->UpdateAreaSize();
    ASSERT_TRUE(d->ValuesInRange()) << w;
    Metafile mf;
    RenderMetafile(mf, m, *d, false, dmOutput);
    EXPECT_FALSE(mf.Stopped) << w;
  }
  // A design that never went through a file: the drawing itself caps its loops.
  auto g = CreateDesign(12);
  auto& a = As<GraduatedAxesPaper>(*g).XAxis;
  a.Count = std::numeric_limits<int32_t>::max();
  a.SubDivs = 10;
  auto w = CreateDesign(26);
  As<CartesianPaper>(*w).MedianRanks = true;
  As<CartesianPaper>(*w).YDivCount = std::numeric_limits<int32_t>::max();
  auto n = CreateDesign(0);
  As<CartesianPaper>(*n).XScaleKind = skNDivided;
  As<CartesianPaper>(*n).XDivCount = std::numeric_limits<int32_t>::max();
  for (Design* d : {g.get(), w.get(), n.get()}) {
    Metafile mf;
    RenderMetafile(mf, m, *d, true, dmOutput);
    EXPECT_FALSE(mf.Stopped) << int(d->Kind);
    EXPECT_LT(mf.Records.size(), 4u * kMaxDrawLines) << int(d->Kind);
  }
  // An area no sheet holds is not drawn at all.
  auto far = CreateDesign(0);
  far->AreaRight = 2.07e35L;
  far->UpdateAreaSize();
  Metafile mf;
  EXPECT_FALSE(RenderMetafile(mf, m, *far, true, dmOutput));
  EXPECT_TRUE(mf.Records.empty());
}

// Temporaries of a killed atomic write go at the next start; nothing else does.
TEST_F(DamagedValuesTest, LeftoverTemporariesAreRemoved) {
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {"Config.qvx.AbC123", true},
      {"PersoPap.qvx.x1Y2z3", true},
      {"Config.qvx", false},
      {"PersoPap.qvx", false},
      {"Config.qvx.damaged-20261222-101010", false},
      {"Config.qvx.AbC12", false},
      {"Config.qvx.AbC1234", false},
      {"Config.qvx.AbC-12", false},
      {"Other.qvx.AbC123", false},
      {"xConfig.qvx.AbC123", false},
  };
  for (const auto& c : cases) std::ofstream(dir_ + "/" + c.name) << "x";
  ::mkdir((dir_ + "/PersoPap.qvx.Dir123").c_str(), 0700);  // not a file of ours
  EXPECT_EQ(RemoveLeftoverTemporaries(), 2);
  for (const auto& c : cases) EXPECT_EQ(Exists(dir_ + "/" + c.name), !c.removed) << c.name;
  EXPECT_TRUE(Exists(dir_ + "/PersoPap.qvx.Dir123"));
}

// Reading creates no directory; writing does, and names why it cannot.
TEST_F(DamagedValuesTest, DataDirectoryIsMadeOnlyToWrite) {
  const std::string home = dir_ + "/a/b";
  SetDataDir(home);
  EXPECT_TRUE(ReadSettings());
  EXPECT_TRUE(LoadSavedDesigns());
  EXPECT_FALSE(Exists(home));
  EXPECT_EQ(DataDirProblem(), "");
  std::string err;
  ASSERT_TRUE(WriteSettings(&err)) << err;
  EXPECT_TRUE(Exists(home + "/" + ConfigFileName));

  const std::string file = dir_ + "/plain";
  std::ofstream(file) << "x";
  SetDataDir(file);
  EXPECT_NE(DataDirProblem().find("is not a directory"), std::string::npos) << DataDirProblem();
  EXPECT_FALSE(WriteSettings(&err));
  EXPECT_NE(err.find("Not a directory"), std::string::npos) << err;
  EXPECT_EQ(Slurp(file), "x");

  SetDataDir(dir_);
  EXPECT_FALSE(AtomicWriteFile(dir_ + "/none/x.qvx", {1, 2}, &err));
  EXPECT_NE(err.find(": No such file or directory"), std::string::npos) << err;
}
