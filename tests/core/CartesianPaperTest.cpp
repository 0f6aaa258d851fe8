/*
 * Renders a graph paper design into an in-memory metafile and checks the recorded lines and text
 * instead of pixels. Most tests take a fresh design, change a few settings, pass it through the
 * render helper and then either tally lines by direction and pen level or read their coordinates
 * directly. The pen is the only thing that tells major, medium and minor lines apart, so the
 * helper installs a line set with three distinct pens first. The last test draws nothing and
 * checks the order and ranges of the stored fields.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "model/Design.h"
#include "designs/rectangular/CartesianPaper.h"
#include "kinds/KindTable.h"

namespace {
// Both arrays are indexed by pen level: 0 major, 1 medium, 2 minor.
struct Counts {
  int vertical[3] = {0, 0, 0}, horizontal[3] = {0, 0, 0};
};

// Compares colour and width but not style, and returns -1 when no level matches.
int LevelOf(const Pen& p, const LineSet& ls) {
  for (int l = 0; l < 3; ++l)
    if (p.color == ls.LevelPen(l).color && p.width == ls.LevelPen(l).width) return l;
  return -1;
}

// A line set whose three pens can be told apart.
const LineSet kDistinct{"t", 0x0000FF, 30, 0x00FF00, 20, 0xFF0000, 10};

// Changes the design it is given: the line set is replaced, and the area size is recomputed so
// that edits made by the test count. A test that needs its own line set must render by itself.
Metafile Render(CartesianPaper& d) {
  d.LineStyles = kDistinct;
  d.UpdateAreaSize();
  Metafile mf;
  FixedTextMeasurer m;
  RenderMetafile(mf, m, d, false, dmOutput);
  return mf;
}

// A line is vertical when its ends differ in y, so a zero-length line counts as horizontal. An
// unknown pen fails the test and is skipped, because -1 must not index the arrays.
Counts Count(const Metafile& mf) {
  Counts c;
  for (const SeenLine& l : LinesOf(mf)) {
    const int lv = LevelOf(l.pen, kDistinct);
    EXPECT_GE(lv, 0);
    if (lv < 0) continue;
    (l.a.y != l.b.y ? c.vertical : c.horizontal)[lv]++;
  }
  return c;
}

// The cast is unchecked, so index 0 must stay the Cartesian design. Ownership passes from the
// released pointer to the returned one.
std::unique_ptr<CartesianPaper> NewCart() {
  auto d = CreateDesign(0);
  return std::unique_ptr<CartesianPaper>(static_cast<CartesianPaper*>(d.release()));
}
}  // namespace

class CartesianPaperTest : public CoreTest {};

TEST_F(CartesianPaperTest, MetricTwoMillimetreGrid) {
  auto d = NewCart();  // area 18.93 x 27.7 on the fallback sheet
  const Metafile mf = Render(*d);
  const Counts c = Count(mf);
  // 18 cm wide: 91 vertical lines, majors at 0, 5, 10, 15 cm.
  EXPECT_EQ(c.vertical[0], 4);
  // Mediums fall on whole centimetres: 19 positions from 0 to 18, less the 4 majors, leave 15, and
  // 91 - 19 = 72 minors.
  EXPECT_EQ(c.vertical[1], 15);
  EXPECT_EQ(c.vertical[2], 72);
  // 27 cm high: 136 horizontal lines.
  EXPECT_EQ(c.horizontal[0], 6);
  EXPECT_EQ(c.horizontal[1], 22);
  EXPECT_EQ(c.horizontal[2], 108);

  // Centred: (18.93 - 18) / 2 = 4.65 mm in, from the frame's area corner at -31000.
  const std::vector<SeenLine> lines = LinesOf(mf);
  // Coordinates are hundredths of a millimetre with y growing upwards, so the top is the largest
  // y.
  int32_t minX = INT32_MAX, maxX = INT32_MIN, topY = INT32_MIN, bottomY = INT32_MAX;
  for (const SeenLine& l : lines) {
    if (l.a.x == l.b.x) {
      minX = std::min(minX, l.a.x), maxX = std::max(maxX, l.a.x);
      topY = std::max(topY, l.a.y), bottomY = std::min(bottomY, l.b.y);
    }
  }
  EXPECT_EQ(minX, -31000 + 465);
  EXPECT_EQ(maxX, -31000 + 465 + 18000);
  EXPECT_EQ(topY, 31000 - 350);
  EXPECT_EQ(bottomY, 31000 - 350 - 27000);
  // Minor lines first, majors last; each position from its index.
  EXPECT_EQ(LevelOf(lines.front().pen, kDistinct), 2);
  EXPECT_EQ(LevelOf(lines.back().pen, kDistinct), 0);
  // The sorted map gives the positions from left to right, and a count of 1 shows that no two
  // levels draw at the same x.
  std::map<int32_t, int> xs;
  for (const SeenLine& l : lines)
    if (l.a.x == l.b.x) xs[l.a.x]++;
  int i = 0;
  for (const auto& [x, n] : xs) {
    EXPECT_EQ(x, -31000 + 465 + 200 * i++);
    EXPECT_EQ(n, 1);
  }
}

TEST_F(CartesianPaperTest, ImperialTrimsToHalfInches) {
  auto d = NewCart();
  d->XScaleKind = d->YScaleKind = skImperial;
  d->XDivIndex = d->YDivIndex = 4;  // 1/8 inch
  const Metafile mf = Render(*d);
  int32_t minX = INT32_MAX, maxX = INT32_MIN;
  for (const SeenLine& l : LinesOf(mf))
    if (l.a.x == l.b.x) minX = std::min(minX, l.a.x), maxX = std::max(maxX, l.a.x);
  // 18.93 cm holds 14 half inches: 17.78 cm.
  EXPECT_EQ(maxX - minX, 17780);
}

TEST_F(CartesianPaperTest, NDividedFillsTheAxis) {
  auto d = NewCart();
  d->XScaleKind = skNDivided;
  d->XDivCount = 10;
  // The major interval counts mediums, not divisions: 5 x 2 puts a major at every tenth division.
  d->XMediumEvery = 5, d->XMajorEvery = 2;
  const Counts c = Count(Render(*d));
  EXPECT_EQ(c.vertical[0], 2);  // 0 and 10
  EXPECT_EQ(c.vertical[1], 1);  // 5
  EXPECT_EQ(c.vertical[2], 8);
  d->XDivCount = 0;  // no divisions: no vertical line, and no failure
  const Counts z = Count(Render(*d));
  EXPECT_EQ(z.vertical[0] + z.vertical[1] + z.vertical[2], 0);
}

TEST_F(CartesianPaperTest, AreaNarrowerThanOneUnitCollapses) {
  auto d = NewCart();
  // 0.8 cm is less than the 1 cm unit, so the trimmed width is zero and only the line at index 0,
  // a major, remains.
  d->AreaRight = d->AreaLeft + 0.8L;
  const Metafile mf = Render(*d);
  const Counts c = Count(mf);
  EXPECT_EQ(c.vertical[0], 1);
  EXPECT_EQ(c.vertical[1] + c.vertical[2], 0);
  for (const SeenLine& l : LinesOf(mf))
    if (l.a.y == l.b.y) {
      EXPECT_EQ(l.a.x, l.b.x) << "horizontal lines have zero length";
    }
}

TEST_F(CartesianPaperTest, MercatorCaptionAndSpacing) {
  auto d = NewCart();
  d->XScaleKind = skMercator;
  d->XStep = 60;  // cos 60 = 0.5: abscissa divisions half of the ordinate's 2 mm
  const Metafile mf = Render(*d);
  std::string caption;
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::TextOut) caption = r.text;
  EXPECT_EQ(caption, "Mercator grid - latitude = 60.0\xC2\xB0");
  std::map<int32_t, int> xs;
  for (const SeenLine& l : LinesOf(mf))
    if (l.a.x == l.b.x) xs[l.a.x]++;
  // Stops the test here if there are too few positions, since the next line dereferences the first
  // two.
  ASSERT_GT(xs.size(), 2u);
  EXPECT_EQ(std::next(xs.begin())->first - xs.begin()->first, 100);
  // Room for the caption below the grid: the font height plus the gap (both negative).
  int32_t bottom = INT32_MAX;
  for (const SeenLine& l : LinesOf(mf))
    if (l.a.x == l.b.x) bottom = std::min(bottom, l.b.y);
  // The area's lower edge is at 31000 - 27700 = 3300, so the grid must end at 3540 or above.
  EXPECT_GE(bottom, 31000 - 27700 + 240);
}

TEST_F(CartesianPaperTest, LinearAxesNeverWriteGraduations) {
  auto d = NewCart();
  d->XScaleKind = skNDivided;
  d->YScaleKind = skImperial;
  const Metafile mf = Render(*d);
  // Without any lines, an empty metafile would pass the check below.
  ASSERT_FALSE(LinesOf(mf).empty());
  for (const MetafileRecord& r : mf.Records) EXPECT_NE(r.op, RecordOp::TextOut);
}

TEST_F(CartesianPaperTest, DottedMinorLinesForWidthZero) {
  auto d = NewCart();
  d->UpdateAreaSize();
  // Set directly because the shared render helper would overwrite it with the distinct pens.
  d->LineStyles = BuiltInLineSets[0];  // minor width 0
  Metafile mf;
  FixedTextMeasurer m;
  RenderMetafile(mf, m, *d, false, dmOutput);
  const std::vector<SeenLine> lines = LinesOf(mf);
  EXPECT_EQ(lines.front().pen.style, PenStyle::psDot);
  EXPECT_EQ(lines.back().pen.style, PenStyle::psSolid);
}

// The list is the stored layout: its names in stream order, the family's ranges.
TEST(CartesianFields, StoredNamesInStreamOrder) {
  std::vector<std::string> names;
  // The comma fold visits the tuple from left to right, so the names are collected in list order.
  std::apply([&](const auto&... f) { (names.push_back(f.Name), ...); }, CartesianPaper::FieldList());
  const std::vector<std::string> stored = {
      "XScaleKind", "YScaleKind", "XDivIndex", "YDivIndex", "XDivCount", "YDivCount", "WithSubdiv",
      "SubdivThreshold10", "SubdivThreshold5", "SubdivThreshold2", "XMediumEvery", "XMajorEvery", "YMediumEvery",
      "YMajorEvery", "XStep", "YStep", "XGraduations", "YGraduations", "ExtraAxes", "MedianRanks"};
  EXPECT_EQ(names, stored);
  constexpr auto count = FieldOf<&CartesianPaper::YDivCount>();
  EXPECT_EQ(count.Least, kLeastDivCount);
  EXPECT_EQ(count.Most, kMostDivCount);
  EXPECT_EQ(FieldOf<&CartesianPaper::XScaleKind>().Most, skMercator);
  EXPECT_FALSE(FieldOf<&CartesianPaper::XStep>().InRange(kMaxDesignLength + 1e-9L));
}
