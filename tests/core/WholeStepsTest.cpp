// Areas typed in inches or centimetres that hold a whole number of a drawing's
// steps: every kind draws that whole number, however the conversion to cm rounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "Fixtures.h"
#include "../common/Lines.h"
#include "canvas/RecordingCanvas.h"
#include "model/Design.h"
#include "model/ScaleKinds.h"
#include "designs/handwriting/PairedLinesPaper.h"
#include "designs/patterns/OctagonPatternPaper.h"
#include "designs/perspective/PerspectivePaper.h"
#include "designs/dots/RectangularDotsPaper.h"
#include "designs/polar/PolarPaper.h"
#include "designs/polygonal/TriangularAxesPaper.h"
#include "designs/rectangular/CartesianPaper.h"
#include "kinds/KindTable.h"

namespace {
class WholeStepsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    GlobalSettings.UnitSystem = 1;
    ApplyUnitFactor();
  }
  void TearDown() override {
    GlobalSettings.UnitSystem = 0;
    ApplyUnitFactor();
    CoreTest::TearDown();
  }
};

// A value typed in the current unit, in cm, as the entry edits convert it.
Extended Typed(Extended v) { return std::trunc(v * 100 + 0.0000000001L) / 100 / UnitFactor; }

// How the area's width came to be stored.
enum class Stored { Typed, Edges };

// The area at the typed left margin with the typed width: stored as typed, or
// as right - left the way a drag or the margins leave it.
void PlaceArea(Design& d, Extended left, Extended width, Stored how, Extended height = 8) {
  d.AreaLeft = Typed(left), d.AreaRight = d.AreaLeft + Typed(width);
  d.AreaTop = Typed(0.5L), d.AreaBottom = d.AreaTop + Typed(height);
  d.UpdateAreaSize();
  if (how == Stored::Typed) d.AreaWidth = Typed(width);
}

template <class D>
std::unique_ptr<D> Make(int kind) {
  auto d = CreateDesign(kind);
  auto* p = dynamic_cast<D*>(d.get());
  EXPECT_TRUE(p) << kind;
  if (p) d.release();
  return std::unique_ptr<D>(p);
}

Metafile Render(const Design& d) {
  Metafile mf;
  FixedTextMeasurer m;
  RenderMetafile(mf, m, d, false, dmOutput);
  return mf;
}

// From the leftmost to the rightmost point drawn, 0.01 mm.
int32_t DrawnWidth(const Metafile& mf) {
  int32_t lo = INT32_MAX, hi = INT32_MIN;
  const auto take = [&](int32_t x) { lo = std::min(lo, x), hi = std::max(hi, x); };
  for (const MetafileRecord& r : mf.Records) {
    if (r.op == RecordOp::MoveTo || r.op == RecordOp::LineTo) take(r.args[0]);
    if (r.op == RecordOp::Polyline)
      for (const Point& p : r.points) take(p.x);
  }
  return hi >= lo ? hi - lo : -1;
}

// Dots in the top row.
int TopRowDots(const Metafile& mf) {
  std::map<int32_t, int> rows;
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::Ellipse) ++rows[r.args[1]];
  return rows.empty() ? 0 : rows.rbegin()->second;
}

// Imperial kinds at one width: circles of a polar design "1/4 inch", dots a row
// at "1/10 inch", the widths of the triangle, the axonometric grid and the
// rectangular grid, 0.01 mm.
struct Imperial {
  int circles, dots;
  int32_t triangle, axono, grid;
};
Imperial Measure(Extended inches, Stored how) {
  Imperial m{};
  auto polar = Make<PolarPaper>(4);
  polar->ScaleKind = skImperial, polar->DivIndex = 5;
  PlaceArea(*polar, 0.5L, inches, how);
  Metafile unused;
  FixedTextMeasurer measurer;
  const RecordingCanvas canvas(unused, measurer);
  m.circles = int(polar->Circles(polar->Frame(canvas, Nearest(polar->AreaWidth * 1000), -8000).R).size());
  auto dots = Make<RectangularDotsPaper>(2);
  dots->XScaleKind = dots->YScaleKind = skImperial, dots->XDivIndex = dots->YDivIndex = 3;
  dots->WithSubdiv = false;
  PlaceArea(*dots, 0.5L, inches, how);
  m.dots = TopRowDots(Render(*dots));
  auto tri = Make<TriangularAxesPaper>(8);
  tri->XScaleKind = skImperial, tri->XDivIndex = 3;
  PlaceArea(*tri, 0.5L, inches, how);
  m.triangle = DrawnWidth(Render(*tri));
  auto axono = Make<PerspectivePaper>(7);
  axono->ScaleKind = skImperial, axono->DivIndex = 3;
  PlaceArea(*axono, 0.5L, inches, how);
  m.axono = DrawnWidth(Render(*axono));
  auto grid = CreateDesign(0);
  auto& g = dynamic_cast<CartesianPaper&>(*grid);
  g.XScaleKind = g.YScaleKind = skImperial, g.XDivIndex = g.YDivIndex = 3;
  PlaceArea(g, 0.5L, inches, how);
  m.grid = DrawnWidth(Render(g));
  return m;
}
}  // namespace

TEST(WholeSteps, AHairShortIsTheWholeNumber) {
  const struct {
    Extended q, whole;
  } cases[] = {
      {29.999999999999999998L, 30}, {29.9999999L, 29}, {30.0000000001L, 30}, {-2.9999999999L, -3},
      {0.4L, 0},  {0, 0},  {1e-12L, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeSteps(c.q), c.whole) << double(c.q);
  EXPECT_TRUE(std::isnan(WholeSteps(NAN)));
  EXPECT_EQ(WholeSteps(INFINITY), INFINITY);
}

// Imperial, left margin 0.50 in, Size Width 3.00 in.
TEST_F(WholeStepsTest, ThreeInchesHoldWholeSteps) {
  for (Stored how : {Stored::Edges, Stored::Typed}) {
    const Imperial m = Measure(3, how);
    const char* what = how == Stored::Edges ? "right - left" : "as typed";
    EXPECT_EQ(m.circles, 6) << what;  // R = 3 half inches of two quarter inches
    EXPECT_EQ(m.dots, 31) << what;
    EXPECT_EQ(m.triangle, 7620) << what;
    EXPECT_EQ(m.axono, 7620) << what;
    EXPECT_EQ(m.grid, 7620) << what;
  }
}

// Every whole tenth of an inch from 2.0 to 6.8 in.
TEST_F(WholeStepsTest, WholeTenthsOfAnInch) {
  for (Stored how : {Stored::Edges, Stored::Typed})
    for (int t = 20; t <= 68; ++t) {
      const Imperial m = Measure(t / 10.0L, how);
      const std::string what = std::to_string(t) + " tenths" + (how == Stored::Edges ? ", right - left" : "");
      EXPECT_EQ(m.dots, t + 1) << what;
      EXPECT_EQ(m.circles, t / 10 * 2) << what;  // R: whole half inches of the half width
      EXPECT_EQ(m.triangle, t / 5 * 1270) << what;
      EXPECT_EQ(m.axono, t / 5 * 1270) << what;
      EXPECT_EQ(m.grid, t / 5 * 1270) << what;
    }
}

// Centimetres: 0.6 cm octagons over an area of 11 by 12 of them, single lines
// 0.6 cm apart in an area of 11 and a half.
TEST_F(WholeStepsTest, MetricWholeTiles) {
  GlobalSettings.UnitSystem = 0;
  ApplyUnitFactor();
  for (Stored how : {Stored::Edges, Stored::Typed}) {
    auto octo = CreateDesign(15);
    auto& o = dynamic_cast<OctagonPatternPaper&>(*octo);
    o.Width = Typed(0.6L);
    PlaceArea(o, 1.5L, 6.6L, how, 7.2L);
    int polylines = 0;
    for (const MetafileRecord& r : Render(o).Records) polylines += r.op == RecordOp::Polyline;
    EXPECT_EQ(polylines, 11 * 12);

    auto lines = CreateDesign(29);
    auto& l = dynamic_cast<PairedLinesPaper&>(*lines);
    l.GroupGap = Typed(0.6L), l.ShowSlant = false;
    PlaceArea(l, 1.5L, 10, how, 6.9L);
    int across = 0;
    for (const SeenLine& line : LinesOf(Render(l))) across += line.a.y == line.b.y;
    EXPECT_EQ(across, 11);
  }
}
