/*
 * Checks where a page lands when printed or rendered into a metafile: the offsets, size and mode
 * handed to the design, the frame size and the place of labels. Place sets the area in
 * centimetres, PrintPage or RenderMetafile calls the overridden Draw, and the tests compare what
 * Probe stored and the metafile recorded with figures in 0.01 mm. BoxMeasurer fixes the text size
 * so that label positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "model/Design.h"
#include "designs/rectangular/CartesianPaper.h"

namespace {
// Every text is 2000 x 600, whatever the font.
class BoxMeasurer : public TextMeasurer {
 public:
  Size Extent(const Font&, const std::string&) override { return {2000, 600}; }
};

// Records the arguments Draw receives and the offsets in force.
class Probe : public CartesianPaper {
 public:
  mutable int32_t w = 0, h = 0, ox = 0, oy = 0;
  mutable DrawMode mode = dmPreview;
  // Puts nothing on the canvas, so the records a test finds come from the page code around it.
  DrawResult Draw(Canvas& c, int32_t width, int32_t height, const LineSet&, DrawMode m) const override {
    w = width, h = height, ox = c.OriginX(), oy = c.OriginY(), mode = m;
    return {};
  }
};

// Takes a corner and a size but stores edges: 1, 2, 10, 10 gives right 11 and bottom 12.
void Place(Design& d, Extended l, Extended t, Extended w, Extended h) {
  d.AreaLeft = l, d.AreaTop = t, d.AreaRight = l + w, d.AreaBottom = t + h;
  d.UpdateAreaSize();
}

Point LastTextOut(const Metafile& mf) {
  for (auto it = mf.Records.rbegin(); it != mf.Records.rend(); ++it)
    if (it->op == RecordOp::TextOut) return {it->args[0], it->args[1]};
  return {};
}
}  // namespace

class PageFrameTest : public CoreTest {};

TEST_F(PageFrameTest, PrintPageOffsets) {
  // The x offset is 31000 less the scaled left edge: 31000 - 1000 x 1.02 = 29980. The width 18930
  // x 1.02 = 19308.6 rounds to 19309.
  const struct {
    Extended ax, ay;
    int32_t ox, oy, w, h;
  } cases[] = {
      {1.0L, 1.0L, 30000, 29000, 18930, -26700},
      {1.02L, 1.0L, 29980, 29000, 19309, -26700},
  };
  for (const auto& c : cases) {
    GlobalSettings.AccuracyX = c.ax, GlobalSettings.AccuracyY = c.ay;
    Probe d;
    Place(d, 1, 2, 18.93L, 26.7L);
    Metafile mf;
    BoxMeasurer m;
    RecordingCanvas canvas(mf, m);
    // A non-zero origin tells restoring it apart from resetting it.
    canvas.SetWindowOrg(7, 8);
    PrintPage(canvas, d);
    EXPECT_EQ(d.ox, c.ox);
    EXPECT_EQ(d.oy, c.oy);
    EXPECT_EQ(d.w, c.w);
    EXPECT_EQ(d.h, c.h);
    EXPECT_EQ(d.mode, dmOutput);
    EXPECT_EQ(canvas.WindowOrg(), (Point{7, 8})) << "the window origin is left as found";
  }
}

TEST_F(PageFrameTest, MetafileFrames) {
  Probe d;
  Place(d, 1, 2, 18.93L, 26.7L);
  Metafile mf;
  BoxMeasurer m;
  RenderMetafile(mf, m, d, false, dmOutput);
  EXPECT_EQ(mf.FrameWidth, 19030);
  EXPECT_EQ(mf.FrameHeight, 26800);
  EXPECT_EQ(d.ox, 31000);
  EXPECT_EQ(d.oy, 31000);

  // With true the left and top margins join the frame, 1000 + 18930 + 100 by 2000 + 26700 + 100,
  // and the offsets drop from 31000 by the same margins.
  RenderMetafile(mf, m, d, true, dmZoom);
  EXPECT_EQ(mf.FrameWidth, 20030);
  EXPECT_EQ(mf.FrameHeight, 28800);
  EXPECT_EQ(d.ox, 30000);
  EXPECT_EQ(d.oy, 29000);
  EXPECT_EQ(d.mode, dmZoom);
  // The frame: transparent text, 0.01 mm with y up, the device corner at (-31050, 31050).
  ASSERT_GE(mf.Records.size(), 3u);
  EXPECT_EQ(mf.Records.back().op, RecordOp::SetWindowOrg);
  EXPECT_EQ(mf.Records.back().args, (std::vector<int32_t>{-31050, 31050}));
}

TEST_F(PageFrameTest, LabelsArePlacedOnTheSheet) {
  Probe d;
  Place(d, 1, 2, 18.93L, 26.7L);
  auto& e = d.Labels.Append(std::make_unique<TextLabel>());
  e.LabelText = "x";
  // The text is centred on this point: 10000 - 2000 / 2 = 9000 and -5000 + 600 / 2 = -4700.
  e.LabelX = 10, e.LabelY = 5;
  Metafile mf;
  BoxMeasurer m;
  RenderMetafile(mf, m, d, true, dmOutput);
  // Top-left of the cell at (9000, -4700), shifted by the offsets; the window
  // origin (L - 31050, 31050 - T) takes the area's position back out.
  const Point at = LastTextOut(mf);
  EXPECT_EQ(at, (Point{9000 - 30000, -4700 + 29000}));
  bool sawShift = false;
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::SetWindowOrg && r.args == std::vector<int32_t>{1000 - 31050, 31050 - 2000}) sawShift = true;
  EXPECT_TRUE(sawShift);
  // From the device corner: 90 mm along the sheet, which starts 0.5 mm in.
  const int32_t deviceX = at.x - (1000 - 31050);
  EXPECT_EQ(deviceX, 9000 + 50);

  // Font cell height follows the vertical accuracy: 800 at 1.02 gives 816.
  GlobalSettings.AccuracyY = 1.02L;
  RenderMetafile(mf, m, d, true, dmOutput);
  int32_t height = 0;
  // The last match wins, so a height recorded earlier cannot hide a later one.
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::SetFont && r.text == "Arial" && r.args[0] > 0) height = r.args[0];
  EXPECT_EQ(height, 816);
}

TEST_F(PageFrameTest, EmptyLabelListAddsNoText) {
  Probe d;
  Place(d, 1, 2, 10, 10);
  Metafile mf;
  BoxMeasurer m;
  RenderMetafile(mf, m, d, true, dmOutput);
  // With no records the loop below would pass without checking anything.
  ASSERT_FALSE(mf.Records.empty());
  for (const MetafileRecord& r : mf.Records) EXPECT_NE(r.op, RecordOp::TextOut);
}
