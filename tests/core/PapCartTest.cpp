/*
 * Renders the rectangular grid paper into a metafile and judges it by the lines recorded there.
 * Each line is sorted by its pen into major, medium or minor (levels 0, 1, 2) and by direction,
 * then counts, positions and captions are compared with values worked out by hand. The tests
 * change a fresh default design first and render it afterwards, since rendering is what brings the
 * stored area size up to date.
 */
#include <gtest/gtest.h>

#include <map>

#include "Fixtures.h"
#include "model/Pap.h"
#include "papers/rectangular/PapCart.h"

namespace {
struct TCounts {
  int vertical[3] = {0, 0, 0}, horizontal[3] = {0, 0, 0};
};

// Compares colour and width but not style, and returns the first match, so the line set needs
// three different pens. A pen that belongs to no level gives -1.
int LevelOf(const TPen& p, const TLineSet& ls) {
  for (int l = 0; l < 3; ++l)
    if (p.colour == ls.Pen(l).colour && p.width == ls.Pen(l).width) return l;
  return -1;
}

// A line set whose three pens can be told apart.
const TLineSet kDistinct{"t", 0x0000FF, 30, 0x00FF00, 20, 0xFF0000, 10};

// Replaces the design's line set with the distinct pens and refreshes the area size, so edges
// changed by a test take effect. A test that needs its own line set has to render by itself.
TMetafile Render(TPapCart& d) {
  d.LineSet = kDistinct;
  d.UpdateAreaSize();
  TMetafile mf;
  TFixedTextMeasurer m;
  RenderMetafile(mf, m, d, false, dmOutput);
  return mf;
}

TCounts Count(const TMetafile& mf) {
  TCounts c;
  for (const TLine& l : LinesOf(mf)) {
    const int lv = LevelOf(l.pen, kDistinct);
    EXPECT_GE(lv, 0);
    // The failure is already reported; going on would index the counters with -1.
    if (lv < 0) continue;
    (l.a.y != l.b.y ? c.vertical : c.horizontal)[lv]++;
  }
  return c;
}

// Ownership moves from the base pointer to the derived one. The unchecked cast relies on kind 0
// being this paper.
std::unique_ptr<TPapCart> NewCart() {
  auto d = CreateDesign(0);
  return std::unique_ptr<TPapCart>(static_cast<TPapCart*>(d.release()));
}
}  // namespace

class PapCartTest : public CoreTest {};

TEST_F(PapCartTest, MetricTwoMillimetreGrid) {
  auto d = NewCart();  // area 18.93 x 27.7 on the fallback sheet
  const TMetafile mf = Render(*d);
  const TCounts c = Count(mf);
  // 18 cm wide: 91 vertical lines, majors at 0, 5, 10, 15 cm.
  EXPECT_EQ(c.vertical[0], 4);
  // There are 19 lines on whole centimetres, less the 4 majors; the other 91 - 19 = 72 are minor.
  EXPECT_EQ(c.vertical[1], 15);
  EXPECT_EQ(c.vertical[2], 72);
  // 27 cm high: 136 horizontal lines.
  EXPECT_EQ(c.horizontal[0], 6);
  // 28 lines on whole centimetres less 6 majors at 0 to 25 cm; 136 - 28 = 108 remain minor.
  EXPECT_EQ(c.horizontal[1], 22);
  EXPECT_EQ(c.horizontal[2], 108);

  // Centred: (18.93 - 18) / 2 = 4.65 mm in, from the frame's area corner at -31000.
  const std::vector<TLine> lines = LinesOf(mf);
  int32_t minX = INT32_MAX, maxX = INT32_MIN, topY = INT32_MIN, bottomY = INT32_MAX;
  for (const TLine& l : lines) {
    if (l.a.x == l.b.x) {
      minX = std::min(minX, l.a.x), maxX = std::max(maxX, l.a.x);
      topY = std::max(topY, l.a.y), bottomY = std::min(bottomY, l.b.y);
    }
  }
  EXPECT_EQ(minX, -31000 + 465);
  EXPECT_EQ(maxX, -31000 + 465 + 18000);
  // The height is centred likewise: (27.7 - 27) / 2 = 3.5 mm down.
  EXPECT_EQ(topY, 31000 - 350);
  EXPECT_EQ(bottomY, 31000 - 350 - 27000);
  // Minor lines first, majors last; each position from its index.
  EXPECT_EQ(LevelOf(lines.front().pen, kDistinct), 2);
  EXPECT_EQ(LevelOf(lines.back().pen, kDistinct), 0);
  std::map<int32_t, int> xs;
  for (const TLine& l : lines)
    if (l.a.x == l.b.x) xs[l.a.x]++;
  int i = 0;
  for (const auto& [x, n] : xs) {
    // The map is sorted, so the index runs from left to right in steps of 2 mm. A count of 1 shows
    // that a major position is not drawn again by a finer level.
    EXPECT_EQ(x, -31000 + 465 + 200 * i++);
    EXPECT_EQ(n, 1);
  }
}

TEST_F(PapCartTest, ImperialTrimsToHalfInches) {
  auto d = NewCart();
  d->XScaleKind = d->YScaleKind = skImperial;
  d->XDivIndex = d->YDivIndex = 4;  // 1/8 inch
  const TMetafile mf = Render(*d);
  int32_t minX = INT32_MAX, maxX = INT32_MIN;
  for (const TLine& l : LinesOf(mf))
    if (l.a.x == l.b.x) minX = std::min(minX, l.a.x), maxX = std::max(maxX, l.a.x);
  // 18.93 cm holds 14 half inches: 17.78 cm.
  EXPECT_EQ(maxX - minX, 17780);
}

TEST_F(PapCartTest, NDividedFillsTheAxis) {
  auto d = NewCart();
  d->XScaleKind = skNDivided;
  d->XDivCount = 10;
  // The major interval counts medium lines, not divisions: 5 x 2 puts majors at every tenth
  // division.
  d->XMediumEvery = 5, d->XMajorEvery = 2;
  const TCounts c = Count(Render(*d));
  EXPECT_EQ(c.vertical[0], 2);  // 0 and 10
  EXPECT_EQ(c.vertical[1], 1);  // 5
  EXPECT_EQ(c.vertical[2], 8);
  d->XDivCount = 0;  // no divisions: no vertical line, and no failure
  const TCounts z = Count(Render(*d));
  EXPECT_EQ(z.vertical[0] + z.vertical[1] + z.vertical[2], 0);
}

TEST_F(PapCartTest, AreaNarrowerThanOneUnitCollapses) {
  auto d = NewCart();
  // 0.8 cm holds no whole centimetre, so the grid width falls to zero and one major vertical line
  // is left.
  d->AreaRight = d->AreaLeft + 0.8L;
  const TMetafile mf = Render(*d);
  const TCounts c = Count(mf);
  EXPECT_EQ(c.vertical[0], 1);
  EXPECT_EQ(c.vertical[1] + c.vertical[2], 0);
  for (const TLine& l : LinesOf(mf))
    if (l.a.y == l.b.y) {
      EXPECT_EQ(l.a.x, l.b.x) << "horizontal lines have zero length";
    }
}

TEST_F(PapCartTest, MercatorCaptionAndSpacing) {
  auto d = NewCart();
  d->XScaleKind = skMercator;
  d->XStep = 60;  // cos 60 = 0.5: abscissa divisions half of the ordinate's 2 mm
  const TMetafile mf = Render(*d);
  std::string caption;
  for (const TRecord& r : mf.Records)
    if (r.op == TOp::TextOut) caption = r.text;
  EXPECT_EQ(caption, "Mercator grid - latitude = 60.0\xC2\xB0");
  std::map<int32_t, int> xs;
  for (const TLine& l : LinesOf(mf))
    if (l.a.x == l.b.x) xs[l.a.x]++;
  ASSERT_GT(xs.size(), 2u);
  EXPECT_EQ(std::next(xs.begin())->first - xs.begin()->first, 100);
  // Room for the caption below the grid: the font height plus the gap (both negative).
  int32_t bottom = INT32_MAX;
  for (const TLine& l : LinesOf(mf))
    if (l.a.x == l.b.x) bottom = std::min(bottom, l.b.y);
  // The area's bottom edge lies at 31000 - 27700 = 3300, so the grid must stop at 3540 or higher.
  EXPECT_GE(bottom, 31000 - 27700 + 240);
}

TEST_F(PapCartTest, LinearAxesNeverWriteGraduations) {
  auto d = NewCart();
  d->XScaleKind = skNDivided;
  d->YScaleKind = skImperial;
  const TMetafile mf = Render(*d);
  ASSERT_FALSE(LinesOf(mf).empty());
  for (const TRecord& r : mf.Records) EXPECT_NE(r.op, TOp::TextOut);
}

TEST_F(PapCartTest, DottedMinorLinesForWidthZero) {
  auto d = NewCart();
  // Done by hand because Render would overwrite the line set with pens of nonzero width.
  d->UpdateAreaSize();
  d->LineSet = BuiltInLineSets[0];  // minor width 0
  TMetafile mf;
  TFixedTextMeasurer m;
  RenderMetafile(mf, m, *d, false, dmOutput);
  const std::vector<TLine> lines = LinesOf(mf);
  EXPECT_EQ(lines.front().pen.style, TPenStyle::psDot);
  EXPECT_EQ(lines.back().pen.style, TPenStyle::psSolid);
}
