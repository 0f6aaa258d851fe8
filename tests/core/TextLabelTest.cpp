#include <gtest/gtest.h>

#include <cmath>

#include "Fixtures.h"
#include "model/TextLabel.h"
#include "model/Design.h"
#include "model/Stream.h"

namespace {
class BoxMeasurer : public TextMeasurer {
 public:
  Size size{2000, 600};
  Size Extent(const Font&, const std::string&) override { return size; }
};

TextLabel& DrawOnScreen(TextLabelList& list, int angle, Extended x, Extended y, Size extent = {2000, 600}) {
  auto& e = list.Append(std::make_unique<TextLabel>());
  e.LabelText = "label";
  e.LabelAngle = angle;
  e.LabelX = x, e.LabelY = y;
  Metafile mf;
  BoxMeasurer m;
  m.size = extent;
  RecordingCanvas c(mf, m);
  ScreenScaleX = ScreenScaleY = 20;  // 0.2 mm per pixel
  PreviewCmPerPixel = 0.02L;          // the paint box shows the sheet at that scale
  list.DrawLabelsOutlined(c, 1000 / 1.0L, -1000 / 1.0L, dmPreview);
  return e;
}
}  // namespace

class LabelTest : public CoreTest {};

TEST_F(LabelTest, NewLabelTakesTheDefaults) {
  GlobalSettings.LabelFontName = "Liberation Serif";
  GlobalSettings.LabelAngle = 30;
  GlobalSettings.LabelStyle = fsBold | fsItalic;
  TextLabel e;
  EXPECT_EQ(e.LabelFontName, "Liberation Serif");
  EXPECT_EQ(e.LabelAngle, 30);
  EXPECT_EQ(e.LabelStyle, fsBold | fsItalic);
  EXPECT_EQ(e.CellColumn, -1);
  EXPECT_EQ(e.CellRow, -1);
}

TEST_F(LabelTest, ScreenOutlineOfAnUprightLabel) {
  TextLabelList list;
  TextLabel& e = DrawOnScreen(list, 0, 10, 5);
  // Cell top-left at (9000, -4700): pixel (450, 235); 2000 x 600 is 100 x 30 pixels.
  EXPECT_EQ(e.Outline[0], (Point{450, 235}));
  EXPECT_EQ(e.Outline[1], (Point{550, 235}));
  EXPECT_EQ(e.Outline[2], (Point{550, 265}));
  EXPECT_EQ(e.Outline[3], (Point{450, 265}));
  EXPECT_EQ(e.Bounds, (Rect{450, 235, 550, 265}));
  EXPECT_TRUE(e.Region.Contains(500, 250));
  EXPECT_FALSE(e.Region.Contains(560, 250));
  e.UpdatePosition();
  EXPECT_NEAR(static_cast<double>(e.LabelX), 10, 1e-12);
  EXPECT_NEAR(static_cast<double>(e.LabelY), 5, 1e-12);
}

TEST_F(LabelTest, QuarterTurnReadsUpwards) {
  TextLabelList list;
  TextLabel& e = DrawOnScreen(list, 90, 10, 5);
  EXPECT_LT(e.Outline[1].y, e.Outline[0].y) << "p1 lies above p0";
  EXPECT_EQ(e.Outline[1].x, e.Outline[0].x);
  e.UpdatePosition();
  EXPECT_NEAR(static_cast<double>(e.LabelX), 10, 0.02);
  EXPECT_NEAR(static_cast<double>(e.LabelY), 5, 0.02);
}

TEST_F(LabelTest, KeepInsideAndCentre) {
  TextLabelList list;
  TextLabel& e = DrawOnScreen(list, 0, 10, 5);
  e.MoveBy(-500, 0);  // left edge at -50
  e.KeepInside(400, 600);
  EXPECT_EQ(e.Bounds.left, 0);
  e.MoveBy(1000, 1000);
  e.KeepInside(400, 600);
  EXPECT_EQ(e.Bounds.right, 400);
  EXPECT_EQ(e.Bounds.bottom, 600);
  // Wider than the box and sticking out on the left: the left edge goes to 0.
  e.MoveBy(-450, 0);
  e.KeepInside(50, 600);
  EXPECT_EQ(e.Bounds.left, 0);
  e.CentreH(301);
  EXPECT_EQ(e.Bounds.left, (301 - 100) / 2);
  e.CentreV(100);
  EXPECT_EQ(e.Bounds.top, 35);
  EXPECT_NEAR(static_cast<double>(e.LabelY), (35 + 15) * 0.02, 1e-12);
}

// A label 12 m wide dropped against the preview's edge: its centre stays where a file may hold it.
TEST_F(LabelTest, DroppedWideLabelStaysWithinWhatFilesHold) {
  TextLabelList list;
  TextLabel& e = DrawOnScreen(list, 0, 10, 5, {1200000, 600});
  e.KeepInside(500, 700);
  e.UpdatePosition();
  EXPECT_EQ(e.Bounds.left, 0);
  EXPECT_EQ(e.LabelX, kMaxDesignLength);
  EXPECT_TRUE(e.ValuesInRange());
  e.MoveBy(-200000, 0);
  e.UpdatePosition();
  EXPECT_EQ(e.LabelX, -kMaxDesignLength);
}

TEST_F(LabelTest, StreamRoundTripAndDamage) {
  TextLabelList list;
  auto& e = list.Append(std::make_unique<TextLabel>());
  e.LabelText = "\xE2\x82\xAC 12";
  e.LabelX = 1.0L / 7;
  e.LabelAngle = -360;
  StreamWriter w;
  list.WriteLabels(w);
  EXPECT_EQ(w.Bytes[4 + 10 + 4 + 1 + 4 + 10 + 10 + 4 + 5 + 4], 0x80) << "the euro sign is stored in Windows-1252";
  StreamReader r(w.Bytes);
  TextLabelList back;
  back.ReadLabels(r);
  ASSERT_EQ(back.Count(), 1u);
  EXPECT_EQ(back[0].LabelText, e.LabelText);
  EXPECT_EQ(back[0].LabelX, e.LabelX);
  // Absurd count and truncation fail the read without a huge allocation.
  std::vector<uint8_t> b = w.Bytes;
  PutInt32(&b[0], INT32_MAX);
  StreamReader r2(b);
  TextLabelList none;
  EXPECT_THROW(none.ReadLabels(r2), StreamError);
  PutInt32(&b[0], 1);
  PutInt32(&b[4 + 10 + 4 + 1 + 4 + 10 + 10], 0x7FFFFFFF);  // font name length
  StreamReader r3(b);
  EXPECT_THROW(none.ReadLabels(r3), StreamError);
}

// A label keeps every character it was given, but what no format can hold
// (NUL, other controls, U+FFFF) is neither measured nor drawn: every output
// shows the rest, centred as a label of the rest alone.
TEST_F(LabelTest, CharactersNoFormatHoldsAreNotDrawn) {
  const std::string given = std::string("A\0B\x01 C", 6) + "\xEF\xBF\xBF", shown = "AB C";
  std::vector<MetafileRecord> drawn[2];
  for (int i = 0; i < 2; ++i) {
    TextLabel e;
    e.LabelText = i == 0 ? given : shown;
    e.LabelX = 5, e.LabelY = 3;
    Metafile mf;
    FixedTextMeasurer m;
    RecordingCanvas c(mf, m);
    e.DrawLabel(c, 1000, -1000, dmOutput);
    EXPECT_EQ(e.LabelText, i == 0 ? given : shown);
    for (const MetafileRecord& r : mf.Records)
      if (r.op == RecordOp::TextOut) drawn[i].push_back(r);
  }
  ASSERT_EQ(drawn[0].size(), 1u);
  ASSERT_EQ(drawn[1].size(), 1u);
  EXPECT_EQ(drawn[0][0].text, shown);
  EXPECT_EQ(drawn[0][0].args, drawn[1][0].args);
}
