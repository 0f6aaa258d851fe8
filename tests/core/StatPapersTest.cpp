/*
 * Checks the statistics and custom-division designs from the outside: CreateDesign makes one by
 * kind number, a test changes its fields, and Render draws it into a metafile whose lines and
 * texts are then counted or searched. The stored form is checked by comparing bytes, so a field
 * that is lost, added or moved shows up without being named. Rules behind the drawing, such as the
 * step of a graduated axis or the rounding of the binomial ordinate, are also called directly.
 * Area edges are written straight into the design, so UpdateAreaSize has to run before the area's
 * width or height is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "../common/Designs.h"
#include "Fixtures.h"
#include "model/Extended.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/statistics/BinomialPaper.h"
#include "designs/rectangular/CustomDivisionsPaper.h"
#include "designs/rectangular/GraduatedAxesPaper.h"
#include "designs/statistics/Scales.h"
#include "kinds/KindTable.h"

namespace {
// texts repeats the strings of mf's TextOut records in drawing order, so back() is the text drawn
// last.
struct StatPage {
  Metafile mf;
  std::vector<std::string> texts;
};

// The design is not const because UpdateAreaSize refreshes its size from edges that a test may
// just have changed.
StatPage Render(Design& d, bool wholePage = false) {
  d.UpdateAreaSize();
  StatPage p;
  FixedTextMeasurer m;
  RenderMetafile(p.mf, m, d, wholePage, dmOutput);
  for (const MetafileRecord& r : p.mf.Records)
    if (r.op == RecordOp::TextOut) p.texts.push_back(r.text);
  return p;
}


bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
}  // namespace

class StatPapersTest : public CoreTest {};

// Three routes must give the same bytes: saving, reading back and saving again, and CopyDesign.
// Left() being 0 adds that the reader takes exactly what the writer wrote.
TEST_F(StatPapersTest, EveryKindCreatesStreamsAndCopiesBitForBit) {
  const struct {
    int kind;
    const char* name;
    const char* frame;
  } kinds[] = {{1, "Customized rectangular", "TFrCustDiv"}, {12, "Custom graduated axes", "TFrGradu"},
               {22, "Mercator paper", "TFrMercator"},      {26, "Weibull paper", "TFrWeibull"},
               {27, "Logit-log paper", "TFrLogit"},        {33, "Binomial paper", "TFrBinomial"}};
  for (const auto& k : kinds) {
    auto d = CreateDesign(k.kind);
    ASSERT_TRUE(d) << k.kind;
    EXPECT_EQ(d->Kind, k.kind);
    EXPECT_EQ(d->DesignName, k.name);
    EXPECT_EQ(d->FrameClassName, k.frame);
    const std::vector<uint8_t> a = DesignBytes(*d);
    StreamReader r(a);
    auto back = CreateDesignFromStream(k.kind, r);
    EXPECT_EQ(r.Left(), 0u) << k.kind;
    EXPECT_EQ(DesignBytes(*back), a) << k.kind;
    EXPECT_EQ(DesignBytes(*CopyDesign(*d)), a) << k.kind;
    EXPECT_FALSE(Render(*d, true).mf.Records.empty()) << k.kind;
  }
  // The 68 own bytes are two axes of 24 (a 4-byte density and two 10-byte numbers) and five 4-byte
  // integers: 48 + 20.
  EXPECT_EQ(DesignBytes(*CreateDesign(12)).size(), 205u + 68u);
  EXPECT_EQ(CreateDesign(33)->Orientation, 1);
}

TEST_F(StatPapersTest, GraduatedOwnFieldsSitAtTheirOffsets) {
  auto d = CreateDesign(12);
  auto* g = dynamic_cast<GraduatedAxesPaper*>(d.get());
  g->XAxis.Density = 3, g->YAxis.Density = 2;
  // SetRange takes the maximum first, while the stream holds the minimum first: -1.5 lands at
  // offset 4 and 7.5 at 14.
  GraduatedAxesPaper::SetRange(g->XAxis, 7.5L, -1.5L);
  GraduatedAxesPaper::SetRange(g->YAxis, 9.5L, 2.5L);
  g->FontSize = 600, g->XAxis.SubDivs = 10, g->YAxis.SubDivs = 2, g->XLabelEvery = 5, g->YLabelEvery = 2;
  const std::vector<uint8_t> a = DesignBytes(*g);
  ASSERT_EQ(a.size(), 205u + 68u);
  const uint8_t* own = a.data() + 205;
  const struct {
    size_t at;
    int32_t value;
  } ints[] = {{0, 3}, {24, 2}, {48, 600}, {52, 10}, {56, 2}, {60, 5}, {64, 2}};
  for (const auto& f : ints) EXPECT_EQ(GetInt32(own + f.at), f.value) << "offset " << f.at;
  const struct {
    size_t at;
    double value;
  } exts[] = {{4, -1.5}, {14, 7.5}, {28, 2.5}, {38, 9.5}};
  // Halves are exact in binary, so narrowing to double loses nothing and equality can be asked
  // for.
  for (const auto& f : exts) EXPECT_EQ(static_cast<double>(DecodeExtended(own + f.at)), f.value) << "offset " << f.at;
}

TEST_F(StatPapersTest, GraduatedStepChoice) {
  // A higher density number gives a coarser step: for 0 to 10, 3 gives step 1, 4 gives 2 and 5
  // gives 5. First and Last are the range pushed outwards to whole steps, and Count is the
  // divisions between them. So -3 to 7 with step 2 becomes -4 to 8, which is 12 / 2 = 6 divisions.
  const struct {
    Extended min, max;
    int32_t density;
    Extended step, first, last;
    int32_t count, decimals;
  } cases[] = {
      {0, 10, 4, 2, 0, 10, 5, 0},        {0, 10, 3, 1, 0, 10, 10, 0}, {0, 10, 5, 5, 0, 10, 2, 0},
      {0, 0.35L, 4, 0.1L, 0, 0.4L, 4, 1}, {-3, 7, 4, 2, -4, 8, 6, 0}, {0, 11, 4, 2, 0, 12, 6, 0},
  };
  for (const auto& c : cases) {
    GraduatedAxis a;
    // Set before SetRange, which works out the step and its companions from the density it finds.
    a.Density = c.density;
    GraduatedAxesPaper::SetRange(a, c.max, c.min);
    EXPECT_NEAR(static_cast<double>(a.Step), static_cast<double>(c.step), 1e-12) << static_cast<double>(c.max);
    EXPECT_NEAR(static_cast<double>(a.First), static_cast<double>(c.first), 1e-12) << static_cast<double>(c.min);
    EXPECT_NEAR(static_cast<double>(a.Last), static_cast<double>(c.last), 1e-12) << static_cast<double>(c.max);
    EXPECT_EQ(a.Count, c.count);
    EXPECT_EQ(a.Decimals, c.decimals);
  }
}

// A design read back holds only what the frame's buttons and entries give.
TEST_F(StatPapersTest, GraduatedValuesAreTheFramesChoices) {
  // One list of values probes two fields with different choices: YLabelEvery accepts 1, 2 and 5,
  // SubDivs accepts 0, 2, 5 and 10.
  const struct {
    int32_t v;
    bool every, subdivs;
  } choices[] = {{-1, false, false}, {0, false, true}, {1, true, false}, {2, true, true}, {3, false, false},
                 {5, true, true},    {10, false, true}, {11, false, false}};
  for (const auto& c : choices) {
    auto d = CreateDesign(12);
    auto& g = static_cast<GraduatedAxesPaper&>(*d);
    g.YLabelEvery = c.v;
    EXPECT_EQ(g.ValuesInRange(), c.every) << c.v;
    // YLabelEvery goes back to a valid 1 so that only SubDivs decides the result.
    g.YLabelEvery = 1, g.XAxis.SubDivs = c.v;
    EXPECT_EQ(g.ValuesInRange(), c.subdivs) << c.v;
  }
  // The first two rows sit on the limits and pass: font size 200 and 1000, density 0 and 5,
  // minimum -10000, maximum 100000. Each later row breaks one rule, the last one because minimum
  // and maximum are equal.
  const struct {
    int32_t fontSize, density;
    Extended min, max;
    bool in;
  } fields[] = {{200, 0, -10000, 100000, true}, {1000, 5, 0, 1e-10L, true}, {199, 4, 0, 10, false},
                {1001, 4, 0, 10, false},        {400, 6, 0, 10, false},      {400, -1, 0, 10, false},
                {400, 4, -10001, 0, false},     {400, 4, 0, 100001, false},  {400, 4, 1, 1, false}};
  for (const auto& c : fields) {
    auto d = CreateDesign(12);
    auto& g = static_cast<GraduatedAxesPaper&>(*d);
    g.FontSize = c.fontSize;
    GraduatedAxesPaper::SetRange(g.XAxis, c.max, c.min);
    // Comes after SetRange, so the densities 6 and -1 reach ValuesInRange without being used to
    // choose a step.
    g.XAxis.Density = c.density;
    EXPECT_EQ(g.ValuesInRange(), c.in) << c.fontSize << " " << c.density << " " << c.min << " " << c.max;
  }
}

TEST_F(StatPapersTest, GraduatedLabelsAndSecondaryLines) {
  auto d = CreateDesign(12);
  auto* g = static_cast<GraduatedAxesPaper*>(d.get());
  StatPage p = Render(*g);
  for (const char* t : {"0", "2", "4", "6", "8", "10", "15", "20"}) EXPECT_TRUE(Has(p.texts, t)) << t;
  // n subdivisions put n - 1 lines inside each main division: 10 gives 9 in each of 5 + 4
  // divisions, 81 in all.
  const struct {
    int32_t subdivs;
    size_t lines;
  } cases[] = {{0, 0}, {2, 5 * 1 + 4 * 1}, {5, 5 * 4 + 4 * 4}, {10, 5 * 9 + 4 * 9}};  // 5 and 4 main divisions
  for (const auto& c : cases) {
    g->XAxis.SubDivs = g->YAxis.SubDivs = c.subdivs;
    // Three different colours let the secondary lines be picked out by their pen, 0x00FF00.
    g->LineStyles = {"t", 0x0000FF, 30, 0x00FF00, 20, 0xFF0000, 10};
    const std::vector<SeenLine> lines = LinesOf(Render(*g).mf);
    EXPECT_EQ(static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const SeenLine& l) { return l.pen.color == 0x00FF00; })),
              c.lines)
        << c.subdivs;
  }
}

TEST_F(StatPapersTest, CustomStepGrid) {
  auto d = CreateDesign(1);
  auto* c = static_cast<CartesianPaper*>(d.get());
  EXPECT_EQ(c->XStep, 0.5L);
  c->XStep = 0.1L;
  c->AreaLeft = 0, c->AreaRight = 20;
  size_t vertical = 0;
  for (const SeenLine& l : LinesOf(Render(*c).mf)) vertical += l.a.x == l.b.x && l.a.y != l.b.y;
  // 20 / 0.1 is 200 steps, and both edges have a line. 0.1 is not exact in binary, so a position
  // summed step by step could overshoot 20 and lose the last line.
  EXPECT_EQ(vertical, 201u);
  // The default step is chosen at creation, hence a new design after the switch. 0.508 is 2.54 /
  // 5, a fifth of an inch in centimetres.
  GlobalSettings.UnitSystem = 1;
  EXPECT_EQ(static_cast<CartesianPaper*>(CreateDesign(1).get())->XStep, 0.508L);
}

TEST_F(StatPapersTest, WeibullConstructions) {
  auto d = CreateDesign(26);
  auto* c = static_cast<CartesianPaper*>(d.get());
  const StatPage p = Render(*c);
  // Shape ruler 1, 2, 3 ... and median ranks 1, 5, 10 ... 50.
  for (const char* t : {"1", "2", "3", "5", "10", "45", "50"}) EXPECT_TRUE(Has(p.texts, t)) << t;
  EXPECT_FALSE(Has(p.texts, "49"));
  bool circle = false;
  // A PolyBezier has one start point and three points per curve, so 97 points are 32 curves.
  for (const MetafileRecord& r : p.mf.Records) circle |= r.op == RecordOp::PolyBezier && r.points.size() == 97;
  EXPECT_TRUE(circle);
  // Ten points on a tall axis: every rank labelled.
  c->YDivCount = 10;
  c->ExtraAxes = false;
  const StatPage ten = Render(*c);
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Has(ten.texts, std::to_string(i))) << i;
  // The 63.2 % line lies where the transform is 0.
  EXPECT_NEAR(static_cast<double>(WeibullTransform(1 - std::exp(-1.0L))), 0.0, 1e-15);
}

TEST_F(StatPapersTest, MercatorDefaults) {
  auto d = CreateDesign(22);
  const StatPage p = Render(*d);
  // Stops the test here, since back() on an empty vector is undefined.
  ASSERT_FALSE(p.texts.empty());
  EXPECT_EQ(p.texts.back(), "Mercator grid - latitude = 45.0\xC2\xB0");
}

// The ordinate range a diagram of the design's area gets, as RenderMetafile draws it.
int32_t OrdinateRange(BinomialPaper& b) {
  // The size must be current before it is scaled to 1000 units per centimetre. The height is
  // passed negative because y falls down the page.
  b.UpdateAreaSize();
  Metafile mf;
  FixedTextMeasurer m;
  RecordingCanvas c(mf, m);
  return b.OrdinateRange(c, Nearest(1000 * b.AreaWidth), -Nearest(1000 * b.AreaHeight));
}

TEST_F(StatPapersTest, BinomialOrdinateRounding) {
  auto d = CreateDesign(33);
  auto* b = static_cast<BinomialPaper*>(d.get());
  b->YDivIndex = 10;
  // Rules out 0, which would also pass the divisibility check below.
  EXPECT_GT(OrdinateRange(*b), 0);
  EXPECT_EQ(OrdinateRange(*b) % 10, 0);
  b->YDivIndex = 1;
  // With an index of 1 nothing is rounded away, so this is the raw range. An index of 5 must round
  // it down: a raw 173 would give 170.
  const int32_t free = OrdinateRange(*b);
  b->YDivIndex = 5;
  EXPECT_EQ(OrdinateRange(*b), free - free % 5);
  // Too low for one step: no grid.
  b->AreaBottom = b->AreaTop + 0.5L;
  // The index is still 5 and the area only half a centimetre high, so the range comes down to 0.
  const StatPage none = Render(*b);
  EXPECT_EQ(OrdinateRange(*b), 0);
  EXPECT_TRUE(LinesOf(none.mf).empty());
}
