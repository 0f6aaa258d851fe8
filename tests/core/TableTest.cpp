// The table: lines in proportion of the area, counts changed, flagged
// columns equalised, lines dropped in order, labels kept in their cells,
// the preview's pixels and ruler, and the stored layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../common/StaleTable.h"
#include "Fixtures.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/miscellaneous/TablePaper.h"
#include "kinds/KindTable.h"

namespace {
// Drawn puts kMajor and kMedium into the line set as marker colours, so a test can tell which
// style a line was drawn with.
constexpr Color kMajor = 0x11, kMedium = 0x22, kYellow = 0x0000FFFF;

// The reference cast throws std::bad_cast for another kind of design, so callers need no null
// check. The result is valid only while p keeps its design.
TablePaper& Table(std::unique_ptr<Design>& p) { return dynamic_cast<TablePaper&>(*p); }

// The default 16 x 20 cm gives round numbers: 8 columns of 2 cm and 20 rows of 1 cm. The corner
// lies at (2, 3) and not at 0, so label positions, which include the corner, differ from line
// positions, which are relative to the area.
std::unique_ptr<Design> NewTable(Extended w = 16, Extended h = 20) {
  auto p = CreateDesign(28);
  p->AreaLeft = 2, p->AreaTop = 3, p->AreaRight = 2 + w, p->AreaBottom = 3 + h;
  p->UpdateAreaSize();
  return p;
}

// Entries after the given ones are zero, which makes whole arrays comparable. The list must not be
// longer than the array.
TablePaper::LinePositions Positions(std::initializer_list<Extended> v) {
  TablePaper::LinePositions p{};
  std::copy(v.begin(), v.end(), p.begin());
  return p;
}

// Compares only as many entries as v has; what lies behind them is not looked at. The macro
// evaluates p[i++] once, so the message subtracts 1 to name the entry just checked.
void ExpectPositions(const TablePaper::LinePositions& p, std::initializer_list<Extended> v, const char* what) {
  size_t i = 0;
  for (Extended x : v) EXPECT_NEAR(p[i++], x, 1e-15L) << what << " at " << i - 1;
}

// Calls the table's own Draw, without a page around it, so the area's top left corner is (0, 0)
// and 16 x 20 cm ends at (16000, -20000). The colours go into a copy of the line set, which leaves
// the table as it was.
Metafile Drawn(const TablePaper& t, DrawMode mode) {
  Metafile mf;
  FixedTextMeasurer m;
  RecordingCanvas c(mf, m);
  LineSet ls = t.LineStyles;
  ls.MajorColor = kMajor, ls.MediumColor = kMedium;
  t.Draw(c, Nearest(t.AreaWidth * 1000), -Nearest(t.AreaHeight * 1000), ls, mode);
  return mf;
}

// Columns and rows count from 1; -1 for both makes a label that belongs to no cell. The list owns
// the label, so the reference must not be used once FitLabels has dropped it.
TextLabel& Label(Design& d, int32_t column, int32_t row) {
  auto l = std::make_unique<TextLabel>();
  l->LabelText = "x";
  l->CellColumn = column, l->CellRow = row;
  return d.Labels.Append(std::move(l));
}
}  // namespace

class TableTest : public CoreTest {};

TEST_F(TableTest, NewTableRulesEighthsAndTwentiethsWithTheFrameLast) {
  auto p = NewTable();
  TablePaper& t = Table(p);
  EXPECT_EQ(t.DesignName, "Table");
  EXPECT_EQ(t.FrameClassName, "TFrTable");
  EXPECT_EQ(t.ColCount, 8);
  EXPECT_EQ(t.RowCount, 20);
  const Metafile drawn = Drawn(t, dmOutput);
  const std::vector<SeenLine> lines = LinesOf(drawn);
  // Only inner lines count here: 8 columns have 7 lines between them and 20 rows have 19. Columns
  // come first, so row line i is at index 6 + i.
  ASSERT_EQ(lines.size(), 7u + 19u);
  for (int i = 1; i < 8; ++i) {
    EXPECT_EQ(lines[size_t(i) - 1].a, (Point{2000 * i, 0}));
    EXPECT_EQ(lines[size_t(i) - 1].b, (Point{2000 * i, -20000}));
    EXPECT_EQ(lines[size_t(i) - 1].pen.color, kMedium);
  }
  for (int i = 1; i < 20; ++i) EXPECT_EQ(lines[6 + size_t(i)].a, (Point{0, -1000 * i}));
  // Being the last record, the frame lies over the ends of the inner lines. Its first point is
  // repeated to close it.
  const MetafileRecord& frame = drawn.Records.back();
  ASSERT_EQ(frame.op, RecordOp::Polyline);
  EXPECT_EQ(frame.points, (std::vector<Point>{{0, 0}, {16000, 0}, {16000, -20000}, {0, -20000}, {0, 0}}));
}

// Going from m to n lines, growth scales the old positions by m / n and gives each new column 1 /
// n: from 3 to 4, 0.5 becomes 0.375 and the old edge 0.75. Shrinking divides by the last position
// kept: from 3 to 2, 0.1 / 0.5 = 0.2. If that position is 0 there is nothing to scale by, and the
// columns are spread evenly.
TEST_F(TableTest, CountChangesKeepProportions) {
  const struct {
    const char* what;
    std::initializer_list<Extended> before;
    int32_t m, n;
    std::initializer_list<Extended> after;
  } cases[] = {
      {"8 equal to 10", {0, 1 / 8.0L, 2 / 8.0L, 3 / 8.0L, 4 / 8.0L, 5 / 8.0L, 6 / 8.0L, 7 / 8.0L, 1}, 8, 10,
       {0, 0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L, 1}},
      {"10 equal back to 8", {0, 0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L, 1}, 10, 8,
       {0, 1 / 8.0L, 2 / 8.0L, 3 / 8.0L, 4 / 8.0L, 5 / 8.0L, 6 / 8.0L, 7 / 8.0L, 1}},
      {"uneven 3 to 4: old ones shrink, one new at the right", {0, 0.1L, 0.5L, 1}, 3, 4, {0, 0.075L, 0.375L, 0.75L, 1}},
      {"uneven 3 to 2: the rest stretch", {0, 0.1L, 0.5L, 1}, 3, 2, {0, 0.2L, 1}},
      {"all on the left edge: spread evenly", {0, 0, 0, 1}, 3, 2, {0, 0.5L, 1}},
  };
  for (const auto& c : cases) {
    TablePaper::LinePositions p = Positions(c.before);
    TablePaper::Flags f{};
    // All flags start set, so a new column that takes over a stale one is noticed.
    f.fill(true);
    ChangeLineCount(p, f, c.m, c.n);
    ExpectPositions(p, c.after, c.what);
    // The tolerance above is not enough for the edge, as ValuesInRange refuses a list that does
    // not end in 1.
    EXPECT_EQ(p[size_t(c.n)], 1) << c.what;  // exactly
    for (int32_t i = c.m + 1; i <= c.n; ++i) EXPECT_FALSE(f[size_t(i)]) << c.what;
    if (c.n < c.m) {
      EXPECT_TRUE(f[size_t(c.m)]) << c.what;  // removed columns keep their flags
    }
  }
  auto t = NewTable();
  Table(t).SetRowCount(25);
  EXPECT_EQ(Table(t).RowCount, 25);
  EXPECT_TRUE(Table(t).ValuesInRange());
}

TEST_F(TableTest, EqualizingFlaggedColumns) {
  auto p = NewTable();
  TablePaper& t = Table(p);
  t.SetColumnCount(3);
  t.ColPos = Positions({0, 0.1L, 0.5L, 1});
  t.ColSelected[1] = true;
  // The returned text is the message for the user, and an empty one means success. With too few
  // flags the positions and flags stay untouched.
  EXPECT_EQ(t.EqualizeColumns(), "You must select at least 2 columns with a right-click of the mouse.");
  ExpectPositions(t.ColPos, {0, 0.1L, 0.5L, 1}, "one flagged");
  EXPECT_TRUE(t.ColSelected[1]);
  t.ColSelected[3] = true;
  EXPECT_EQ(t.EqualizeColumns(), "");
  // The widths were 0.1, 0.4 and 0.5. Columns 1 and 3 share 0.6 as 0.3 each, and column 2 keeps
  // 0.4 but moves, so its lines are now at 0.3 and 0.7.
  ExpectPositions(t.ColPos, {0, 0.3L, 0.7L, 1}, "columns 1 and 3");
  EXPECT_TRUE(t.ColSelected[1] && t.ColSelected[3]);
  // Rows have flags of their own; the two flagged columns do not count for them.
  EXPECT_EQ(t.EqualizeRows(), "You must select at least 2 rows with a right-click of the mouse.");
  // Middle ones flagged: the last column takes what is left.
  t.SetColumnCount(4);  // 0, 0.225, 0.525, 0.75, 1
  // The flags of columns 1 and 3 outlive the change of count and would join the equalising below.
  t.ClearSelection();
  t.ColSelected[2] = t.ColSelected[3] = true;
  EXPECT_EQ(t.EqualizeColumns(), "");
  // Columns 2 and 3 were 0.3 and 0.225 wide, so each gets 0.2625 and the line between them goes to
  // 0.225 + 0.2625 = 0.4875.
  ExpectPositions(t.ColPos, {0, 0.225L, 0.4875L, 0.75L, 1}, "middle two");
}

TEST_F(TableTest, DroppedLineMovesThroughTheListUntilSorted) {
  const struct {
    const char* what;
    int32_t index;
    Extended value;
    int32_t at;
    std::initializer_list<Extended> after;
  } cases[] = {
      {"stays between its neighbours", 2, 0.4L, 2, {0, 0.25L, 0.4L, 0.75L, 1}},
      {"past two lines to the right", 1, 0.8L, 3, {0, 0.5L, 0.75L, 0.8L, 1}},
      {"past two lines to the left", 3, 0.1L, 1, {0, 0.1L, 0.25L, 0.5L, 1}},
      {"beyond the edge stays inside", 3, -0.2L, 1, {0, 0, 0.25L, 0.5L, 1}},
      {"an edge is not a line to drag", 0, 0.5L, 0, {0, 0.25L, 0.5L, 0.75L, 1}},
  };
  for (const auto& c : cases) {
    TablePaper::LinePositions p = Positions({0, 0.25L, 0.5L, 0.75L, 1});
    EXPECT_EQ(DropLine(p, 4, c.index, c.value), c.at) << c.what;
    ExpectPositions(p, c.after, c.what);
  }
}

TEST_F(TableTest, PreviewPixelsHitsAndToggles) {
  auto p = NewTable();
  TablePaper& t = Table(p);
  ScreenScaleX = ScreenScaleY = 50;  // 0.5 mm per pixel: the 16 cm area is 320 pixels wide
  t.TakePreviewPixels(16000, -20000);
  EXPECT_EQ(t.ColPix[1], 40);
  EXPECT_EQ(t.ColPix[8], 320);
  EXPECT_EQ(t.ColHandles[1], (Rect{39, 0, 42, 7}));
  EXPECT_EQ(t.RowPix[2], 40);
  EXPECT_EQ(t.RowHandles[2], (Rect{-1, 39, 5, 42}));
  // A line's own pixel belongs to the column on its left: 1 to 40 are column 1 and 41 starts
  // column 2. Pixel 0 lies before the first column and 321 past the last.
  const struct {
    int32_t x;
    bool found;
    int32_t column;
  } clicks[] = {{0, false, 0}, {1, true, 1}, {40, true, 1}, {41, true, 2}, {320, true, 8}, {321, false, 0}};
  for (const auto& c : clicks) {
    t.ClearSelection();
    EXPECT_EQ(t.ToggleColumnAt(c.x), c.found) << c.x;
    for (int32_t i = 0; i <= 8; ++i) EXPECT_EQ(t.ColSelected[size_t(i)], c.found && i == c.column) << c.x;
    // Starting from 0 shows that a miss writes -1 to both, even though y = 30 alone would lie in
    // row 2 (pixels 21 to 40).
    int32_t col = 0, row = 0;
    EXPECT_EQ(t.CellAt(c.x, 30, col, row), c.found);
    EXPECT_EQ(col, c.found ? c.column : -1);
    EXPECT_EQ(row, c.found ? 2 : -1);
  }
  EXPECT_TRUE(t.ToggleRowAt(35));
  EXPECT_TRUE(t.RowSelected[2]);
  EXPECT_TRUE(t.ToggleRowAt(35));
  EXPECT_FALSE(t.RowSelected[2]);
  // A column line dropped at pixel 100 of 320.
  EXPECT_EQ(t.DropColumnLine(1, 100), 2);
  EXPECT_NEAR(t.ColPos[2], 100 / 320.0L, 1e-15L);
  EXPECT_EQ(t.ColPos[1], 0.25L);
}

TEST_F(TableTest, FlagsShowInThePreviewOnly) {
  auto p = NewTable();
  TablePaper& t = Table(p);
  t.ColSelected[2] = true;
  t.RowSelected[20] = true;
  // Collects the Rectangle records, which is how flagged columns and rows are marked; the frame is
  // a Polyline and does not get in.
  const auto yellow = [](const Metafile& mf) {
    std::vector<std::vector<int32_t>> out;
    for (const MetafileRecord& r : mf.Records)
      if (r.op == RecordOp::Rectangle) out.push_back(r.args);
    return out;
  };
  const auto shown = yellow(Drawn(t, dmPreview));
  ASSERT_EQ(shown.size(), 2u);
  // Columns are marked before rows. Column 2's box goes one unit past its line at 4000, while row
  // 20's stops at the area's edges.
  EXPECT_EQ(shown[0], (std::vector<int32_t>{2000, 0, 4001, -20000}));
  EXPECT_EQ(shown[1], (std::vector<int32_t>{0, -19000, 16000, -20000}));
  bool yellowBrush = false;
  // Looping over a member of the returned Metafile is valid because binding to the member keeps
  // the whole temporary alive for the loop.
  for (const MetafileRecord& r : Drawn(t, dmPreview).Records) yellowBrush |= r.op == RecordOp::SetBrush && Color(r.args[0]) == kYellow;
  EXPECT_TRUE(yellowBrush);
  EXPECT_TRUE(yellow(Drawn(t, dmOutput)).empty());
  EXPECT_TRUE(yellow(Drawn(t, dmZoom)).empty());
}

TEST_F(TableTest, LabelsKeepToTheirCells) {
  auto p = NewTable();  // area 16 x 20 cm at (2, 3)
  TablePaper& t = Table(p);
  TextLabel& inSecond = Label(t, 2, 3);
  Label(t, 7, 3);
  TextLabel& free = Label(t, -1, -1);
  free.LabelX = 5, free.LabelY = 6;
  t.FitLabels(t.Labels);
  ASSERT_EQ(t.Labels.Count(), 3u);
  // Column 2's centre is one and a half columns in: 2 + 3 = 5 cm. Row 3's is two and a half rows
  // down: 3 + 2.5 = 5.5 cm.
  EXPECT_NEAR(inSecond.LabelX, 2 + 16 * 1.5L / 8, 1e-15L);
  EXPECT_NEAR(inSecond.LabelY, 3 + 20 * 2.5L / 20, 1e-15L);
  // The column's lines move: the label follows its centre.
  t.ColPos[1] = 0.25L, t.ColPos[2] = 0.5L;
  t.FitLabels(t.Labels);
  EXPECT_NEAR(t.Labels[0].LabelX, 2 + 16 * 0.375L, 1e-15L);
  // Cut to 6 columns: the label of column 7 goes, the others stay.
  t.SetColumnCount(6);
  t.FitLabels(t.Labels);
  ASSERT_EQ(t.Labels.Count(), 2u);
  EXPECT_EQ(t.Labels[0].CellColumn, 2);
  // The free label moved up from index 2 when the one before it was dropped, and keeps the
  // position it was given.
  EXPECT_EQ(t.Labels[1].CellColumn, -1);
  EXPECT_EQ(t.Labels[1].LabelX, 5);
}

namespace {
// Every page the design is drawn on but the preview's paint box.
std::vector<std::string> OutputPages(const Design& d) {
  FixedTextMeasurer m;
  std::vector<std::string> pages;
  for (const bool wholePage : {true, false})
    for (const DrawMode mode : {dmOutput, dmZoom}) {
      Metafile mf;
      RenderMetafile(mf, m, d, wholePage, mode);
      pages.push_back(mf.ToJson());
    }
  // The printed page comes fifth, after whole page and area in output and zoom mode, so a failure
  // at page 4 means printing.
  Metafile printed;
  RecordingCanvas printer(printed, m);
  PrintPage(printer, d);
  pages.push_back(printed.ToJson());
  return pages;
}

// Takes the design non-const, unlike OutputPages, because PreviewPage fits the labels in the
// design itself.
std::string PreviewJson(Design& d) {
  FixedTextMeasurer m;
  Metafile mf;
  RecordingCanvas c(mf, m);
  PreviewPage(c, d, PreviewAreaRect(d));
  return mf.ToJson();
}
}  // namespace

// Printed, copied, saved or rendered, a stored table shows its labels as the
// preview does: centred in their cells, none of a cell the table no longer has.
TEST_F(TableTest, EveryPageShowsTheLabelsInTheirCells) {
  // The same stored table twice; true asks for the one whose labels already fit and which
  // therefore gives the expected pages.
  auto stale = StoredTableWithStaleLabels(), fitted = StoredTableWithStaleLabels(true);
  const std::vector<std::string> pages = OutputPages(*stale), expected = OutputPages(*fitted);
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i], expected[i]) << "page " << i;
    // Equal pages alone would also pass if both had lost the label, so the text itself is looked
    // for.
    EXPECT_NE(pages[i].find("\"In cell\""), std::string::npos) << "page " << i;
    EXPECT_EQ(pages[i].find("Gone"), std::string::npos) << "page " << i;
  }
  // Drawing a page leaves the design as stored.
  ASSERT_EQ(stale->Labels.Count(), 2u);
  EXPECT_EQ(stale->Labels[0].LabelX, 1);

  // The preview fits the design's own labels, and then every page agrees with it.
  EXPECT_EQ(PreviewJson(*stale), PreviewJson(*fitted));
  // The label that no page showed is now gone from the design as well, so it would also be missing
  // from a later save.
  ASSERT_EQ(stale->Labels.Count(), 1u);
  EXPECT_EQ(stale->Labels[0].LabelX, fitted->Labels[0].LabelX);
  EXPECT_EQ(stale->Labels[0].LabelY, fitted->Labels[0].LabelY);
  EXPECT_EQ(OutputPages(*stale), expected);
}

// After the base design come the row count in 4 bytes, low byte first, and one 10-byte number per
// line including both edges, then the same for columns. Here that is 4 + 3 * 10 and 4 + 6 * 10, 98
// bytes.
TEST_F(TableTest, StreamHoldsRowsThenColumnsAndNoFlags) {
  auto p = NewTable();
  TablePaper& t = Table(p);
  t.SetRowCount(2);
  t.SetColumnCount(5);
  t.RowPos = Positions({0, 0.5L, 1});
  t.ColPos = Positions({0, 0.25L, 0.5L, 0.75L, 0.875L, 1});
  t.ColSelected[1] = t.RowSelected[1] = true;
  // The encoded numbers are spelled out so that the expected bytes do not come from the writer
  // under test.
  const uint8_t zero[10] = {}, quarter[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFD, 0x3F},
                half[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}, threeQ[10] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFE, 0x3F},
                sevenE[10] = {0, 0, 0, 0, 0, 0, 0, 0xE0, 0xFE, 0x3F}, one[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  StreamWriter base;
  // The qualified call bypasses the table's override and writes the base part alone.
  t.Design::SaveToStream(base);
  std::vector<uint8_t> bytes = base.Bytes;
  const auto put = [&bytes](const uint8_t* b, size_t n) { bytes.insert(bytes.end(), b, b + n); };
  const uint8_t two[4] = {2, 0, 0, 0}, five[4] = {5, 0, 0, 0};
  put(two, 4), put(zero, 10), put(half, 10), put(one, 10);
  put(five, 4), put(zero, 10), put(quarter, 10), put(half, 10), put(threeQ, 10), put(sevenE, 10), put(one, 10);
  StreamWriter w;
  t.SaveToStream(w);
  EXPECT_EQ(w.Bytes, bytes);

  StreamReader r(bytes);
  auto back = CreateDesignFromStream(28, r);
  EXPECT_EQ(r.Left(), 0u);
  TablePaper& b = Table(back);
  EXPECT_EQ(b.ColCount, 5);
  EXPECT_EQ(b.ColPos[4], 0.875L);
  EXPECT_FALSE(b.ColSelected[1] || b.RowSelected[1]);
  EXPECT_TRUE(b.ValuesInRange());
  auto copy = CopyDesign(t);
  EXPECT_EQ(Table(copy).ColPos, t.ColPos);
  EXPECT_FALSE(Table(copy).ColSelected[1]);

  // A count beyond the arrays cannot be read; unordered or open lists are refused.
  std::vector<uint8_t> bad = bytes;
  // This is the low byte of the row count, the first thing after the base part.
  bad[base.Bytes.size()] = 101;
  StreamReader rb(bad);
  EXPECT_THROW(CreateDesignFromStream(28, rb), StreamError);
  // The column count is still 5, so index 5 is the edge that must be 1. NaN needs a check of its
  // own, since it makes every ordering comparison false.
  const struct {
    const char* what;
    TablePaper::LinePositions cols;
  } refused[] = {{"unordered", Positions({0, 0.5L, 0.25L, 0.75L, 0.875L, 1})},
                 {"last not 1", Positions({0, 0.25L, 0.5L, 0.75L, 0.875L, 0.9L})},
                 {"not finite", Positions({0, 0.25L, NAN, 0.75L, 0.875L, 1})}};
  for (const auto& c : refused) {
    b.ColPos = c.cols;
    EXPECT_FALSE(b.ValuesInRange()) << c.what;
  }
}

TEST_F(TableTest, RulerTicksEveryCentimetreOrHalfInch) {
  // Takes the length in pixels, the length in centimetres and whether to count in inches. Ticks
  // sit strictly inside the ruler, and each second one is major and carries the number.
  const std::vector<RulerTick> metric = RulerTicks(320, 16, false);
  ASSERT_EQ(metric.size(), 15u);  // 20 pixels per cm, the 16th tick is on the edge
  EXPECT_EQ(metric[0].at, 20);
  EXPECT_FALSE(metric[0].major);
  EXPECT_TRUE(metric[1].major);
  EXPECT_EQ(metric[1].label, 2);
  EXPECT_EQ(metric[14].at, 300);
  const std::vector<RulerTick> imperial = RulerTicks(320, 16, true);
  ASSERT_EQ(imperial.size(), 12u);  // 25.4 pixels per half inch
  // Positions are rounded to whole pixels one by one: 25.4 gives 25 and 50.8 gives 51. The 12th is
  // at 304.8, and a 13th at 330.2 would be off the ruler.
  EXPECT_EQ(imperial[0].at, 25);
  EXPECT_EQ(imperial[1].at, 51);
  EXPECT_EQ(imperial[1].label, 1);  // inches
  EXPECT_EQ(imperial[11].label, 6);
  // A length of 0 has no scale to divide by and gives no ticks.
  EXPECT_TRUE(RulerTicks(320, 0, false).empty());
}
