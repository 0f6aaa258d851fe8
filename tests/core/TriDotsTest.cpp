// Triangular and hexagonal axes and the five dot papers: defaults, stored
// layouts, and the recorded drawings against positions worked out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "../common/Designs.h"
#include "Fixtures.h"
#include "model/Design.h"
#include "model/DesignList.h"
#include "model/Stream.h"
#include "designs/dots/CircularDotsPaper.h"
#include "designs/dots/IsometricDotsPaper.h"
#include "designs/dots/RectangularDotsPaper.h"
#include "designs/dots/HexagonalDotsPaper.h"
#include "designs/dots/TriangularDotsPaper.h"
#include "designs/polygonal/HexagonalAxesPaper.h"
#include "designs/polygonal/TriangularAxesPaper.h"
#include "kinds/KindTable.h"

namespace {
const LineSet kDistinct{"t", 0x0000FF, 30, 0x00FF00, 20, 0xFF0000, 10};
const double kRoot3 = std::sqrt(3.0);

template <class D>
std::unique_ptr<D> Make(int kind) {
  auto d = CreateDesign(kind);
  EXPECT_TRUE(d) << kind;
  auto* p = dynamic_cast<D*>(d.get());
  EXPECT_TRUE(p) << kind;
  d.release();
  return std::unique_ptr<D>(p);
}

// The area at (1, 1) with the given size; drawn at 1000 units per cm.
void SetArea(Design& d, Extended w, Extended h) {
  d.AreaLeft = 1, d.AreaTop = 1, d.AreaRight = 1 + w, d.AreaBottom = 1 + h;
  d.UpdateAreaSize();
}

Metafile Render(Design& d, DrawMode mode = dmOutput) {
  Metafile mf;
  FixedTextMeasurer m;
  RenderMetafile(mf, m, d, false, mode);
  return mf;
}

int32_t RoundEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

int LevelOf(const Pen& p) {
  for (int l = 0; l < 3; ++l)
    if (p.color == kDistinct.LevelPen(l).color && p.width == kDistinct.LevelPen(l).width) return l;
  return -1;
}

struct SeenPolyline {
  std::vector<Point> pts;
  int level;
};
std::vector<SeenPolyline> PolylinesOf(const Metafile& mf) {
  std::vector<SeenPolyline> out;
  Pen pen;
  for (const MetafileRecord& r : mf.Records) {
    if (r.op == RecordOp::SetPen) pen = {static_cast<Color>(r.args[0]), r.args[1], static_cast<PenStyle>(r.args[2])};
    if (r.op == RecordOp::Polyline) out.push_back({r.points, LevelOf(pen)});
  }
  return out;
}

// Dot centres of a recording in output mode (boxes of D x D at 1000 units per cm).
std::vector<Point> DotsOf(const Metafile& mf, int32_t D = 40) {
  std::vector<Point> out;
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::Ellipse) {
      EXPECT_EQ(r.args[2] - r.args[0], D);
      EXPECT_EQ(r.args[3] - r.args[1], -D);
      out.push_back({r.args[0] + D / 2, r.args[1] - D / 2});
    }
  return out;
}

struct PixelBox {
  int32_t x1, y1, x2, y2;
};

// Little-endian pieces of a hand-written stream.
void Int(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Zeros(std::vector<uint8_t>& b, int n) { b.insert(b.end(), n, 0); }
// x87 extended 2^e: mantissa 0x8000000000000000, exponent 16383 + e.
void Power2(std::vector<uint8_t>& b, int e) {
  Zeros(b, 7);
  b.push_back(0x80);
  const int exp = 16383 + e;
  b.push_back(static_cast<uint8_t>(exp & 0xFF));
  b.push_back(static_cast<uint8_t>(exp >> 8));
}
constexpr int kBaseSize = 205;  // base fields with no label
constexpr int32_t kCorner = -31000;  // the area's corner in a diagram-only recording
}  // namespace

class TriDotsTest : public CoreTest {};

TEST_F(TriDotsTest, CreateDefaults) {
  const Extended r = std::sqrt(3.0L) / 2;
  const struct {
    int kind;
    const char* name;
    const char* frame;
    Extended ratio;
    bool dots;
  } rows[] = {
      {8, "Triangular graph paper", "TFrTriAxes", r, false}, {10, "Hexagonal graph paper", "TFrTriAxes", r, false},
      {2, "Rectangle of dots", "TFrDotRect", 0, true},       {38, "Isometric dots paper", "TFrDotTri", 0, true},
      {3, "Circle of dots", "TFrDotCircle", 1, true},        {9, "Triangle of dots", "TFrDotTri", r, true},
      {11, "Hexagon of dots", "TFrDotTri", r, true},
  };
  GlobalSettings.DotLineSet.MajorWidth = 77;
  for (const auto& row : rows) {
    auto d = CreateDesign(row.kind);
    ASSERT_TRUE(d) << row.kind;
    EXPECT_EQ(d->Kind, row.kind);
    EXPECT_EQ(d->DesignName, row.name);
    EXPECT_EQ(d->FrameClassName, row.frame);
    EXPECT_EQ(d->Ratio, row.ratio) << row.kind;
    EXPECT_EQ(d->LineStyles, row.dots ? GlobalSettings.DotLineSet : GlobalSettings.MultiLineSet) << row.kind;
    EXPECT_TRUE(d->ValuesInRange()) << row.kind;
    d->UpdateAreaSize();
    if (row.ratio > 0) {  // placed full on the 19.93 x 28.7 fallback sheet under the ratio
      EXPECT_EQ(d->AreaLeft, 0) << row.kind;
      EXPECT_NEAR(static_cast<double>(d->AreaHeight / d->AreaWidth), static_cast<double>(row.ratio), 1e-15);
    } else {  // inset by the unit margin
      EXPECT_EQ(d->AreaLeft, 1);
      EXPECT_EQ(d->AreaTop, 1);
      EXPECT_NEAR(static_cast<double>(d->AreaRight), 18.93, 1e-15);
    }
  }
  auto tri = Make<TriangularAxesPaper>(10);
  EXPECT_EQ(tri->XScaleKind, skMetric);
  EXPECT_EQ(tri->XDivIndex, 3);
  EXPECT_EQ(tri->XDivCount, 20);
  EXPECT_EQ(tri->XMediumEvery, 5);
  EXPECT_EQ(tri->XMajorEvery, 2);
  auto rect = Make<RectangularDotsPaper>(2);
  EXPECT_EQ(rect->XScaleKind, skMetric);
  EXPECT_EQ(rect->YScaleKind, skMetric);
  EXPECT_EQ(rect->XDivCount, 10);
  EXPECT_EQ(rect->XDivIndex, 2);
  EXPECT_EQ(rect->YDivIndex, 2);
  EXPECT_EQ(rect->YDivCount, 10);
  EXPECT_TRUE(rect->WithSubdiv);
  auto iso = Make<IsometricDotsPaper>(38);
  EXPECT_EQ(iso->XDivIndex, 3);
  EXPECT_EQ(iso->YScaleKind, kQuarterRows);
  EXPECT_TRUE(iso->WithSubdiv);
  auto circle = Make<CircularDotsPaper>(3);
  EXPECT_EQ(circle->DivIndex, 2);
  EXPECT_EQ(circle->DivCount, 10);
  EXPECT_EQ(circle->SectorCount, 36);
  EXPECT_EQ(circle->PolarShape, 0);
  auto hex = Make<TriangularDotsPaper>(11);
  EXPECT_EQ(hex->XDivIndex, 2);
  EXPECT_EQ(hex->YDivIndex, 2);
  EXPECT_EQ(hex->XDivCount, 20);
}

// Minor, medium, major: 18 steps of 1 cm; the polyline at x runs from the
// right side to the base, up to the left side and across at height x.
TEST_F(TriDotsTest, TriangleThreeFamiliesInPasses) {
  auto d = Make<TriangularAxesPaper>(8);
  d->LineStyles = kDistinct;
  SetArea(*d, 18.5L, 16);
  const std::vector<SeenPolyline> got = PolylinesOf(Render(*d));
  const double H = -18 * 866.0254037844386;
  const int32_t left = kCorner + 250, right = left + 18000, apex = (left + right) / 2;
  const int32_t top = 31000 + RoundEven((-16000 - H) / 2), bottom = top + RoundEven(H);
  ASSERT_EQ(top, 31000 - 206);
  std::vector<std::pair<int, int>> order;  // (distance in cm, level)
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18}) order.push_back({i, 2});
  for (int i : {5, 15}) order.push_back({i, 1});
  for (int i : {0, 10}) order.push_back({i, 0});
  ASSERT_EQ(got.size(), order.size());
  for (size_t k = 0; k < order.size(); ++k) {
    const auto [x, level] = order[k];
    const int32_t dd = 1000 * x, o = 500 * x, h = RoundEven(-x * 866.0254037844386);
    const std::vector<Point> want{{apex + o, top + h}, {left + dd, bottom}, {left + o, bottom - h}, {right - o, bottom - h}};
    EXPECT_EQ(got[k].pts, want) << "x = " << x;
    EXPECT_EQ(got[k].level, level) << "x = " << x;
  }
  // x = 0 is the left side and the base; the last minor line is the right side.
  EXPECT_EQ(got[order.size() - 2].pts[0], (Point{apex, top}));
  EXPECT_EQ(got[14].pts[0], (Point{right, bottom}));
  EXPECT_EQ(got[14].pts[2], (Point{apex, top}));
}

TEST_F(TriDotsTest, TriangleNDividedSpansTheArea) {
  auto d = Make<TriangularAxesPaper>(8);
  d->XScaleKind = skNDivided;
  d->XDivCount = 12;
  SetArea(*d, 13.7L, 12);
  const std::vector<SeenPolyline> got = PolylinesOf(Render(*d));
  ASSERT_EQ(got.size(), 13u);
  const SeenPolyline& outline = got[11];  // majors 0 and 10 come last
  EXPECT_EQ(outline.pts[1].x, kCorner);
  EXPECT_EQ(outline.pts[3].x, kCorner + 13700);
  EXPECT_EQ(got[0].pts[1].x, kCorner + RoundEven(13700.0 / 12));
}

// The side is a whole number of the scale's units (1 cm, or 1.27 cm for
// imperial) cut into its steps, or the width cut into N: the figure's
// extents on an area 18.5 cm wide.
TEST_F(TriDotsTest, SidesOfWholeUnitsOrNDivided) {
  const struct {
    int kind;
    uint8_t scale;
    int32_t index, count;
    int32_t width;  // of the figure, 0.01 mm
  } cases[] = {
      {8, skMetric, 3, 20, 18000},    // 18 steps of 1 cm
      {8, skMetric, 1, 20, 18000},    // 90 steps of 2 mm
      {8, skImperial, 3, 20, 17780},  // 14 half inches of 5 steps
      {8, skImperial, 4, 20, 17780},  // of 4 steps of 1/8 inch
      {8, skNDivided, 3, 7, 18500},
      {10, skMetric, 3, 20, 18000},   // sides of 9 cm
      {10, skImperial, 5, 20, 17780},  // sides of 7 half inches
      {10, skNDivided, 3, 12, 18500},
  };
  for (const auto& c : cases) {
    auto d = Make<TriangularAxesPaper>(c.kind);
    d->XScaleKind = c.scale, d->XDivIndex = c.index, d->XDivCount = c.count;
    SetArea(*d, 18.5L, 25);
    const Metafile mf = Render(*d);
    int32_t lo = INT32_MAX, hi = INT32_MIN, top = INT32_MIN, bottom = INT32_MAX;
    const auto take = [&](Point p) {
      lo = std::min(lo, p.x), hi = std::max(hi, p.x), top = std::max(top, p.y), bottom = std::min(bottom, p.y);
    };
    for (const SeenPolyline& l : PolylinesOf(mf))
      for (Point p : l.pts) take(p);
    for (const SeenLine& l : LinesOf(mf)) take(l.a), take(l.b);
    const std::string what = std::to_string(c.kind) + " scale " + std::to_string(c.scale) + " index " + std::to_string(c.index);
    EXPECT_EQ(hi - lo, c.width) << what;
    EXPECT_EQ(lo - kCorner, (18500 - c.width) / 2) << what;  // centred
    // Height over width: the triangle's sqrt(3)/2, the flat-topped hexagon's the same.
    EXPECT_NEAR(top - bottom, c.width * kRoot3 / 2, 1) << what;
  }
}

TEST_F(TriDotsTest, HexagonEdgesDiagonalsAndCounts) {
  auto d = Make<HexagonalAxesPaper>(10);
  d->LineStyles = kDistinct;
  SetArea(*d, 18.5L, 16.5L);
  const std::vector<SeenLine> lines = LinesOf(Render(*d));
  // n = Trunc(9.25) = 9: 8 minor, 1 medium (5) and the major x = 0, six lines each.
  int perLevel[3] = {0, 0, 0};
  for (const SeenLine& l : lines) perLevel[LevelOf(l.pen)]++;
  EXPECT_EQ(perLevel[2], 48);
  EXPECT_EQ(perLevel[1], 6);
  EXPECT_EQ(perLevel[0], 6);
  const int32_t left = kCorner + 250, right = left + 18000;
  const double H = -kRoot3 * 9000;
  const int32_t top = 31000 + RoundEven((-16500 - H) / 2), bottom = top + RoundEven(H), middle = (top + bottom) / 2;
  const int32_t Q = 4500;
  const Point corners[6] = {{left, middle}, {left + Q, top}, {right - Q, top}, {right, middle}, {right - Q, bottom}, {left + Q, bottom}};
  // The line ends come from x/2 and x*sqrt(3)/2 rounded on their own: within a unit.
  const auto near = [](Point p, Point q) { return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1; };
  const auto count = [&](size_t from, Point a, Point b) {
    int n = 0;
    for (size_t k = from; k < from + 6; ++k)
      if ((near(lines[k].a, a) && near(lines[k].b, b)) || (near(lines[k].a, b) && near(lines[k].b, a))) ++n;
    return n;
  };
  // The last minor step (x = 9) draws the six edges.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(count(42, corners[k], corners[(k + 1) % 6]), 1) << "edge " << k;
  // x = 0: the three main diagonals, each twice.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(count(54, corners[k], corners[k + 3]), 2) << "diagonal " << k;
}

// A bad formula or a count from a damaged file ends in a bounded drawing.
TEST_F(TriDotsTest, GridsStayBoundedWhateverTheFields) {
  const struct {
    const char* what;
    void (*spoil)(CartesianPaper&);
  } cases[] = {
      {"medium every 0", [](CartesianPaper& d) { d.XMediumEvery = 0; }},
      {"negative formula", [](CartesianPaper& d) { d.XMediumEvery = -3, d.XMajorEvery = -7; }},
      {"huge formula", [](CartesianPaper& d) { d.XMediumEvery = INT32_MAX, d.XMajorEvery = INT32_MAX; }},
      {"huge count", [](CartesianPaper& d) { d.XScaleKind = skNDivided, d.XDivCount = INT32_MAX; }},
      {"zero count", [](CartesianPaper& d) { d.XScaleKind = skNDivided, d.XDivCount = 0; }},
      {"negative count", [](CartesianPaper& d) { d.XScaleKind = skNDivided, d.XDivCount = -4; }},
      {"index far out", [](CartesianPaper& d) { d.XDivIndex = INT32_MIN; }},
      {"non-linear scale", [](CartesianPaper& d) { d.XScaleKind = skLog; }},
      {"huge area", [](CartesianPaper& d) { d.AreaWidth = 1e30L; }},
      {"no area", [](CartesianPaper& d) { d.AreaWidth = 0; }},
      {"not a number", [](CartesianPaper& d) { d.AreaWidth = NAN; }},
  };
  for (int kind : {8, 10, 2, 38, 9, 11}) {
    for (const auto& c : cases) {
      auto d = Make<CartesianPaper>(kind);
      SetArea(*d, 18, 16);
      c.spoil(*d);
      const Metafile mf = Render(*d);
      EXPECT_LT(mf.Records.size(), 200000u) << kind << " " << c.what;
      EXPECT_GE(mf.FrameWidth, 0) << kind << " " << c.what;  // saturated, not wrapped round
    }
  }
  auto circle = Make<CircularDotsPaper>(3);
  SetArea(*circle, 17, 17);
  circle->ScaleKind = skNDivided;
  circle->DivCount = INT32_MAX;
  circle->SectorCount = INT32_MAX;
  EXPECT_LT(Render(*circle).Records.size(), 100u);
}

TEST_F(TriDotsTest, ValuesInRangeFollowTheEditors) {
  const struct {
    int kind;
    const char* what;
    void (*set)(Design&);
    bool ok;
  } cases[] = {
      {8, "1 mm steps", [](Design& d) { static_cast<CartesianPaper&>(d).XDivIndex = 0; }, true},
      {8, "no such division", [](Design& d) { static_cast<CartesianPaper&>(d).XDivIndex = 4; }, false},
      {10, "1/4 inch", [](Design& d) { auto& c = static_cast<CartesianPaper&>(d); c.XScaleKind = skImperial, c.XDivIndex = 5; }, true},
      {8, "no such imperial division", [](Design& d) { auto& c = static_cast<CartesianPaper&>(d); c.XScaleKind = skImperial, c.XDivIndex = 6; }, false},
      {8, "logarithmic sides", [](Design& d) { static_cast<CartesianPaper&>(d).XScaleKind = skLog; }, false},
      {10, "500 divisions", [](Design& d) { auto& c = static_cast<CartesianPaper&>(d); c.XScaleKind = skNDivided, c.XDivCount = 500; }, true},
      {10, "501 divisions", [](Design& d) { auto& c = static_cast<CartesianPaper&>(d); c.XScaleKind = skNDivided, c.XDivCount = 501; }, false},
      {8, "formula 0", [](Design& d) { static_cast<CartesianPaper&>(d).XMajorEvery = 0; }, false},
      {8, "formula 1001", [](Design& d) { static_cast<CartesianPaper&>(d).XMediumEvery = 1001; }, false},
      {9, "dots 1 mm apart", [](Design& d) { static_cast<CartesianPaper&>(d).XDivIndex = 0; }, false},
      {11, "dots 1/10 inch", [](Design& d) { auto& c = static_cast<CartesianPaper&>(d); c.XScaleKind = skImperial, c.XDivIndex = 3; }, true},
      {11, "dots 1/12 inch", [](Design& d) { auto& c = static_cast<CartesianPaper&>(d); c.XScaleKind = skImperial, c.XDivIndex = 2; }, false},
      {9, "100 dot steps", [](Design& d) { auto& c = static_cast<CartesianPaper&>(d); c.XScaleKind = skNDivided, c.XDivCount = 100; }, true},
      {9, "101 dot steps", [](Design& d) { auto& c = static_cast<CartesianPaper&>(d); c.XScaleKind = skNDivided, c.XDivCount = 101; }, false},
      {2, "rows 2 mm apart", [](Design& d) { static_cast<CartesianPaper&>(d).YDivIndex = 1; }, false},
      {2, "rows N divided by 1", [](Design& d) { auto& c = static_cast<CartesianPaper&>(d); c.YScaleKind = skNDivided, c.YDivCount = 1; }, false},
      {2, "quarter rows", [](Design& d) { static_cast<CartesianPaper&>(d).YScaleKind = kQuarterRows; }, false},
      {38, "plain rows", [](Design& d) { static_cast<CartesianPaper&>(d).YScaleKind = skMetric; }, false},
      {38, "N divided row", [](Design& d) { auto& c = static_cast<CartesianPaper&>(d); c.XScaleKind = skNDivided, c.XDivCount = 60; }, true},
      {3, "500 sectors", [](Design& d) { static_cast<CircularDotsPaper&>(d).SectorCount = 500; }, true},
      {3, "no sector", [](Design& d) { static_cast<CircularDotsPaper&>(d).SectorCount = 0; }, true},
      {3, "501 sectors", [](Design& d) { static_cast<CircularDotsPaper&>(d).SectorCount = 501; }, false},
      {3, "negative sectors", [](Design& d) { static_cast<CircularDotsPaper&>(d).SectorCount = -1; }, false},
      {3, "radial 2 mm", [](Design& d) { static_cast<CircularDotsPaper&>(d).DivIndex = 1; }, false},
      {3, "threshold not a number", [](Design& d) { static_cast<CircularDotsPaper&>(d).SubdivThreshold5 = NAN; }, false},
      {3, "threshold infinite", [](Design& d) { static_cast<CircularDotsPaper&>(d).SubdivThreshold2 = INFINITY; }, false},
      {3, "no such shape", [](Design& d) { static_cast<CircularDotsPaper&>(d).PolarShape = 3; }, false},
  };
  for (const auto& c : cases) {
    auto d = CreateDesign(c.kind);
    c.set(*d);
    EXPECT_EQ(d->ValuesInRange(), c.ok) << c.kind << " " << c.what;
  }
}

// Rows of 37 dots 5 mm apart with 1.5 mm left on each side; staggered rows
// are shifted by half a step and hold 36.
TEST_F(TriDotsTest, RectangleOfDotsCentredAndStaggered) {
  auto d = Make<RectangularDotsPaper>(2);
  SetArea(*d, 18.3L, 10.2L);
  for (bool staggered : {true, false}) {
    d->WithSubdiv = staggered;
    std::vector<Point> want;
    for (int r = 0; r <= 20; ++r) {
      const int32_t y = 31000 - 100 - 500 * r;
      if (staggered && r % 2 == 1)
        for (int c = 0; c < 36; ++c) want.push_back({kCorner + 150 + 250 + 500 * c, y});
      else
        for (int c = 0; c <= 36; ++c) want.push_back({kCorner + 150 + 500 * c, y});
    }
    EXPECT_EQ(DotsOf(Render(*d)), want) << staggered;
  }
  // Imperial rows: 1/4 inch, 10.2 cm holds 16 of them (10.16 cm).
  d->YScaleKind = skImperial;
  d->YDivIndex = 5;
  d->WithSubdiv = false;
  const std::vector<Point> dots = DotsOf(Render(*d));
  std::set<int32_t> ys;
  for (const Point& p : dots) ys.insert(p.y);
  ASSERT_EQ(ys.size(), 17u);
  EXPECT_EQ(*ys.rbegin(), 31000 - 20);
  EXPECT_EQ(*std::next(ys.rbegin()), 31000 - 20 - 635);
}

TEST_F(TriDotsTest, IsometricRowsAQuarterStepApart) {
  auto d = Make<IsometricDotsPaper>(38);
  SetArea(*d, 18.5L, 25);
  const std::vector<Point> dots = DotsOf(Render(*d));
  std::map<int32_t, std::vector<int32_t>> rows;
  for (const Point& p : dots) rows[p.y].push_back(p.x);
  ASSERT_EQ(rows.size(), 101u);
  int r = 100;  // the map runs upwards
  for (const auto& [y, xs] : rows) {
    EXPECT_EQ(y, 31000 - 250 * r);
    const bool odd = r % 2 == 1;
    ASSERT_EQ(xs.size(), odd ? 18u : 19u) << r;
    EXPECT_EQ(xs.front(), kCorner + 250 + (odd ? 500 : 0)) << r;
    EXPECT_EQ(xs.back() - xs.front(), odd ? 17000 : 18000) << r;
    --r;
  }
  // An N divided row: the quarter rows follow the width / count.
  d->XScaleKind = skNDivided;
  d->XDivCount = 37;  // 0.5 cm steps over 18.5 cm: rows 1.25 mm apart
  std::set<int32_t> ys;
  for (const Point& p : DotsOf(Render(*d))) ys.insert(p.y);
  EXPECT_EQ(ys.size(), 201u);
}

TEST_F(TriDotsTest, CircleOfDotsAlongTheRays) {
  auto d = Make<CircularDotsPaper>(3);
  SetArea(*d, 17, 17);
  const std::vector<Point> dots = DotsOf(Render(*d));
  ASSERT_EQ(dots.size(), 37u * 18u);  // 37 rays (the last over the first), centre and 17 rings each
  const double cx = kCorner + 8500, cy = 31000 - 8500;
  size_t i = 0;
  for (int e = 0; e <= 36; ++e)
    for (int k = 0; k <= 17; ++k, ++i) {
      const double a = e * 2 * M_PI / 36;
      EXPECT_EQ(dots[i], (Point{RoundEven(cx + k * 500 * std::cos(a)), RoundEven(cy - k * 500 * std::sin(a))}))
          << e << " " << k;
    }
  std::set<std::pair<int32_t, int32_t>> distinct;
  for (const Point& p : dots) distinct.insert({p.x, p.y});
  EXPECT_EQ(distinct.size(), 36u * 17u + 1u);
  // No sector: the centre alone.
  d->SectorCount = 0;
  EXPECT_EQ(DotsOf(Render(*d)), (std::vector<Point>{{kCorner + 8500, 31000 - 8500}}));
  // N divided: the outer ring touches the area's edge.
  d->SectorCount = 4;
  d->ScaleKind = skNDivided;
  d->DivCount = 7;
  const std::vector<Point> nd = DotsOf(Render(*d));
  ASSERT_EQ(nd.size(), 5u * 8u);
  EXPECT_EQ(nd[7], (Point{kCorner + 17000, 31000 - 8500}));
}

TEST_F(TriDotsTest, TriangleOfDotsRowsFromTheBase) {
  auto d = Make<TriangularDotsPaper>(9);
  d->XDivIndex = 3;  // 1 cm: n = Trunc(3.2) = 3
  SetArea(*d, 3.2L, 3);
  const std::vector<Point> dots = DotsOf(Render(*d));
  ASSERT_EQ(dots.size(), 10u);
  const int32_t left = kCorner + 100;
  const double H = -kRoot3 / 2 * 3000;
  const int32_t top = 31000 + RoundEven((-3000 - H) / 2);
  const double bottom = top + H;
  std::map<int32_t, std::vector<int32_t>> rows;
  for (const Point& p : dots) rows[p.y].push_back(p.x);
  ASSERT_EQ(rows.size(), 4u);
  for (int c = 0; c <= 3; ++c) {
    std::vector<int32_t>& xs = rows[RoundEven(bottom + c * kRoot3 / 2 * 1000)];
    std::sort(xs.begin(), xs.end());
    std::vector<int32_t> want;
    for (int r = 0; r <= 3 - c; ++r) want.push_back(left + RoundEven(1000 * r + 500 * c));
    EXPECT_EQ(xs, want) << "row " << c;
  }
  // The apex, alone on the top row.
  EXPECT_EQ(rows.rbegin()->second, (std::vector<int32_t>{left + 1500}));
}

// n = 2: the 19 lattice points of the hexagon, corners on the middle line.
TEST_F(TriDotsTest, HexagonOfDotsIsTheWholeLattice) {
  auto d = Make<HexagonalDotsPaper>(11);
  d->XDivIndex = 3;  // 1 cm: n = Trunc(4.3 / 2) = 2
  SetArea(*d, 4.3L, 4);
  const std::vector<Point> dots = DotsOf(Render(*d));
  ASSERT_EQ(dots.size(), 19u);
  const double cx = kCorner + 2150, H = -kRoot3 * 2000;
  const int32_t top = 31000 + RoundEven((-4000 - H) / 2);
  const double cy = top + H / 2;
  // Axial coordinates (i, j) of the lattice, the hexagon of radius 2 around the centre.
  std::vector<std::pair<double, double>> lattice;
  for (int j = -2; j <= 2; ++j)
    for (int i = -2; i <= 2; ++i)
      if (std::abs(i + j) <= 2) lattice.push_back({cx + 1000 * (i + j / 2.0), cy + j * kRoot3 / 2 * 1000});
  ASSERT_EQ(lattice.size(), 19u);
  for (const auto& [x, y] : lattice) {
    const auto hit = std::count_if(dots.begin(), dots.end(),
                                   [&](Point p) { return std::abs(p.x - x) <= 1 && std::abs(p.y - y) <= 1; });
    EXPECT_EQ(hit, 1) << x << " " << y;
  }
  const auto [lo, hi] = std::minmax_element(dots.begin(), dots.end(), [](Point a, Point b) { return a.x < b.x; });
  EXPECT_EQ(lo->x, kCorner + 150);
  EXPECT_EQ(hi->x, kCorner + 150 + 4000);
  EXPECT_EQ(lo->y, top + RoundEven(H / 2));
  EXPECT_NEAR(hi->y, lo->y, 1);
  // The default page: 3n(n + 1) + 1 dots for n = Trunc(19.93 / 0.5 / 2) = 19.
  auto def = Make<HexagonalDotsPaper>(11);
  def->UpdateAreaSize();
  EXPECT_EQ(DotsOf(Render(*def)).size(), 3u * 19u * 20u + 1u);
}

// One black pixel in the preview; a disc of the pen's diameter (scaled by the
// accuracy factors) in every output, in the dot colour; whole screen pixels zoomed.
TEST_F(TriDotsTest, DotRenderingByMode) {
  auto d = Make<TriangularDotsPaper>(9);
  d->XDivIndex = 3;
  SetArea(*d, 3.2L, 3);
  d->LineStyles.MajorColor = 0x0000C0;
  d->LineStyles.MajorWidth = 60;
  const Metafile preview = Render(*d, dmPreview);
  int pixels = 0;
  for (const MetafileRecord& r : preview.Records) {
    EXPECT_NE(r.op, RecordOp::Ellipse);
    if (r.op == RecordOp::SetPixel) {
      EXPECT_EQ(r.args[2], 0);
      ++pixels;
    }
  }
  EXPECT_EQ(pixels, 10);

  GlobalSettings.AccuracyX = 1.02L;
  GlobalSettings.AccuracyY = 0.98L;
  const Metafile out = Render(*d, dmOutput);
  Pen pen;
  Brush brush;
  int discs = 0;
  for (const MetafileRecord& r : out.Records) {
    if (r.op == RecordOp::SetPen) pen = {static_cast<Color>(r.args[0]), r.args[1], static_cast<PenStyle>(r.args[2])};
    if (r.op == RecordOp::SetBrush) brush = {static_cast<Color>(r.args[0]), static_cast<BrushStyle>(r.args[1])};
    if (r.op != RecordOp::Ellipse) continue;
    ++discs;
    EXPECT_EQ(r.args[2] - r.args[0], 61);   // round(60 x 1.02)
    EXPECT_EQ(r.args[3] - r.args[1], -59);  // round(-60 x 0.98)
    EXPECT_EQ(pen, (Pen{0x0000C0, 0, PenStyle::psSolid}));
    EXPECT_EQ(brush, (Brush{0x0000C0, BrushStyle::bsSolid}));
  }
  EXPECT_EQ(discs, 10);

  GlobalSettings.AccuracyX = GlobalSettings.AccuracyY = 1;
  const std::vector<Point> centres = DotsOf(Render(*d, dmOutput), 60);
  // The stamps in screen pixels, as the zoom view's replay at a screen pixel
  // per ScreenScale puts them (96 dpi: no whole number of 0.01 mm).
  const Metafile zoom = Render(*d, dmZoom);
  const double px = static_cast<double>(ScreenScaleX);  // 0.01 mm per screen pixel
  const int c = RoundEven(60 / px) + 2;                 // the stamp's disc, in pixels
  MapMode mode = MapMode::mmHiMetric;
  Point win{};
  std::vector<PixelBox> stamps;
  std::vector<Point> units;  // stamp centres, 0.01 mm
  for (const MetafileRecord& r : zoom.Records) {
    if (r.op == RecordOp::SetMapMode) mode = static_cast<MapMode>(r.args[0]);
    if (r.op == RecordOp::SetWindowOrg) win = {r.args[0], r.args[1]};
    if (r.op != RecordOp::Ellipse) continue;
    // In 0.01 mm, so that a file shows the lattice at its printed size.
    EXPECT_EQ(mode, MapMode::mmHiMetric);
    const auto x = [&](int32_t u) { return RoundEven((u - win.x) / px); };
    const auto y = [&](int32_t u) { return RoundEven((win.y - u) / px); };
    stamps.push_back({x(r.args[0]), y(r.args[1]), x(r.args[2]), y(r.args[3])});
    units.push_back({(r.args[0] + r.args[2]) / 2, (r.args[1] + r.args[3]) / 2});
    EXPECT_NEAR(r.args[2] - r.args[0], c * px, 1);
  }
  ASSERT_EQ(stamps.size(), centres.size());
  const Point hiWin{-kPageCorner, kPageCorner};
  for (size_t k = 0; k < stamps.size(); ++k) {
    const PixelBox& a = stamps[k];
    // Every stamp the same square of whole pixels, centred on its dot within a pixel.
    EXPECT_EQ(a.x2 - a.x1, c);
    EXPECT_EQ(a.y2 - a.y1, c);
    EXPECT_NEAR((a.x1 + a.x2) / 2.0, (centres[k].x - hiWin.x) / px, 1);
    EXPECT_NEAR((a.y1 + a.y2) / 2.0, (hiWin.y - centres[k].y) / px, 1);
    EXPECT_NEAR(units[k].x, centres[k].x, px);
    EXPECT_NEAR(units[k].y, centres[k].y, px);
  }
}

// Every Cartesian-layout kind keeps the grid's 89 bytes; the isometric one
// pinned byte by byte, its quarter rows included.
TEST_F(TriDotsTest, CartesianLayoutBytes) {
  for (int kind : {8, 10, 2, 38, 9, 11}) EXPECT_EQ(DesignBytes(*CreateDesign(kind)).size(), kBaseSize + 89u) << kind;
  auto d = Make<IsometricDotsPaper>(38);
  d->XScaleKind = skImperial;
  d->XDivIndex = 4;
  d->YDivIndex = 3;
  d->XDivCount = 60, d->YDivCount = 7;
  d->WithSubdiv = false;
  d->SubdivThreshold10 = 2, d->SubdivThreshold5 = 0.5L, d->SubdivThreshold2 = 0.25L;
  d->XMediumEvery = 5, d->XMajorEvery = 2, d->YMediumEvery = 3, d->YMajorEvery = 4;
  d->XStep = 1, d->YStep = 0;
  d->XGraduations = true, d->YGraduations = false, d->ExtraAxes = true, d->MedianRanks = false;
  std::vector<uint8_t> own{1, 8};
  Int(own, 4), Int(own, 3), Int(own, 60), Int(own, 7);
  own.push_back(0);
  Power2(own, 1), Power2(own, -1), Power2(own, -2);
  Int(own, 5), Int(own, 2), Int(own, 3), Int(own, 4);
  Power2(own, 0), Zeros(own, 10);
  own.insert(own.end(), {1, 0, 1, 0});
  ASSERT_EQ(own.size(), 89u);
  std::vector<uint8_t> bytes = DesignBytes(*d);
  EXPECT_EQ(bytes[0], 38);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + kBaseSize, bytes.end()), own);
  // Read back from the hand-written part.
  std::copy(own.begin(), own.end(), bytes.begin() + kBaseSize);
  bytes[kBaseSize + 0] = 2;  // N divided
  StreamReader r(bytes);
  auto back = CreateDesignFromStream(38, r);
  auto* iso = dynamic_cast<IsometricDotsPaper*>(back.get());
  ASSERT_TRUE(iso);
  EXPECT_EQ(r.Left(), 0u);
  EXPECT_EQ(iso->XScaleKind, skNDivided);
  EXPECT_EQ(iso->YScaleKind, kQuarterRows);
  EXPECT_EQ(iso->XDivCount, 60);
  EXPECT_EQ(iso->SubdivThreshold2, 0.25L);
  EXPECT_TRUE(iso->ValuesInRange());
}

// The polar layout: 54 bytes, the shape before the subdivision flag.
TEST_F(TriDotsTest, CircleOfDotsPolarLayoutBytes) {
  auto d = Make<CircularDotsPaper>(3);
  d->ScaleKind = skImperial;
  d->DivIndex = 5;
  d->DivCount = 0x0A0B0C0D;
  d->SectorCount = 500;
  d->PolarShape = 2;
  d->WithSubdiv = false;
  d->SubdivThreshold10 = 1, d->SubdivThreshold5 = 0.5L, d->SubdivThreshold2 = 0.25L;
  d->MediumEvery = 6, d->MajorEvery = 7;
  d->IncreasingOutwards = false;
  std::vector<uint8_t> own{1};
  Int(own, 5), Int(own, 0x0A0B0C0D), Int(own, 500);
  own.insert(own.end(), {2, 0});
  Power2(own, 0), Power2(own, -1), Power2(own, -2);
  Int(own, 6), Int(own, 7);
  own.push_back(0);
  ASSERT_EQ(own.size(), 54u);
  std::vector<uint8_t> bytes = DesignBytes(*d);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + kBaseSize, bytes.end()), own);
  own[13] = 0, own[14] = 1;  // full circle, with subdivisions
  std::copy(own.begin(), own.end(), bytes.begin() + kBaseSize);
  StreamReader r(bytes);
  auto back = CreateDesignFromStream(3, r);
  auto* c = dynamic_cast<CircularDotsPaper*>(back.get());
  ASSERT_TRUE(c);
  EXPECT_EQ(r.Left(), 0u);
  EXPECT_EQ(c->PolarShape, 0);
  EXPECT_TRUE(c->WithSubdiv);
  EXPECT_EQ(c->SectorCount, 500);
  EXPECT_EQ(c->MajorEvery, 7);
  EXPECT_FALSE(c->IncreasingOutwards);
  EXPECT_EQ(DesignBytes(*CopyDesign(*c)), bytes);
}

// A saved-designs file holding every lattice kind loads whole: each design
// comes back as its own class, drawing as before, byte for byte.
TEST_F(TriDotsTest, SavedDesignsFileHoldsEveryLatticeKind) {
  const int kinds[] = {2, 3, 8, 9, 10, 11, 38};
  DesignList list;
  for (int k : kinds) {
    auto d = CreateDesign(k);
    ASSERT_TRUE(d) << k;
    SetArea(*d, 12.3, 15.6);
    if (auto* c = dynamic_cast<CartesianPaper*>(d.get())) c->XScaleKind = skNDivided, c->XDivCount = 7;
    if (auto* c = dynamic_cast<CircularDotsPaper*>(d.get())) c->SectorCount = 5;
    list.AddCopy(*d, "lattice " + std::to_string(k));
  }
  DesignList back;
  ASSERT_TRUE(back.Parse(list.FileBytes()));
  ASSERT_EQ(back.Count(), std::size(kinds));
  EXPECT_EQ(back.FileBytes(), list.FileBytes());
  for (size_t i = 0; i < back.Count(); ++i) {
    Design& a = *list.SavedDesign(i);
    Design& b = *back.SavedDesign(i);
    EXPECT_EQ(typeid(a), typeid(b)) << kinds[i];
    const Metafile ma = Render(a), mb = Render(b);
    ASSERT_EQ(ma.Records.size(), mb.Records.size()) << kinds[i];
    for (size_t r = 0; r < ma.Records.size(); ++r) {
      const MetafileRecord &x = ma.Records[r], &y = mb.Records[r];
      EXPECT_TRUE(x.op == y.op && x.args == y.args && x.points == y.points) << kinds[i] << " record " << r;
    }
  }
}
