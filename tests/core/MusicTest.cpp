/*
 * Draws music manuscript and tablature pages into a recording and compares line positions, pens,
 * clefs and preview zones with values worked out by hand. Music makes a design of kind 23 or 24
 * with a fixed area and pens, a test changes its fields, and DrawOf records the page and sorts the
 * records for the helpers that filter lines by colour and direction. Other tests check ranges,
 * defaults and stored bytes without drawing. The last part works on the clef outlines themselves:
 * their segment tables, queries, loading from a blob, mapping into a box, thinning and filling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../common/Designs.h"
#include "Fixtures.h"
#include "model/Extended.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/music/MusicManuscriptPaper.h"
#include "designs/music/TablaturePaper.h"
#include "designs/music/StrokeList.h"
#include "kinds/KindTable.h"

namespace {
// Pens told apart by colour: major, medium, minor.
const LineSet kPens{"t", 0x0000FF, 50, 0x00FF00, 20, 0xFF0000, 10};
// These repeat the major and medium colours of kPens, and the helpers filter by them, so both
// places have to change together.
constexpr uint32_t kMajor = 0x0000FF, kMedium = 0x00FF00;

std::unique_ptr<MusicManuscriptPaper> Music(int kind) {
  auto d = CreateDesign(kind);
  auto* m = dynamic_cast<MusicManuscriptPaper*>(d.get());
  EXPECT_TRUE(m) << kind;
  // m already points to the same object, so release only gives up ownership before the new pointer
  // takes it. Without it the object would be deleted twice.
  d.release();
  std::unique_ptr<MusicManuscriptPaper> out(m);
  // An 18 x 25.7 cm area: one line space is 250 units down and 250 across.
  out->AreaWidth = 18, out->AreaHeight = 25.7L;
  // The design's own line set is separate from the pens handed to Draw. LayoutVariants changes
  // only this one to show which measures depend on it.
  out->LineStyles = kPens;
  return out;
}

// The glyph pointers refer to entries of mf.Records, so they last only as long as that vector
// stays unchanged. A copy of a DrawnPage would still point into the records of the page it was
// copied from.
struct DrawnPage {
  Metafile mf;
  DrawResult result;
  std::vector<SeenLine> lines;
  std::vector<const MetafileRecord*> glyphs;
  std::vector<std::string> texts;
};

DrawnPage DrawOf(const MusicManuscriptPaper& d, DrawMode mode = dmOutput, Point origin = {}) {
  DrawnPage out;
  FixedTextMeasurer m;
  RecordingCanvas c(out.mf, m);
  c.SetOrigin(origin.x, origin.y);
  // 18 x 25.7 cm at 1000 units per cm, with y growing upwards, so positions down the page are
  // negative.
  out.result = d.Draw(c, 18000, -25700, kPens, mode);
  out.lines = LinesOf(out.mf);
  // Pointers are taken only after Draw has returned, because a growing record vector moves its
  // entries.
  for (const MetafileRecord& r : out.mf.Records) {
    if (r.op == RecordOp::PolyPolygon) out.glyphs.push_back(&r);
    if (r.op == RecordOp::TextRectCentred || r.op == RecordOp::TextOut) out.texts.push_back(r.text);
  }
  return out;
}

std::vector<int32_t> HorizontalYs(const DrawnPage& d, uint32_t color) {
  // Values stay in drawing order, and staves are drawn from the top of the page down, so the tests
  // can address the lines of a staff by index.
  std::vector<int32_t> ys;
  for (const SeenLine& l : d.lines)
    if (l.a.y == l.b.y && l.pen.color == color) ys.push_back(l.a.y);
  return ys;
}

std::multiset<int32_t> VerticalXs(const DrawnPage& d, uint32_t color, int32_t top) {
  // Only lines that start at the given height are taken, which picks out one score. A multiset
  // ignores drawing order but still notices a line drawn twice at the same x.
  std::multiset<int32_t> xs;
  for (const SeenLine& l : d.lines)
    if (l.a.x == l.b.x && l.pen.color == color && l.a.y == top) xs.insert(l.a.x);
  return xs;
}

// With y growing upwards, top receives the smallest y, the lowest point on the page, and bottom
// the largest. The starting limits are inverted so that the first point replaces all four.
Rect BoxOf(const MetafileRecord& r) {
  Rect b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const Point& p : r.points)
    b.left = std::min(b.left, p.x), b.top = std::min(b.top, p.y), b.right = std::max(b.right, p.x),
    b.bottom = std::max(b.bottom, p.y);
  return b;
}
}  // namespace

class MusicTest : public CoreTest {};

TEST_F(MusicTest, ScoreHeightAndScoresThatFit) {
  // The height is counted in line spaces: staves x (lines - 1), plus Staff12Gap from two staves
  // on, plus NextStavesGap for each staff after the second. Three staves of five lines give 12 + 4
  // + 3 = 19.
  const struct {
    int32_t staves, lines, staff12, next, scoreGap;
    Extended areaHeight;
    int64_t height;
    int32_t scores;
  } cases[] = {
      {2, 5, 4, 3, 5, 25.7L, 12, 6},   // the defaults: Trunc(107.4 / 17)
      {1, 5, 40, 20, 5, 25.7L, 4, 11},  // one staff: the staff gaps play no part
      {3, 5, 4, 3, 5, 25.7L, 19, 4},   // staves + Staff12Gap + one NextStavesGap
      {1, 6, 4, 3, 6, 25.7L, 5, 9},    // tablature defaults
      {2, 5, 4, 3, 5, 0.1L + 0.25L * 12, 12, 1},
      {2, 5, 4, 3, 5, 0.1L + 0.25L * 11, 12, 0},
      {2, 5, 4, 3, 5, 0.05L, 12, 0},
  };
  for (const auto& c : cases) {
    auto d = Music(23);
    d->StavesPerScore = c.staves, d->LinesPerStaff = c.lines, d->Staff12Gap = c.staff12;
    d->NextStavesGap = c.next, d->ScoreGap = c.scoreGap;
    EXPECT_EQ(d->ScoreHeight(), c.height) << c.staves << " staves";
    // The last score needs no gap after it, so one gap is added before dividing: (25.7 - 0.1) /
    // 0.25 = 102.4 spaces, and (102.4 + 5) / 17 gives 6. Room for exactly 12 spaces gives 17 / 17
    // = 1 score, room for 11 gives none.
    EXPECT_EQ(d->ScoresThatFit(c.areaHeight), c.scores) << c.staves << " staves, " << double(c.areaHeight);
  }
}

// Bars share the width left after the key space: 18000 - 1250 = 16750, or 4187.5 for each of four.
// The first ends at 5437.5 and the third at 13812.5, expected as 5438 and 13812 because halves
// round to the even neighbour.
TEST_F(MusicTest, DefaultPageLinesBarsAndScoreLines) {
  auto d = Music(23);
  const DrawnPage p = DrawOf(*d);
  // 6 scores of 97 line spaces in all, centred: the first line at (-25700 + 24250) / 2.
  const std::vector<int32_t> medium = HorizontalYs(p, kMedium);
  // Six scores of two staves with five lines each. UniformLines is on by default, so the outer
  // lines use the medium pen as well and no horizontal line is major.
  ASSERT_EQ(medium.size(), 6u * 2 * 5);
  const std::vector<int32_t> first(medium.begin(), medium.begin() + 10);
  EXPECT_EQ(first, (std::vector<int32_t>{-725, -975, -1225, -1475, -1725, -2725, -2975, -3225, -3475, -3725}));
  EXPECT_EQ(medium[10], -3725 - 5 * 250);
  // Six scores of 12 spaces and five gaps of 5 make the 97 spaces between the first line and the
  // last.
  EXPECT_EQ(medium.back(), -725 - 97 * 250);
  EXPECT_TRUE(HorizontalYs(p, kMajor).empty());
  for (const SeenLine& l : p.lines) {
    if (l.a.y == l.b.y) {
      // Staff lines stop one unit inside the area on both sides.
      EXPECT_EQ(std::make_pair(l.a.x, l.b.x), std::make_pair(1, 17999));
    }
  }
  // Bars after a key space of 5 line spaces, the last on the right edge, then the closing line.
  EXPECT_EQ(VerticalXs(p, kMedium, -725), (std::multiset<int32_t>{5438, 9625, 13812, 18000, 17999}));
  // The score's two major lines: the left edge and twice the 0.5 mm major width.
  EXPECT_EQ(VerticalXs(p, kMajor, -725), (std::multiset<int32_t>{1, 100}));
  // Verticals that begin on the first score's top line run through both staves and the gap between
  // them, down to its last line.
  for (const SeenLine& l : p.lines) {
    if (l.a.x == l.b.x && l.a.y == -725) {
      EXPECT_EQ(l.b.y, -3725);
    }
  }
}

TEST_F(MusicTest, LayoutVariants) {
  // The expected counts follow from the page: 12 staves of five lines are 60, or 24 major and 36
  // medium once the outer lines differ, and 11 single staves are 55. Nine tablature staves give 18
  // major and 36 medium. With a thin major pen the second score line stays at 50, although twice
  // the width of 10 would be 20.
  const struct {
    const char* name;
    int kind;
    void (*setup)(MusicManuscriptPaper&);
    size_t majorLines, mediumLines;
    std::multiset<int32_t> mediumVerticals, majorVerticals;
    size_t glyphs;
  } cases[] = {
      // One bar: its line on the right edge next to the closing line; the key space shows nothing.
      {"one bar", 23, [](MusicManuscriptPaper& m) { m.BarsPerStaff = 1; }, 0, 60, {18000, 17999}, {1, 100}, 12},
      {"no bars", 23, [](MusicManuscriptPaper& m) { m.BarsPerStaff = 0; }, 0, 60, {}, {1, 100}, 12},
      // The second score line follows the design's own 1 mm major pen, not the pens drawn with.
      {"own major pen", 23, [](MusicManuscriptPaper& m) { m.LineStyles.MajorWidth = 100; }, 0, 60,
       {5438, 9625, 13812, 18000, 17999}, {1, 200}, 12},
      {"thin major pen", 23, [](MusicManuscriptPaper& m) { m.LineStyles.MajorWidth = 10; }, 0, 60,
       {5438, 9625, 13812, 18000, 17999}, {1, 50}, 12},
      // One staff per score: no vertical score lines, 11 scores.
      {"one staff", 23, [](MusicManuscriptPaper& m) { m.StavesPerScore = 1; }, 0, 55, {5438, 9625, 13812, 18000, 17999}, {},
       11},
      // Outer lines in the major pen.
      {"outer lines", 23, [](MusicManuscriptPaper& m) { m.UniformLines = false; }, 24, 36, {5438, 9625, 13812, 18000, 17999},
       {1, 100}, 12},
      {"no clefs", 23, [](MusicManuscriptPaper& m) { m.Clefs.fill(MusicManuscriptPaper::kNoClef); }, 0, 60,
       {5438, 9625, 13812, 18000, 17999}, {1, 100}, 0},
      // Values the menu never gives draw no clef.
      {"unknown clef", 23, [](MusicManuscriptPaper& m) { m.Clefs[0] = 7, m.Clefs[1] = 255; }, 0, 60,
       {5438, 9625, 13812, 18000, 17999}, {1, 100}, 0},
      // Tablature: nine six-line staves, first and last line major, no bars, no clef.
      {"tablature", 24, [](MusicManuscriptPaper&) {}, 18, 36, {}, {}, 0},
  };
  for (const auto& c : cases) {
    auto d = Music(c.kind);
    c.setup(*d);
    const DrawnPage p = DrawOf(*d);
    const std::vector<int32_t> major = HorizontalYs(p, kMajor), medium = HorizontalYs(p, kMedium);
    EXPECT_EQ(major.size(), c.majorLines) << c.name;
    EXPECT_EQ(medium.size(), c.mediumLines) << c.name;
    // The number of scores changes the centring, so the top line is searched for in each case. It
    // has the largest y because y grows upwards.
    int32_t top = INT_MIN;  // the first score's top line
    for (const SeenLine& l : p.lines)
      if (l.a.y == l.b.y) top = std::max(top, l.a.y);
    EXPECT_EQ(VerticalXs(p, kMedium, top), c.mediumVerticals) << c.name;
    EXPECT_EQ(VerticalXs(p, kMajor, top), c.majorVerticals) << c.name;
    EXPECT_EQ(p.glyphs.size(), c.glyphs) << c.name;
  }
}

TEST_F(MusicTest, TablatureOuterLinesAreMajor) {
  auto d = Music(24);
  const DrawnPage p = DrawOf(*d);
  // The first six horizontal lines recorded are the first staff from its top line down, kept with
  // their pens to check which of them are major.
  std::vector<std::pair<int32_t, uint32_t>> first;
  for (const SeenLine& l : p.lines)
    if (l.a.y == l.b.y && first.size() < 6) first.push_back({l.a.y, l.pen.color});
  // 9 scores of 5 line spaces, 6 apart: 9 * 11 - 6 = 93 spaces, centred.
  const int32_t y0 = Nearest((-25700 + 93 * 250) / 2.0L);
  // y0 comes to (-25700 + 23250) / 2 = -1225.
  const std::vector<std::pair<int32_t, uint32_t>> want = {{y0, kMajor},          {y0 - 250, kMedium},
                                                          {y0 - 500, kMedium},   {y0 - 750, kMedium},
                                                          {y0 - 1000, kMedium},  {y0 - 1250, kMajor}};
  EXPECT_EQ(first, want);
}

TEST_F(MusicTest, ClefBoxesOnTheStaff) {
  // Staff top at -725, one space 250: each clef's box (left, top, right, bottom of the glyph's points).
  // Its left is (3 x 0.5 mm + 0.05 cm) = 0.2 cm in; the lowest point on the box's bottom, the highest just below its top.
  const struct {
    uint8_t clef;
    int32_t top, width, height;
  } cases[] = {
      {MusicManuscriptPaper::kGClef, -725 + 275, 650, -1650}, {MusicManuscriptPaper::kFClef, -725, 625, -825},
      {MusicManuscriptPaper::kC1Clef, -725 - 500, 625, -1000}, {MusicManuscriptPaper::kC2Clef, -725 - 250, 625, -1000},
      {MusicManuscriptPaper::kC3Clef, -725, 625, -1000},       {MusicManuscriptPaper::kC4Clef, -725 + 250, 625, -1000},
  };
  // The four C clefs use one glyph in a box four spaces high, moved by a space each time so that
  // its middle falls on a line of the staff. For C3 that is the third line, 500 below the top, and
  // for C1 the bottom line, 1000 below.
  for (const auto& c : cases) {
    auto d = Music(23);
    // With one staff, 11 scores take 11 x 9 - 5 = 94 spaces, so the top line moves from -725 to
    // -1100 and shift becomes -375.
    d->StavesPerScore = 1;
    d->Clefs[0] = c.clef;
    const DrawnPage p = DrawOf(*d);
    ASSERT_FALSE(p.glyphs.empty()) << int(c.clef);
    // One staff per score: the first score's top line.
    const int32_t staffTop = std::max_element(p.lines.begin(), p.lines.end(), [](const SeenLine& a, const SeenLine& b) {
                               return a.a.y < b.a.y;
                             })->a.y;
    const int32_t shift = staffTop - -725;
    const Rect b = BoxOf(*p.glyphs[0]);
    EXPECT_EQ(b.left, 200) << int(c.clef);
    // BoxOf puts the smallest y in top, so this compares the glyph's lowest point with the bottom
    // of the box.
    EXPECT_EQ(b.top, c.top + shift + c.height) << int(c.clef);
    // The glyph's far sides one of its units short of the box's.
    const Rect g = ClefGlyph(c.clef == MusicManuscriptPaper::kGClef ? cgG : c.clef == MusicManuscriptPaper::kFClef ? cgF : cgC).Bounds();
    // Bounds include both end points, hence the + 1. The C glyph runs from 1 to 461, which makes
    // 461 units, and its last point lands at 460/461 of the box width: 624 of 625.
    const Extended gw = g.right - g.left + 1, gh = g.bottom - g.top + 1;
    EXPECT_EQ(b.bottom, c.top + shift + c.height - Nearest((gh - 1) * c.height / gh)) << int(c.clef);
    EXPECT_EQ(b.right, 200 + Nearest((gw - 1) * c.width / gw)) << int(c.clef);
  }
}

TEST_F(MusicTest, ClefsRepeatByStaffPositionAndLaterOnesStayUndrawn) {
  auto d = Music(23);
  d->StavesPerScore = 3;
  // Cleared first, because a new manuscript already has a clef at position 1 that would be drawn
  // as well.
  d->Clefs = {};
  d->Clefs[0] = MusicManuscriptPaper::kC3Clef, d->Clefs[2] = MusicManuscriptPaper::kFClef, d->Clefs[3] = MusicManuscriptPaper::kGClef;
  const DrawnPage p = DrawOf(*d);
  // 4 scores, two clefs each: staff 1 has none and staff 3 (position 3) is never drawn.
  // The glyphs told apart by their contours: C 2, F 3.
  ASSERT_EQ(p.glyphs.size(), 8u);
  // Glyphs alternate between positions 0 and 2. A wrongly drawn G clef would show up too, since it
  // has four contours.
  for (size_t i = 0; i < p.glyphs.size(); ++i) EXPECT_EQ(p.glyphs[i]->counts.size(), i % 2 ? 3u : 2u) << i;
}

TEST_F(MusicTest, PreviewZonesAndNotice) {
  auto d = Music(23);
  const DrawnPage preview = DrawOf(*d, dmPreview);
  ASSERT_EQ(preview.result.Zones.size(), 12u);
  const std::vector<int32_t> ys = HorizontalYs(preview, kMedium);
  for (size_t i = 0; i < preview.result.Zones.size(); ++i) {
    const DrawZone& z = preview.result.Zones[i];
    // The index is the staff's position within its score and starts again with each score, so it
    // matches the entry of Clefs used there.
    EXPECT_EQ(z.Index, int32_t(i % 2)) << i;
    // From the staff's top line to its last, across the whole width.
    EXPECT_EQ(std::make_tuple(z.Left, z.Top, z.Right, z.Bottom), std::make_tuple(0, ys[i * 5], 18000, ys[i * 5 + 4]))
        << i;
  }
  EXPECT_TRUE(DrawOf(*d, dmOutput).result.Zones.empty());
  EXPECT_TRUE(preview.texts.empty());

  // Only AreaHeight changes. DrawOf still passes the full page height, so the number of scores has
  // to come from the design's own area.
  d->AreaHeight = 2;  // 7.6 line spaces: no score fits
  const DrawnPage none = DrawOf(*d, dmPreview);
  EXPECT_EQ(none.texts, std::vector<std::string>{"Not room enough for one score"});
  EXPECT_TRUE(none.result.Zones.empty());
  // Printed output gets no notice and no other record either, not even a change of pen.
  const DrawnPage printed = DrawOf(*d, dmOutput);
  EXPECT_TRUE(printed.mf.Records.empty());
}

TEST_F(MusicTest, HostileValuesStayBounded) {
  // Each setup leaves one kind of value outside its range, so inRange keeps its default of false
  // in all cases. The point is that Draw still returns, with a bounded number of records.
  const struct {
    const char* name;
    void (*setup)(MusicManuscriptPaper&);
    bool inRange = false;
  } cases[] = {
      {"huge counts",
       [](MusicManuscriptPaper& m) {
         // With these counts the sums of lines, staves and gaps go far beyond 32 bits, and a loop
         // that simply followed them would not end in useful time.
         m.LinesPerStaff = INT_MAX, m.StavesPerScore = INT_MAX, m.BarsPerStaff = INT_MAX, m.NextStavesGap = INT_MAX;
       }},
      {"negative gaps", [](MusicManuscriptPaper& m) { m.ScoreGap = INT_MIN, m.Staff12Gap = INT_MIN, m.NextStavesGap = INT_MIN; }},
      {"tiny spacing", [](MusicManuscriptPaper& m) { m.LineSpacing = 1e-300L, m.ScoreGap = 2; }},
      {"no spacing", [](MusicManuscriptPaper& m) { m.LineSpacing = 0; }},
      {"nan spacing", [](MusicManuscriptPaper& m) { m.LineSpacing = NAN; }},
      {"negative counts", [](MusicManuscriptPaper& m) { m.LinesPerStaff = -3, m.StavesPerScore = -1, m.BarsPerStaff = -5; }},
      {"huge key space", [](MusicManuscriptPaper& m) { m.KeySpace = INT_MAX; }},
      // The line set is the base part's to check; its pens still must not break the drawing.
      {"huge major pen", [](MusicManuscriptPaper& m) { m.LineStyles.MajorWidth = INT_MAX; }},
      {"negative major pen", [](MusicManuscriptPaper& m) { m.LineStyles.MajorWidth = -INT_MAX; }},
  };
  // A page origin off the drawing's corner, as the printed page has it.
  const Point origin{-700, 900};
  for (const auto& c : cases) {
    auto d = Music(23);
    c.setup(*d);
    EXPECT_EQ(d->ValuesInRange(), c.inRange) << c.name;
    // Preview mode is used so that the zones are exercised too. The shifted origin matters for
    // coordinates near the integer limits, where adding the offset could overflow.
    const DrawnPage p = DrawOf(*d, dmPreview, origin);
    EXPECT_LT(p.mf.Records.size(), 3000000u) << c.name;
  }
}

TEST_F(MusicTest, ValuesInRangeFollowsTheEditors) {
  // Two cases put the fields at their largest and smallest accepted values. Each refused case then
  // moves a single field past a limit, so a failure points to that field.
  const struct {
    const char* name;
    void (*setup)(MusicManuscriptPaper&);
    bool ok;
  } cases[] = {
      {"defaults", [](MusicManuscriptPaper&) {}, true},
      {"widest", [](MusicManuscriptPaper& m) {
         // Twenty staves is also the number of entries in Clefs, so each staff position has a clef
         // of its own.
         m.StavesPerScore = 20, m.Staff12Gap = 40, m.NextStavesGap = 20, m.ScoreGap = 50, m.BarsPerStaff = 20,
         m.KeySpace = 10, m.LineSpacing = 0.5L, m.LinesPerStaff = 8, m.Clefs.fill(6);
       }, true},
      {"narrowest", [](MusicManuscriptPaper& m) {
         m.StavesPerScore = 1, m.Staff12Gap = 2, m.NextStavesGap = 2, m.ScoreGap = 2, m.BarsPerStaff = 0,
         m.KeySpace = 0, m.LineSpacing = 0.1L, m.LinesPerStaff = 4;
       }, true},
      {"21 staves", [](MusicManuscriptPaper& m) { m.StavesPerScore = 21; }, false},
      {"no staves", [](MusicManuscriptPaper& m) { m.StavesPerScore = 0; }, false},
      {"gap 1", [](MusicManuscriptPaper& m) { m.ScoreGap = 1; }, false},
      {"21 bars", [](MusicManuscriptPaper& m) { m.BarsPerStaff = 21; }, false},
      {"key 11", [](MusicManuscriptPaper& m) { m.KeySpace = 11; }, false},
      {"3 lines", [](MusicManuscriptPaper& m) { m.LinesPerStaff = 3; }, false},
      {"9 lines", [](MusicManuscriptPaper& m) { m.LinesPerStaff = 9; }, false},
      {"spacing 0.09", [](MusicManuscriptPaper& m) { m.LineSpacing = 0.09L; }, false},
      {"spacing 0.51", [](MusicManuscriptPaper& m) { m.LineSpacing = 0.51L; }, false},
      {"clef 7, which draws none", [](MusicManuscriptPaper& m) { m.Clefs[19] = 7; }, true},
  };
  for (const auto& c : cases) {
    auto d = Music(23);
    c.setup(*d);
    EXPECT_EQ(d->ValuesInRange(), c.ok) << c.name;
  }
  // The tablature's staves at most 20 spaces apart.
  for (const auto& [gap, ok] : {std::pair{20, true}, std::pair{21, false}, std::pair{1, false}}) {
    auto t = Music(24);
    t->ScoreGap = gap;
    EXPECT_EQ(t->ValuesInRange(), ok) << gap;
  }
}

TEST_F(MusicTest, FieldsListedUnderTheirStoredNamesInStreamOrder) {
  // Clefs and UniformLines are stored in the stream as well but are not in this list, so code that
  // walks the list does not reach them. The copy below and the offset test cover both.
  const auto names = std::apply([](const auto&... f) { return std::vector<std::string>{f.Name...}; },
                                MusicManuscriptPaper::FieldList());
  EXPECT_EQ(names, (std::vector<std::string>{"StavesPerScore", "Staff12Gap", "NextStavesGap", "ScoreGap",
                                             "BarsPerStaff", "KeySpace", "LineSpacing", "LinesPerStaff"}));
  // The tablature narrows the manuscript's score gap, from the same least.
  EXPECT_STREQ(TablaturePaper::kScoreGap.Name, "ScoreGap");
  EXPECT_EQ(TablaturePaper::kScoreGap.Least, FieldOf<&MusicManuscriptPaper::ScoreGap>().Least);
  EXPECT_EQ(TablaturePaper::kScoreGap.Most, 20);
  // The manuscript itself still takes 50, which the tablature refuses; a copy keeps the clefs and the flag.
  auto m = Music(23), t = Music(24);
  m->ScoreGap = 50, m->Clefs[7] = 4, m->UniformLines = false;
  EXPECT_TRUE(m->ValuesInRange());
  // Assign works between the two kinds and copies the values without checking them. The target
  // keeps its own limits, so the gap of 50 arrives and is then refused.
  t->Assign(*m);
  EXPECT_EQ(t->Clefs, m->Clefs);
  EXPECT_FALSE(t->UniformLines);
  EXPECT_FALSE(t->ValuesInRange());
}

TEST_F(MusicTest, StreamFieldsAtTheirOffsets) {
  for (int kind : {23, 24}) {
    auto d = Music(kind);
    d->StavesPerScore = 3, d->Staff12Gap = 7, d->NextStavesGap = 6, d->ScoreGap = 9, d->BarsPerStaff = 11;
    d->KeySpace = 2, d->LineSpacing = 0.375L, d->LinesPerStaff = 4, d->UniformLines = false;
    d->Clefs = {};
    d->Clefs[0] = 4, d->Clefs[5] = 6, d->Clefs[19] = 2;
    const std::vector<uint8_t> a = DesignBytes(*d);
    ASSERT_GT(a.size(), 59u);
    // The own part is six integers (24 bytes), the spacing (10), LinesPerStaff (4), 20 clef bytes
    // and the flag, 59 in all, after a base part of the same size for both kinds.
    ASSERT_EQ(a.size(), 205u + 59) << kind;  // after the base part
    const uint8_t* own = a.data() + a.size() - 59;
    const struct {
      size_t at;
      int32_t value;
    } ints[] = {{0, 3}, {4, 7}, {8, 6}, {12, 9}, {16, 11}, {20, 2}, {34, 4}};
    // LinesPerStaff sits at 34, not 24, because the ten bytes of LineSpacing come between it and
    // KeySpace.
    for (const auto& f : ints) EXPECT_EQ(GetInt32(own + f.at), f.value) << kind << " offset " << f.at;
    // 0.375 has an exact binary form, so converting from the extended number to double loses
    // nothing.
    EXPECT_EQ(static_cast<double>(DecodeExtended(own + 24)), 0.375);
    const uint8_t clefs[20] = {4, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    EXPECT_TRUE(std::equal(clefs, clefs + 20, own + 38)) << kind;
    EXPECT_EQ(own[58], 0) << kind;
    // Reading back must use up the whole stream and then save to the same bytes, which also
    // compares the fields not checked one by one above.
    StreamReader r(a);
    auto back = CreateDesignFromStream(kind, r);
    EXPECT_EQ(r.Left(), 0u);
    EXPECT_EQ(DesignBytes(*back), a) << kind;
    // Assign copies every one of the fields the stream holds.
    EXPECT_EQ(DesignBytes(*CopyDesign(*d)), a) << kind;
  }
}

TEST_F(MusicTest, CreateDefaults) {
  const struct {
    int kind;
    const char* name;
    const char* frame;
    int32_t staves, scoreGap, bars, lines;
    bool uniform;
    std::array<uint8_t, 3> clefs;
  } cases[] = {
      {23, "Music manuscript", "TFrMusicManu", 2, 5, 4, 5, true, {1, 2, 5}},
      {24, "Tablature paper", "TFrTablature", 1, 6, 0, 6, false, {0, 2, 5}},
  };
  for (const auto& c : cases) {
    auto d = CreateDesign(c.kind);
    auto* m = dynamic_cast<MusicManuscriptPaper*>(d.get());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->DesignName, c.name);
    EXPECT_EQ(m->FrameClassName, c.frame);
    EXPECT_EQ(std::make_tuple(m->StavesPerScore, m->ScoreGap, m->BarsPerStaff, m->LinesPerStaff, m->UniformLines),
              std::make_tuple(c.staves, c.scoreGap, c.bars, c.lines, c.uniform))
        << c.kind;
    EXPECT_EQ(std::make_tuple(m->Clefs[0], m->Clefs[1], m->Clefs[2], m->Clefs[3]),
              std::make_tuple(c.clefs[0], c.clefs[1], c.clefs[2], uint8_t(0)));
    EXPECT_EQ(static_cast<double>(m->LineSpacing), 0.25);
    // The pens come from the global multi-line set at the moment of creation.
    EXPECT_EQ(m->LineStyles, GlobalSettings.MultiLineSet);
  }
  GlobalSettings.UnitSystem = 1;
  // The design has to be created after the switch. The expected spacing is then a tenth of an
  // inch, 0.254 cm instead of 0.25.
  EXPECT_EQ(static_cast<double>(dynamic_cast<MusicManuscriptPaper&>(*CreateDesign(23)).LineSpacing), 0.254);
}

// --- clef outlines -----------------------------------------------------------

namespace {
// Twice the signed area of a contour's start points (y up: positive counter-clockwise).
int64_t Area2(const StrokeList& l, int32_t contour) {
  int64_t a = 0;
  const int32_t first = l.FirstIndex(contour), n = l.PointCount(contour);
  for (int32_t i = 0; i < n; ++i) {
    StrokeRecord r;
    l.Record(first + i, r);
    // Widened before multiplying, so the products cannot overflow 32 bits.
    a += int64_t(r.X1) * r.Y2 - int64_t(r.X2) * r.Y1;
  }
  return a;
}
}  // namespace

TEST_F(MusicTest, GlyphTable) {
  // The contour sizes add up to the record count, as in 31 + 50 + 313 + 142 = 536 for the G clef.
  const struct {
    int number;
    size_t records;
    std::vector<int32_t> contours;
    Rect bounds;
    std::vector<int> holes;  // contours running against the outer one
  } cases[] = {
      {cgG, 536, {31, 50, 313, 142}, {6, -442, 426, 755}, {0, 1, 3}},
      {cgF, 283, {203, 40, 40}, {1, -40, 472, 505}, {}},
      {cgC, 353, {4, 349}, {1, -348, 461, 348}, {}},
  };
  for (const auto& c : cases) {
    const ClefOutline blob = ClefBlob(c.number);
    // A blob is a four-byte count followed by records of five four-byte integers: the contour
    // number and the two ends of a segment.
    ASSERT_EQ(blob.size, 4 + 20 * c.records) << c.number;
    EXPECT_EQ(GetInt32(blob.data), int32_t(c.records));
    const StrokeList& l = ClefGlyph(c.number);
    ASSERT_EQ(l.Count(), c.records) << c.number;
    ASSERT_EQ(l.ContourCount(), int32_t(c.contours.size())) << c.number;
    int32_t at = 0;
    // Contours lie one after another in the list, so at is where each should start: the sum of the
    // sizes before it.
    for (int32_t k = 0; k < l.ContourCount(); ++k) {
      EXPECT_EQ(l.FirstIndex(k), at) << c.number << " contour " << k;
      EXPECT_EQ(l.PointCount(k), c.contours[size_t(k)]) << c.number << " contour " << k;
      // Each segment starts where the one before ended; the last returns to the first.
      for (int32_t i = 0; i < c.contours[size_t(k)]; ++i) {
        StrokeRecord r, next;
        l.Record(at + i, r);
        l.Record(at + (i + 1) % c.contours[size_t(k)], next);
        EXPECT_EQ(r.Contour, k);
        EXPECT_EQ(std::make_pair(r.X2, r.Y2), std::make_pair(next.X1, next.Y1)) << c.number << " record " << at + i;
      }
      at += c.contours[size_t(k)];
    }
    const Rect b = l.Bounds();
    EXPECT_EQ(std::make_tuple(b.left, b.top, b.right, b.bottom),
              std::make_tuple(c.bounds.left, c.bounds.top, c.bounds.right, c.bounds.bottom))
        << c.number;
    // Winding fill: holes run against the largest contour, the others with it.
    int32_t outer = 0;
    // The contour with the largest area, whatever its direction, is taken as the outer one.
    // Comparing signs against it keeps the test independent of which way the outlines run.
    for (int32_t k = 1; k < l.ContourCount(); ++k)
      if (std::llabs(Area2(l, k)) > std::llabs(Area2(l, outer))) outer = k;
    for (int32_t k = 0; k < l.ContourCount(); ++k) {
      const bool hole = std::find(c.holes.begin(), c.holes.end(), k) != c.holes.end();
      EXPECT_EQ((Area2(l, k) > 0) != (Area2(l, outer) > 0), hole) << c.number << " contour " << k;
    }
  }
}

TEST_F(MusicTest, GlyphTellingRows) {
  // The fields are contour, X1, Y1, X2, Y2. The first four C records close a plain bar from 1 to
  // 80 across and from 348 to -348 in height, so swapped fields or a wrong row size would show at
  // once.
  const struct {
    int number;
    int32_t index;
    StrokeRecord record;
  } cases[] = {
      {cgC, 0, {0, 1, 348, 80, 348}},      {cgC, 1, {0, 80, 348, 80, -348}},    {cgC, 2, {0, 80, -348, 1, -348}},
      {cgC, 3, {0, 1, -348, 1, 348}},      {cgG, 0, {0, 311, -124, 325, -116}}, {cgG, 1, {0, 325, -116, 337, -107}},
      {cgG, 2, {0, 337, -107, 348, -98}},
  };
  for (const auto& c : cases) {
    StrokeRecord r;
    ASSERT_TRUE(ClefGlyph(c.number).Record(c.index, r));
    EXPECT_EQ(r, c.record) << c.number << " record " << c.index;
  }
}

TEST_F(MusicTest, StrokeListQueries) {
  StrokeList l;
  EXPECT_EQ(l.ContourCount(), 0);
  EXPECT_EQ(l.FirstIndex(0), -1);
  EXPECT_EQ(l.PointCount(0), -1);
  // An empty list returns inverted bounds, with left greater than right, so a caller has to check
  // for that before using them as a size.
  const Rect e = l.Bounds();
  EXPECT_EQ(std::make_tuple(e.left, e.top, e.right, e.bottom),
            std::make_tuple(2147483647, 2147483647, -2147483647, -2147483647));
  EXPECT_TRUE(l.Polygons(0, 0, 100, -100).empty());

  for (const StrokeRecord& r : {StrokeRecord{0, 0, 0, 10, 0}, {0, 10, 0, 0, 9}, {0, 0, 9, 0, 0},
                                 StrokeRecord{1, 2, 2, 4, 2}, {1, 4, 2, 2, 2}})
    l.Add(r);
  // Unknown contour numbers, negative or too large, give -1 for both queries and not an empty
  // range at 0.
  const struct {
    int32_t contour, first, points;
  } cases[] = {{-1, -1, -1}, {0, 0, 3}, {1, 3, 2}, {2, -1, -1}, {INT_MAX, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(l.FirstIndex(c.contour), c.first) << c.contour;
    EXPECT_EQ(l.PointCount(c.contour), c.points) << c.contour;
  }
  // The sevens show that a refused index leaves the output record untouched.
  StrokeRecord out{7, 7, 7, 7, 7};
  for (int32_t i : {-1, 5, INT_MAX, INT_MIN}) {
    EXPECT_FALSE(l.Record(i, out)) << i;
    EXPECT_EQ(out, (StrokeRecord{7, 7, 7, 7, 7})) << i;
  }
  EXPECT_TRUE(l.Record(4, out));
  EXPECT_EQ(out, (StrokeRecord{1, 4, 2, 2, 2}));
  l.Clear();
  EXPECT_EQ(l.Count(), 0u);
}

TEST_F(MusicTest, BlobsShorterThanTheirCount) {
  // Count 3 but two whole records and a part: the whole ones only.
  std::vector<uint8_t> blob = {3, 0, 0, 0};
  for (int32_t v : {0, 1, 2, 3, 4, 0, 3, 4, 1, 2}) {
    // Integers are written least byte first by shifting, so the blob does not depend on the byte
    // order of the machine.
    for (int s = 0; s < 4; ++s) blob.push_back(uint8_t(uint32_t(v) >> (8 * s)));
  }
  blob.insert(blob.end(), {0, 0, 0});
  const struct {
    size_t size;
    size_t records;
  } cases[] = {{blob.size(), 2}, {24, 1}, {23, 0}, {3, 0}};
  // The full blob is 47 bytes: the count, two records of 20 and three bytes over. 24 bytes hold
  // the count and exactly one record, 23 are one short of that, and 3 do not even hold the count.
  for (const auto& c : cases) EXPECT_EQ(StrokeList::FromBlob(blob.data(), c.size).Count(), c.records) << c.size;
  // The fourth byte is the top one of the count, so 0x80 sets its sign bit.
  blob[3] = 0x80;  // a negative count
  EXPECT_EQ(StrokeList::FromBlob(blob.data(), blob.size()).Count(), 0u);
  // A null pointer gives an empty list even when the size says otherwise.
  EXPECT_EQ(StrokeList::FromBlob(nullptr, 100).Count(), 0u);
}

TEST_F(MusicTest, GlyphMappedIntoItsBox) {
  // C clef in a box 500 wide and 697 down from y 1000: glyph y -348 on the bottom edge,
  // y 348 one 697th of the height below the top, x 1 on the left edge.
  const StrokeList::PolygonList polys = ClefGlyph(cgC).Polygons(100, 1000, 500, -697);
  ASSERT_EQ(polys.size(), 2u);
  const std::vector<Point> bar = {{100, 999}, {100 + Nearest(79 * 500.0L / 461), 999},
                                   {100 + Nearest(79 * 500.0L / 461), 303}, {100, 303}};
  // The box is as high as the glyph's 697 units, so heights carry over one to one: y 348 becomes
  // 999 and y -348 becomes 303. Across, 79 x 500 / 461 = 85.7 rounds to 86.
  EXPECT_EQ(polys[0], bar);
  for (const std::vector<Point>& p : polys)
    for (const Point& q : p) {
      EXPECT_GE(q.x, 100);
      // x 461 lands at 100 + 499 = 599, so neighbouring boxes would not share a column.
      EXPECT_LT(q.x, 600);
      EXPECT_GE(q.y, 303);
      EXPECT_LE(q.y, 999);
    }
}

TEST_F(MusicTest, ThinnedOutlinesKeepTheirShape) {
  using Poly = std::vector<Point>;
  // Expected outlines keep their first and last points, and a polygon of two points comes back
  // unchanged even when both are the same. In the case with huge values the differences need more
  // than 32 bits and their products more than 64.
  const struct {
    const char* name;
    Poly in, out;
  } cases[] = {
      {"a repeat", {{0, 0}, {0, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
      {"on the way along an edge", {{0, 0}, {4, 0}, {7, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
      {"on a slanted edge", {{0, 0}, {3, 6}, {5, 10}, {0, 10}}, {{0, 0}, {5, 10}, {0, 10}}},
      // 0.45 of a unit off the line from (0, 0) to (2, 1).
      {"within half a unit", {{0, 0}, {1, 0}, {2, 1}, {0, 5}}, {{0, 0}, {2, 1}, {0, 5}}},
      {"a corner one unit off", {{0, 0}, {5, 1}, {10, 0}, {5, 8}}, {{0, 0}, {5, 1}, {10, 0}, {5, 8}}},
      // Turning back along the same line draws a hairline spike: it stays.
      {"a spike", {{0, 0}, {10, 0}, {5, 0}, {5, 5}}, {{0, 0}, {10, 0}, {5, 0}, {5, 5}}},
      // Beyond the end of the chord it counts from the nearer end.
      {"past the end", {{5, 0}, {10, 0}, {10, 10}, {0, 0}}, {{5, 0}, {10, 0}, {10, 10}, {0, 0}}},
      {"huge values", {{INT_MIN, INT_MIN}, {0, 0}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}},
       {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}}},
      {"two points", {{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    // A second polygon goes along in each case to show that outlines are thinned separately and
    // stay in order.
    const StrokeList::PolygonList got = StrokeList::Thinned({c.in, {{1, 1}, {2, 2}, {3, 3}}});
    ASSERT_EQ(got.size(), 2u) << c.name;
    EXPECT_EQ(got[0], c.out) << c.name;
    EXPECT_EQ(got[1], (Poly{{1, 1}, {3, 3}})) << c.name;
  }
  // A long gentle curve: every point left out lies within half a unit of the outline kept.
  Poly arc;
  // 201 points on a circle of radius 10000, about 50 units apart. A chord of 200 units bulges by
  // 200 x 200 / 80000 = 0.5, so roughly three of four points can go.
  for (int k = 0; k <= 200; ++k)
    arc.push_back({Nearest(10000 * std::cos(k * 0.005L)), Nearest(10000 * std::sin(k * 0.005L))});
  const Poly kept = StrokeList::Thinned({arc})[0];
  EXPECT_LT(kept.size(), arc.size() / 2);
  for (const Point& p : arc) {
    long double nearest = 1e9L;
    // The curve is open here, so only the edges between kept neighbours count and not one from the
    // last point back to the first.
    for (size_t k = 0; k + 1 < kept.size(); ++k) {
      const long double dx = kept[k + 1].x - kept[k].x, dy = kept[k + 1].y - kept[k].y;
      const long double px = p.x - kept[k].x, py = p.y - kept[k].y;
      // The position along the edge is clamped to its ends, so the distance is to the segment
      // itself and not to the endless line through it.
      const long double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0L, 1.0L);
      nearest = std::min(nearest, std::hypot(px - t * dx, py - t * dy));
    }
    EXPECT_LE(nearest, 0.5L) << p.x << ", " << p.y;
  }
  // At the page's box sizes the glyphs lose points, never their bounds.
  const auto bounds = [](const StrokeList::PolygonList& polys, size_t& points) {
    Rect b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const std::vector<Point>& poly : polys)
      for (const Point& p : poly)
        ++points, b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    return std::make_tuple(b.left, b.top, b.right, b.bottom);
  };
  // Equal bounds matter because clefs are placed by their box: losing an extreme point would shift
  // an edge of the glyph.
  for (int g : {cgG, cgF, cgC}) {
    const StrokeList::PolygonList full = ClefGlyph(g).Polygons(0, 0, 650, -1650);
    size_t n = 0, m = 0;
    EXPECT_EQ(bounds(StrokeList::Thinned(full), m), bounds(full, n)) << g;
    EXPECT_LT(m, n) << g;
  }
}

TEST_F(MusicTest, GlyphFilledBlackWhateverThePen) {
  Metafile mf;
  FixedTextMeasurer m;
  RecordingCanvas c(mf, m);
  const Pen pen{0x00FF00, 35, PenStyle::psSolid, PenMode::pmCopy};
  // A clear brush would leave the glyph unfilled, so the test passes only if Draw sets a brush of
  // its own.
  const Brush brush{0x123456, BrushStyle::bsClear};
  c.SetPen(pen);
  c.SetBrush(brush);
  const StrokeList& g = ClefGlyph(cgG);
  g.Draw(c, 0, 0, 260, -660);
  std::vector<RecordOp> ops;
  for (const MetafileRecord& r : mf.Records) ops.push_back(r.op);
  const std::vector<RecordOp> want = {RecordOp::SetPen, RecordOp::SetBrush, RecordOp::SetPen, RecordOp::SetBrush, RecordOp::PolyPolygon,
                                 RecordOp::SetPen, RecordOp::SetBrush};
  ASSERT_EQ(ops, want);
  // Records 0 and 1 are the test's own pen and brush, so Draw's begin at index 2.
  EXPECT_EQ(std::vector<int32_t>(mf.Records[2].args.begin(), mf.Records[2].args.begin() + 2),
            (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(mf.Records[3].args[0], 0);
  EXPECT_EQ(mf.Records[3].args[1], int32_t(BrushStyle::bsSolid));
  // Point counts match the glyph table, so Draw sends the outlines whole, without thinning them.
  EXPECT_EQ(mf.Records[4].counts, (std::vector<int32_t>{31, 50, 313, 142}));
  // Draw puts back the pen and brush it found, which the last two records do, so a caller can go
  // on drawing with its own.
  EXPECT_EQ(c.CurrentPen(), pen);
  EXPECT_EQ(c.CurrentBrush(), brush);
}
