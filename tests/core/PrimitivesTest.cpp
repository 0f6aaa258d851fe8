#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "model/Primitives.h"
#include "canvas/RecordingCanvas.h"

namespace {
std::vector<Point> Bezier(const Metafile& mf) {
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::PolyBezier) return r.points;
  return {};
}
}  // namespace

TEST(Primitives, SelectPen) {
  Metafile mf;
  FixedTextMeasurer m;
  RecordingCanvas c(mf, m);
  SelectPen(c, {0x123456, 12});
  EXPECT_EQ(c.CurrentPen(), (Pen{0x123456, 12, PenStyle::psSolid, PenMode::pmCopy}));
  SelectPen(c, {0, 0});
  EXPECT_EQ(c.CurrentPen().style, PenStyle::psDot);
}

TEST(Primitives, BezierEllipsePoints) {
  const struct {
    int shape;
    size_t points;
  } cases[] = {{0, 97}, {1, 49}, {2, 25}, {3, 0}};
  for (const auto& k : cases) {
    Metafile mf;
    FixedTextMeasurer m;
    RecordingCanvas c(mf, m);
    BezierEllipse(c, k.shape, 0, 0, 1000, -1000);
    const std::vector<Point> p = Bezier(mf);
    ASSERT_EQ(p.size(), k.points) << k.shape;
    if (k.shape != 0) continue;
    EXPECT_EQ(p[0], (Point{1000, 0}));
    EXPECT_EQ(p[24], (Point{0, 1000}));
    EXPECT_EQ(p[48], (Point{-1000, 0}));
    EXPECT_EQ(p[72], (Point{0, -1000}));
    EXPECT_EQ(p[96], p[0]);
    // The first control point leaves (1000, 0) straight upwards.
    EXPECT_EQ(p[1].x, 1000);
    EXPECT_GT(p[1].y, 0);
  }
}

TEST(Primitives, BezierArc) {
  Metafile mf;
  FixedTextMeasurer m;
  RecordingCanvas c(mf, m);
  BezierArc(c, 0, 0, 1000, -1000, 0, std::numbers::pi_v<long double> / 2);
  const std::vector<Point> p = Bezier(mf);
  ASSERT_EQ(p.size(), 28u);  // 9 segments
  EXPECT_EQ(p.front(), (Point{1000, 0}));
  EXPECT_EQ(p.back(), (Point{0, 1000}));
  // Nothing for an empty, reversed or undefined span; a wild one stays bounded.
  const long double inf = std::numeric_limits<long double>::infinity(), nan = std::nanl("");
  const struct {
    long double a, b;
  } spans[] = {{1, 1}, {1, 0.5L}, {0, nan}, {nan, 1}, {0, inf}, {-inf, inf}, {0, 1e30L}};
  for (const auto& s : spans) {
    Metafile other;
    RecordingCanvas c2(other, m);
    BezierArc(c2, 0, 0, 1000, -1000, s.a, s.b);
    EXPECT_LE(Bezier(other).size(), s.b == 1e30L ? 3u * 100001 + 1 : 0u) << static_cast<double>(s.b);
  }
}

TEST(Primitives, NotRoomNotice) {
  Metafile mf;
  FixedTextMeasurer m;
  RecordingCanvas c(mf, m);
  c.SetFont({"Arial", -200, 0, 0, 0});
  NotRoomNotice(c, 10000, -8000);
  const Size e = m.Extent(c.CurrentFont(), "Not room enough for one score");
  const int32_t left = (10000 - e.cx) / 2 - 100;
  bool rect = false, text = false;
  for (const MetafileRecord& r : mf.Records) {
    if (r.op == RecordOp::Rectangle) {
      rect = true;
      EXPECT_EQ(r.args, (std::vector<int32_t>{left - 1, -4001, left + e.cx + 201, -4000 - 2 * e.cy + 1}));
    }
    if (r.op == RecordOp::TextRectCentred) text = r.text == "Not room enough for one score";
  }
  EXPECT_TRUE(rect);
  EXPECT_TRUE(text);
}
