// Percussion staves: scores stacked and centred, bar lines, the double line
// at the left, the no-room notice, and the stored fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Fixtures.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/music/PercussionPaper.h"
#include "kinds/KindTable.h"

namespace {
// Draw overwrites the design's major and medium pen colours with these two and then tells the
// recorded lines apart by them, so the values have to differ.
constexpr Color kMajor = 0x11, kMedium = 0x22;

// One drawing as recorded, plus its lines sorted by pen and direction. Inside a list they keep the
// drawing order, which the tests index into.
struct DrawnPage {
  Metafile mf;
  std::vector<SeenLine> horizontal, bars, frame;  // medium across, medium upright, major upright
};

// Puts the area at the sheet's origin, w by h cm, and records the drawing in units of 0.01 mm with
// y falling downwards, so a height of 25.7 cm ends at -25700. The edges are set before
// UpdateAreaSize so that the sizes match them. Lines in the major pen go to frame; of the rest,
// equal y at both ends means a staff line, and what remains counts as a bar.
DrawnPage Draw(PercussionPaper& d, Extended w, Extended h, DrawMode mode = dmOutput) {
  d.AreaLeft = 0, d.AreaTop = 0, d.AreaRight = w, d.AreaBottom = h;
  d.UpdateAreaSize();
  LineSet ls = d.LineStyles;
  ls.MajorColor = kMajor, ls.MediumColor = kMedium;
  DrawnPage out;
  FixedTextMeasurer m;
  RecordingCanvas c(out.mf, m);
  d.Draw(c, Nearest(w * 1000), -Nearest(h * 1000), ls, mode);
  for (const SeenLine& l : LinesOf(out.mf)) {
    if (l.pen.color == kMajor) out.frame.push_back(l);
    else if (l.a.y == l.b.y) out.horizontal.push_back(l);
    else out.bars.push_back(l);
  }
  return out;
}

PercussionPaper& Percussion(std::unique_ptr<Design>& p) { return dynamic_cast<PercussionPaper&>(*p); }
}  // namespace

class PercussionTest : public CoreTest {};

TEST_F(PercussionTest, DefaultScoresOnAMetricPage) {
  auto p = CreateDesign(25);
  PercussionPaper& d = Percussion(p);
  EXPECT_EQ(d.DesignName, "Paper for percussion notation");
  EXPECT_EQ(d.FrameClassName, "TFrPercu");
  EXPECT_EQ(d.LineStyles, GlobalSettings.MultiLineSet);
  EXPECT_EQ(d.ScorePitch(), 27);
  EXPECT_EQ(d.LastSpace(), 5);
  EXPECT_EQ(d.ScoreCount(25.7L), 3);  // Trunc((102.8 + 5) / 27)

  const DrawnPage s = Draw(d, 19, 25.7L);
  // The block is 76 line spaces = 19 cm, 3.35 cm below the area's top.
  std::set<int32_t> expected;
  // The first row has five lines, 0 to 4, and 5 spaces after it, so the next row starts at 9. The
  // last line is 22, and 5 more spaces make the pitch of 27. With 0.25 cm per space, the second
  // score starts at -3350 - 6750 = -10100.
  for (int score = 0; score < 3; ++score)
    for (int i : {0, 1, 2, 3, 4, 9, 10, 15, 20, 21, 22}) expected.insert(-3350 - 250 * (27 * score + i));
  // The set drops repeated heights, so it is checked together with the raw count of 33, 11 lines
  // in 3 scores, which would expose a line drawn twice.
  std::set<int32_t> seen;
  for (const SeenLine& l : s.horizontal) {
    seen.insert(l.a.y);
    EXPECT_EQ(l.a.x, 1);
    EXPECT_EQ(l.b.x, 18999);
  }
  EXPECT_EQ(s.horizontal.size(), 33u);
  EXPECT_EQ(seen, expected);
  // Slider lines and the double line run from index 0 to index 22 of each score.
  ASSERT_EQ(s.bars.size(), 12u);
  ASSERT_EQ(s.frame.size(), 6u);
  // The bars stand in equal steps of about 4437 and end at 18998. They come score by score, so
  // entry 4 + k is the same bar one pitch lower.
  const int32_t bars[] = {5686, 10123, 14560, 18998};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(s.bars[k].a, (Point{bars[k], -3350}));
    EXPECT_EQ(s.bars[k].b, (Point{bars[k], -3350 - 22 * 250}));
    EXPECT_EQ(s.bars[4 + k].a.y, -3350 - 27 * 250);
  }
  // The second line of the double line: max(2 x major width, 50) / 1000 cm from the left edge.
  EXPECT_EQ(s.frame[0].a.x, 1);
  EXPECT_EQ(s.frame[1].a.x, std::max(2 * d.LineStyles.MajorWidth, 50) * 1000 / 1000);
}

TEST_F(PercussionTest, BarsRowsAndEmptyScores) {
  const struct {
    const char* what;
    int32_t bars;
    std::vector<PercussionStaff> rows;  // in place of the first rows, the others unused
    size_t barLines, frameLines;
  } cases[] = {
      {"one bar: only at xR - 1", 1, {{5, 5}}, 1, 2},
      {"no bars", 0, {{5, 5}}, 0, 2},
      {"a lone line: neither double line nor bars", 4, {{1, 5}}, 0, 0},
      {"an unused row between two is skipped", 4, {{2, 3}, {0, 20}, {2, 4}}, 4, 2},
  };
  for (const auto& c : cases) {
    auto p = CreateDesign(25);
    PercussionPaper& d = Percussion(p);
    d.BarsPerStaff = c.bars;
    // Clears the whole array first, since a default row left with lines would change both the
    // pitch and the counts.
    for (PercussionStaff& s : d.Staves) s = {0, 5};
    std::copy(c.rows.begin(), c.rows.end(), d.Staves.begin());
    d.LineSpacing = 0.5L;
    // An area holding exactly one score: E line spaces minus the last space.
    const int32_t E = d.ScorePitch(), S = d.LastSpace();
    // For one row of 5 lines and 5 spaces E is 9 and S is 5, giving 2.01 cm: 4.02 spaces plus 5,
    // over 9, truncates to 1. For the lone line E equals S, and the extra 0.01 is what gives the
    // area a height.
    const DrawnPage s = Draw(d, 19, (E - S) * 0.5L + 0.01L);
    ASSERT_EQ(d.ScoreCount(d.AreaHeight), 1) << c.what;
    EXPECT_EQ(s.bars.size(), c.barLines) << c.what;
    EXPECT_EQ(s.frame.size(), c.frameLines) << c.what;
    if (c.bars == 1) {
      EXPECT_EQ(s.bars[0].a.x, 18998) << c.what;
    }
  }
  // Lines 0, 1, then 3 spaces, 5, 6: the unused row's 20 spaces count for nothing.
  auto p = CreateDesign(25);
  PercussionPaper& d = Percussion(p);
  for (PercussionStaff& s : d.Staves) s = {0, 5};
  d.Staves[0] = {2, 3}, d.Staves[1] = {0, 20}, d.Staves[2] = {2, 4};
  EXPECT_EQ(d.ScorePitch(), 1 + 3 + 1 + 4);
}

TEST_F(PercussionTest, NoticeOnlyInThePreviewAndNotForAnEmptyScore) {
  auto p = CreateDesign(25);
  PercussionPaper& d = Percussion(p);
  d.LineSpacing = 0.5L;
  // Below 11 cm: 10.9 / 0.5 + 5 < 27.
  const auto texts = [](const Metafile& mf) {
    int n = 0;
    for (const MetafileRecord& r : mf.Records) n += r.op == RecordOp::TextRectCentred && r.text == "Not room enough for one score";
    return n;
  };
  EXPECT_EQ(texts(Draw(d, 19, 10.9L, dmPreview).mf), 1);
  EXPECT_TRUE(Draw(d, 19, 10.9L, dmOutput).mf.Records.empty());
  // 11 cm is 22 spaces, and the last space of 5 brings that to exactly 27, so a score that fills
  // the height to the end still counts.
  EXPECT_EQ(d.ScoreCount(11), 1);
  // Without lines there is no score to lack room for, so the preview stays empty both at the
  // height that gave the notice and at 25 cm.
  for (PercussionStaff& s : d.Staves) s.LineCount = 0;
  EXPECT_TRUE(Draw(d, 19, 10.9L, dmPreview).mf.Records.empty());
  EXPECT_TRUE(Draw(d, 19, 25, dmPreview).mf.Records.empty());
}

TEST_F(PercussionTest, StreamIsTheBaseAndOneHundredThirtyEightBytes) {
  auto p = CreateDesign(25);
  PercussionPaper& d = Percussion(p);
  d.LineSpacing = 0.5L, d.BarsPerStaff = 3, d.KeySpace = 7;
  for (size_t i = 0; i < 15; ++i) d.Staves[i] = {int32_t(i % 6), int32_t(2 + i)};
  std::vector<uint8_t> own = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F, 3, 0, 0, 0, 7, 0, 0, 0};
  for (uint8_t i = 0; i < 15; ++i) {
    const uint8_t row[8] = {uint8_t(i % 6), 0, 0, 0, uint8_t(2 + i), 0, 0, 0};
    own.insert(own.end(), row, row + 8);
  }
  // Spacing takes 10 bytes, the bars and the key space 4 each, and the 15 rows 8 each: 10 + 4 + 4
  // + 120 = 138.
  ASSERT_EQ(own.size(), 138u);
  StreamWriter base;
  // The qualified call skips the override and writes the base fields alone, so the expected stream
  // is this prefix followed by the bytes built by hand.
  d.Design::SaveToStream(base);
  std::vector<uint8_t> bytes = base.Bytes;
  bytes.insert(bytes.end(), own.begin(), own.end());
  StreamWriter w;
  d.SaveToStream(w);
  EXPECT_EQ(w.Bytes, bytes);

  // The rows start after the 18 bytes of single fields. The changed byte makes the stream differ
  // from d, so the value read back must come from the stream.
  bytes[base.Bytes.size() + 18] = 4;  // first row's LineCount
  StreamReader r(bytes);
  auto back = CreateDesignFromStream(25, r);
  EXPECT_EQ(r.Left(), 0u);
  PercussionPaper& b = Percussion(back);
  EXPECT_EQ(b.Staves[0].LineCount, 4);
  EXPECT_EQ(b.Staves[14].SpaceAfter, 16);
  EXPECT_EQ(b.KeySpace, 7);
  EXPECT_TRUE(b.ValuesInRange());
  auto copy = CopyDesign(b);
  EXPECT_EQ(Percussion(copy).Staves, b.Staves);

  // Each case breaks one field in a new copy of b, which has just passed ValuesInRange, so a
  // refusal can be put down to that field.
  const struct {
    const char* what;
    std::function<void(PercussionPaper&)> set;
  } refused[] = {
      {"spacing 0.6", [](PercussionPaper& x) { x.LineSpacing = 0.6L; }},
      {"21 bars", [](PercussionPaper& x) { x.BarsPerStaff = 21; }},
      {"key space 11", [](PercussionPaper& x) { x.KeySpace = 11; }},
      {"six lines", [](PercussionPaper& x) { x.Staves[3].LineCount = 6; }},
      {"space after 1", [](PercussionPaper& x) { x.Staves[14].SpaceAfter = 1; }},
  };
  for (const auto& c : refused) {
    auto q = CopyDesign(b);
    c.set(Percussion(q));
    EXPECT_FALSE(q->ValuesInRange()) << c.what;
  }
}

TEST_F(PercussionTest, FieldsAndStaffRowsListedInStreamOrder) {
  const auto names = [](const auto& list) {
    // std::apply unpacks the tuple of field descriptors, whose types may differ, and collects
    // their names in tuple order.
    return std::apply([](const auto&... f) { return std::vector<std::string>{f.Name...}; }, list);
  };
  EXPECT_EQ(names(PercussionPaper::FieldList()), (std::vector<std::string>{"LineSpacing", "BarsPerStaff", "KeySpace"}));
  EXPECT_EQ(names(PercussionStaff::FieldList()), (std::vector<std::string>{"LineCount", "SpaceAfter"}));
  // A row of more lines than the editor offers draws the editor's most.
  auto p = CreateDesign(25);
  PercussionPaper& d = Percussion(p);
  d.Staves.fill({0, 5});
  d.Staves[0] = {9, 5};
  d.BarsPerStaff = 0;
  EXPECT_FALSE(d.ValuesInRange());
  const int32_t scores = d.ScoreCount(25.7L);
  // With a count of zero the last comparison would hold for an empty drawing and prove nothing.
  ASSERT_GT(scores, 0);
  EXPECT_EQ(Draw(d, 19, 25.7L).horizontal.size(), size_t(scores) * 5);
}
