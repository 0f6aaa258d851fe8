// Handwriting papers: writing lines single and paired, the slanted guide
// lines, the notches, and their stored fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "../common/Designs.h"
#include "Fixtures.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/handwriting/NotchLinesPaper.h"
#include "designs/handwriting/PairedLinesPaper.h"
#include "kinds/KindTable.h"

namespace {
// Writing lines are drawn in the major pen and slanted guide lines in the medium one, so WithColor
// can separate them by these two values, which must stay different.
constexpr Color kMajor = 0x11, kMedium = 0x22;

// The area 19 x 27.7 cm at the top-left of the sheet, pens told apart by colour.
void Prepare(Design& d, Extended w = 19, Extended h = 27.7L) {
  // The edges are set directly, so UpdateAreaSize has to follow: DrawnAtScale takes its size from
  // AreaWidth and AreaHeight.
  d.AreaLeft = 0, d.AreaTop = 0, d.AreaRight = w, d.AreaBottom = h;
  d.UpdateAreaSize();
  d.LineStyles.MajorColor = kMajor, d.LineStyles.MediumColor = kMedium;
  d.LineStyles.MajorWidth = d.LineStyles.MediumWidth = 10;
}

// Drawn at 1000 units per cm with the area's corner at (0, 0).
Metafile DrawnAtScale(const Design& d, DrawMode mode = dmOutput) {
  Metafile mf;
  FixedTextMeasurer m;
  RecordingCanvas c(mf, m);
  // y grows upwards, so the height goes in negative: an area of 19 x 27.7 cm is drawn 19000 wide
  // and down to -27700.
  d.Draw(c, Nearest(d.AreaWidth * 1000), -Nearest(d.AreaHeight * 1000), d.LineStyles, mode);
  return mf;
}

std::vector<SeenLine> WithColor(const Metafile& mf, Color c) {
  std::vector<SeenLine> out;
  // Drawing order is kept, and the tests rely on it when they pick lines by index.
  for (const SeenLine& l : LinesOf(mf))
    if (l.pen.color == c) out.push_back(l);
  return out;
}


std::vector<uint8_t> BaseStream(const Design& d) {
  StreamWriter w;
  // The qualified call bypasses virtual dispatch, so only the part written by Design itself is
  // returned. A plain call would add the derived paper's fields, which the stream test appends by
  // hand.
  d.Design::SaveToStream(w);
  return w.Bytes;
}
}  // namespace

class HandwritingTest : public CoreTest {};

TEST_F(HandwritingTest, KindsCreateWithTheirDefaults) {
  auto s = CreateDesign(29), p = CreateDesign(30), n = CreateDesign(20);
  auto* single = dynamic_cast<SingleLinesPaper*>(s.get());
  auto* paired = dynamic_cast<PairedLinesPaper*>(p.get());
  auto* notch = dynamic_cast<NotchLinesPaper*>(n.get());
  ASSERT_TRUE(single && paired && notch);
  EXPECT_EQ(single->DesignName, "Single-lines handwriting paper");
  EXPECT_EQ(single->FrameClassName, "TFrSingleLine");
  EXPECT_EQ(single->Kind, 29);
  EXPECT_EQ(single->GroupGap, 1.0L);
  EXPECT_EQ(single->PairGap, 0);
  EXPECT_EQ(paired->DesignName, "Paired-lines Handwriting paper");
  EXPECT_EQ(paired->Kind, 30);
  EXPECT_EQ(paired->GroupGap, 0.7L);
  EXPECT_EQ(paired->PairGap, 0.3L);
  EXPECT_EQ(paired->SlantAngle, 75);
  EXPECT_EQ(notch->DesignName, "Notch paper");
  EXPECT_EQ(notch->NotchWidth, 0.8L);
  EXPECT_TRUE(single->ValuesInRange() && paired->ValuesInRange() && notch->ValuesInRange());
  // Paired lines leave the right margin to the sheet; the notches keep all four.
  EXPECT_EQ(paired->AreaRight, paired->SheetWidth);
  EXPECT_LT(notch->AreaRight, notch->SheetWidth);

  // Defaults are chosen when a design is created, so the unit system has to change before these
  // calls. The expected values are round fractions of an inch in centimetres: 0.4 in is 1.016,
  // 0.12 in is 0.3048, 0.2 in is 0.508 and 0.3 in is 0.762.
  GlobalSettings.UnitSystem = 1;
  ApplyUnitFactor();
  auto si = CreateDesign(29), pi = CreateDesign(30), ni = CreateDesign(20);
  EXPECT_EQ(dynamic_cast<SingleLinesPaper&>(*si).GroupGap, 1.016L);
  EXPECT_EQ(dynamic_cast<PairedLinesPaper&>(*pi).PairGap, 0.3048L);
  EXPECT_EQ(dynamic_cast<PairedLinesPaper&>(*pi).SlantGap, 0.508L);
  EXPECT_EQ(dynamic_cast<NotchLinesPaper&>(*ni).NotchWidth, 0.762L);
}

TEST_F(HandwritingTest, SingleLinesFillTheCentredBlock) {
  auto d = CreateDesign(29);
  Prepare(*d);
  // SingleLinesPaper is a PairedLinesPaper too, so the cast works on kind 29. With the slant left
  // on, medium lines would appear and the last check would fail.
  dynamic_cast<PairedLinesPaper&>(*d).ShowSlant = false;
  const std::vector<SeenLine> lines = WithColor(DrawnAtScale(*d), kMajor);
  // 27 lines a cm apart; the 27.5 cm block sits 1 mm below the area's top, the first line 1 cm lower.
  ASSERT_EQ(lines.size(), 27u);
  // The block is 27 line gaps and a half, so 27.7 - 27.5 = 0.2 cm is shared above and below it.
  // The first line lies at -1100 and the last at -27100, half a gap above the block's bottom at
  // -27600.
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].a, (Point{0, -100 - 1000 * int32_t(i + 1)})) << i;
    EXPECT_EQ(lines[i].b, (Point{19000, -100 - 1000 * int32_t(i + 1)})) << i;
  }
  EXPECT_TRUE(WithColor(DrawnAtScale(*d), kMedium).empty());
}

TEST_F(HandwritingTest, PairedLinesComeInPairsOfTheirGap) {
  auto d = CreateDesign(30);
  Prepare(*d);
  dynamic_cast<PairedLinesPaper&>(*d).ShowSlant = false;
  const std::vector<SeenLine> lines = WithColor(DrawnAtScale(*d), kMajor);
  // d = 1 cm, n = Trunc((27.7 - 0.35) / 1) = 27; block 27.35 cm, 1.75 mm below the area's top.
  ASSERT_EQ(lines.size(), 54u);
  // Each pair is drawn lower line first: for i = 0 at -1175, then its partner at -875. The pitch
  // from pair to pair is GroupGap + PairGap = 0.7 + 0.3 = 1 cm.
  for (size_t i = 0; i < 27; ++i) {
    const int32_t y = -175 - 1000 * int32_t(i + 1);
    EXPECT_EQ(lines[2 * i].a.y, y) << i;
    EXPECT_EQ(lines[2 * i + 1].a.y, y + 300) << i;  // 3 mm above it
  }
}

TEST_F(HandwritingTest, InclinedLinesKeepToTheBlockAtTheirAngle) {
  // Upright lines follow another rule and have their own test below, so the angles stop at 89.
  for (const Extended angle : {45.0L, 60.0L, 75.0L, 89.0L}) {
    auto d = CreateDesign(29);
    Prepare(*d, 19, 10);
    auto& p = dynamic_cast<PairedLinesPaper&>(*d);
    p.SlantAngle = angle;
    const Metafile mf = DrawnAtScale(*d);
    const std::vector<SeenLine> rules = WithColor(mf, kMajor), slants = WithColor(mf, kMedium);
    // Block: n = 9 lines, 9.5 cm high from yTop = -250 to yBottom = -9750.
    ASSERT_EQ(rules.size(), 9u);
    const int32_t yTop = -250, yBottom = -9750;
    // The cotangent tells how far a line moves sideways per unit of height: 1 at 45 degrees, about
    // 0.017 at 89.
    const Extended c = 1 / std::tan(angle * std::numbers::pi_v<Extended> / 180);
    ASSERT_FALSE(slants.empty());
    for (size_t k = 0; k < slants.size(); ++k) {
      const SeenLine& l = slants[k];
      EXPECT_TRUE(l.a.x >= 0 && l.b.x <= 19000 && l.a.y >= yBottom && l.b.y <= yTop) << angle << " " << k;
      // Every line crosses the bottom edge (or its extension) at xR - (k + 1) x 500.
      const Extended bottomX = l.a.x - (l.a.y - yBottom) * c;
      // Endpoints are whole units, and an error in y shifts the extended crossing by c times as
      // much, so the tolerance grows with c and reaches 4 units at 45 degrees.
      EXPECT_NEAR(bottomX, 19000 - 500.0L * (k + 1), 2 + 2 * c) << angle << " " << k;
      const Extended slope = Extended(l.b.y - l.a.y) / (l.b.x - l.a.x);
      EXPECT_NEAR(std::atan(slope) * 180 / std::numbers::pi_v<Extended>, angle, 0.5L) << angle << " " << k;
    }
    if (angle == 45) {
      // Counted from 1, line k meets the bottom at 19000 - 500 k and the top 9500 further right,
      // so it touches the block while 500 k < 28500, which holds up to k = 56.
      EXPECT_EQ(slants.size(), 56u);  // k x 5 mm < 19 cm + 9.5 cm
    }
  }
}

TEST_F(HandwritingTest, UprightAboveEightyNineDegreesFromTheLeftEdge) {
  auto d = CreateDesign(30);
  Prepare(*d, 19, 10);
  dynamic_cast<PairedLinesPaper&>(*d).SlantAngle = 90;
  const std::vector<SeenLine> slants = WithColor(DrawnAtScale(*d), kMedium);
  // The line at 0 counts too, so 38 whole gaps give 39 lines, the last on the right edge at 19000.
  ASSERT_EQ(slants.size(), 39u);  // a = 0 .. Trunc(19 / 0.5)
  for (size_t a = 0; a < slants.size(); ++a) {
    EXPECT_EQ(slants[a].a.x, 500 * int32_t(a));
    EXPECT_EQ(slants[a].b.x, 500 * int32_t(a));
    EXPECT_GT(slants[a].a.y, slants[a].b.y);  // from the top down to the bottom of the block
  }
}

TEST_F(HandwritingTest, DefaultNotchesAreCentredWithTheGapAboveTheTopRow) {
  auto d = CreateDesign(20);
  Prepare(*d);
  Metafile mf = DrawnAtScale(*d);
  std::vector<std::vector<Point>> boxes;
  // Each notch is one polyline, recorded from left to right within a row and row by row from the
  // bottom up.
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::Polyline) boxes.push_back(r.points);
  // Row pitch 1.2 cm: 23 rows; column pitch 1.2 cm: Trunc(19.4 / 1.2) = 16 columns.
  ASSERT_EQ(boxes.size(), 23u * 16u);
  // Block 18.8 cm wide: 1 mm left over on each side; 27.6 cm high: its bottom 0.5 mm above the area's.
  const std::vector<Point> first = {{100, -27650 + 240}, {100, -27650}, {900, -27650}, {900, -27650 + 240}};
  // The outline stays open at the top: down the left side, along the bottom and up the right side.
  EXPECT_EQ(boxes[0], first);
  // The last column needs no gap after it, so 0.4 cm is added to the 19 cm before dividing, and 16
  // x 1.2 - 0.4 = 18.8 cm are used.
  EXPECT_EQ(boxes[1][0].x, 1300);
  const std::vector<Point>& top = boxes[22 * 16];
  EXPECT_EQ(top[0].y, -27650 + 22 * 1200 + 240);
  // The block's top is at -50 and the top row reaches -27650 + 26400 + 240 = -1010, which leaves
  // 960.
  EXPECT_EQ(-50 - top[0].y, 4 * 240);  // the gap stays above the top row, inside the block

  auto& n = dynamic_cast<NotchLinesPaper&>(*d);
  n.NotchGapY = 2;
  n.NotchGapX = 0;
  mf = DrawnAtScale(*d);
  // The new drawing replaces mf, but this vector still holds the 368 boxes of the first one.
  boxes.clear();
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::Polyline) boxes.push_back(r.points);
  ASSERT_EQ(boxes.size(), 38u * 23u);  // row pitch 3 x 0.24 = 0.72 cm; 23 notches of 0.8 cm
  EXPECT_EQ(boxes[1][0].x, boxes[0][2].x);  // no horizontal gap: the boxes touch
  EXPECT_EQ(boxes[23][1].y - boxes[0][1].y, 720);
}

TEST_F(HandwritingTest, StreamFieldsFollowTheBase) {
  auto d = CreateDesign(30);
  auto& p = dynamic_cast<PairedLinesPaper&>(*d);
  p.GroupGap = 1, p.PairGap = 0.5L, p.SlantGap = 2, p.SlantAngle = 75, p.ShowSlant = true;
  // Numbers are stored as ten-byte extendeds, least byte first: eight bytes of mantissa with its
  // leading one written out, then two of sign and exponent.
  const std::vector<uint8_t> own = {
      0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F,  // GroupGap 1
      0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F,  // PairGap 0.5
      0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x40,  // SlantGap 2
      0, 0, 0, 0, 0, 0, 0, 0x96, 0x05, 0x40,  // SlantAngle 75
      1};                                     // ShowSlant
  std::vector<uint8_t> bytes = BaseStream(p);
  bytes.insert(bytes.end(), own.begin(), own.end());
  EXPECT_EQ(DesignBytes(p), bytes);
  bytes.back() = 0;
  // Back from the end come the flag, two exponent bytes and then the top mantissa byte. Changing
  // that one alone turns 1.171875 x 64 = 75 into 1 x 64.
  bytes[bytes.size() - 4] = 0x80;  // angle 64: mantissa 1.0, exponent 6
  StreamReader r(bytes);
  auto back = CreateDesignFromStream(30, r);
  EXPECT_EQ(r.Left(), 0u);
  auto& q = dynamic_cast<PairedLinesPaper&>(*back);
  EXPECT_EQ(q.PairGap, 0.5L);
  EXPECT_EQ(q.SlantAngle, 64);
  EXPECT_FALSE(q.ShowSlant);
  EXPECT_EQ(q.SlantGap, 2);

  auto n = CreateDesign(20);
  auto& t = dynamic_cast<NotchLinesPaper&>(*n);
  t.NotchWidth = 1, t.NotchGapX = 5, t.NotchGapY = 4, t.NotchHeight = 3;
  const std::vector<uint8_t> notch = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F, 5, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0};
  bytes = BaseStream(t);
  bytes.insert(bytes.end(), notch.begin(), notch.end());
  EXPECT_EQ(DesignBytes(t), bytes);
  EXPECT_EQ(DesignBytes(*CopyDesign(t)), bytes);
}

TEST_F(HandwritingTest, ValuesOutsideTheEditorsAreRefused) {
  auto p = CreateDesign(30), s = CreateDesign(29), n = CreateDesign(20);
  auto& paired = dynamic_cast<PairedLinesPaper&>(*p);
  auto& single = dynamic_cast<SingleLinesPaper&>(*s);
  auto& notch = dynamic_cast<NotchLinesPaper&>(*n);
  const struct {
    const char* what;
    std::function<void()> set;
    Design* d;
  } cases[] = {
      {"pair gap 0 on paired lines", [&] { paired.PairGap = 0; }, &paired},
      {"angle 44", [&] { paired.SlantAngle = 44; }, &paired},
      {"angle NaN", [&] { paired.SlantAngle = NAN; }, &paired},
      {"group gap 5.1", [&] { paired.GroupGap = 5.1L; }, &paired},
      {"single with a pair gap", [&] { single.PairGap = 0.3L; }, &single},
      {"slant gap 0", [&] { single.SlantGap = 0; }, &single},
      {"notch width 0.3", [&] { notch.NotchWidth = 0.3L; }, &notch},
      {"notch height 0", [&] { notch.NotchHeight = 0; }, &notch},
      {"vertical gap 1", [&] { notch.NotchGapY = 1; }, &notch},
      {"horizontal gap 11", [&] { notch.NotchGapX = 11; }, &notch},
  };
  for (const auto& c : cases) {
    // The cases share three objects, so the state is copied before each change and assigned back
    // afterwards. Otherwise one bad value would make later cases fail for the wrong reason.
    auto keep = CopyDesign(*c.d);
    c.set();
    // NaN compares false with both limits, so a range check that only asks "below the least or
    // above the most" would accept the NaN angle.
    EXPECT_FALSE(c.d->ValuesInRange()) << c.what;
    // Nothing runs away while drawing whatever the fields hold.
    c.d->AreaLeft = 0, c.d->AreaTop = 0, c.d->AreaRight = 19, c.d->AreaBottom = 27;
    c.d->UpdateAreaSize();
    DrawnAtScale(*c.d);
    c.d->Assign(*keep);
    c.d->Labels.Clear();
  }
  EXPECT_TRUE(paired.ValuesInRange());
  // GroupGap + PairGap is the pitch the height is divided by to count the lines, so zero has to be
  // caught before that division.
  paired.GroupGap = 0, paired.PairGap = 0;  // a zero pitch draws nothing
  EXPECT_TRUE(DrawnAtScale(paired).Records.empty());
}

TEST_F(HandwritingTest, FieldsListedUnderTheirStoredNamesInStreamOrder) {
  const auto names = [](const auto& list) {
    // The list is a tuple of field descriptions, and unpacking it keeps the tuple's order, so the
    // comparison covers the order as well as the names.
    return std::apply([](const auto&... f) { return std::vector<std::string>{f.Name...}; }, list);
  };
  EXPECT_EQ(names(PairedLinesPaper::FieldList()),
            (std::vector<std::string>{"GroupGap", "PairGap", "SlantGap", "SlantAngle", "ShowSlant"}));
  EXPECT_EQ(names(NotchLinesPaper::FieldList()),
            (std::vector<std::string>{"NotchWidth", "NotchGapX", "NotchGapY", "NotchHeight"}));
}

TEST_F(HandwritingTest, PairGapByKindAndTheEntriesSlack) {
  auto p = CreateDesign(30), s = CreateDesign(29);
  auto& paired = dynamic_cast<PairedLinesPaper&>(*p);
  auto& single = dynamic_cast<SingleLinesPaper&>(*s);
  // The slack is a billionth of the upper limit.
  constexpr Extended hair = 5e-10L, beyond = 1e-6L;
  // For the pair gap the upper limit 1 allows 1e-9, which covers a hair of 5e-10 at the lower
  // limit 0.1 as well. For the angle 90 allows 9e-8, more than 80 hairs = 4e-8, and for the group
  // gap 5 allows 5e-9, more than 8 hairs = 4e-9. Single lines allow only a pair gap of 0, where
  // the slack is 0 too, so even a hair is refused.
  const struct {
    const char* what;
    std::function<void()> set;
    Design* d;
    bool ok;
  } cases[] = {
      {"paired gap a hair under 0.1", [&] { paired.PairGap = 0.1L - hair; }, &paired, true},
      {"paired gap a hair over 1", [&] { paired.PairGap = 1 + hair; }, &paired, true},
      {"paired gap under 0.1", [&] { paired.PairGap = 0.1L - beyond; }, &paired, false},
      {"paired gap over 1", [&] { paired.PairGap = 1 + beyond; }, &paired, false},
      {"angle a hair over 90", [&] { paired.SlantAngle = 90 + 80 * hair; }, &paired, true},
      {"angle over 90", [&] { paired.SlantAngle = 90 + beyond; }, &paired, false},
      {"single gap a hair over 0", [&] { single.PairGap = hair; }, &single, false},
      {"single gap a hair under 0", [&] { single.PairGap = -hair; }, &single, false},
      {"single with the paired least", [&] { single.PairGap = PairedLinesPaper::kLeastPairGap; }, &single, false},
      {"single group gap a hair over 5", [&] { single.GroupGap = 5 + 8 * hair; }, &single, true},
  };
  for (const auto& c : cases) {
    auto keep = CopyDesign(*c.d);
    c.set();
    EXPECT_EQ(c.d->ValuesInRange(), c.ok) << c.what;
    c.d->Assign(*keep);
    c.d->Labels.Clear();
  }
  EXPECT_TRUE(paired.ValuesInRange() && single.ValuesInRange());
}
