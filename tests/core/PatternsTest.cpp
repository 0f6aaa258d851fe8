// The pattern papers: whole tiles centred in the area, tile edges shared on
// the same units, the worked sizes and counts, the stored layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "Fixtures.h"
#include "model/Extended.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/patterns/HexagonPatternPaper.h"
#include "designs/miscellaneous/BlankPaper.h"
#include "designs/patterns/BrickPatternPaper.h"
#include "designs/patterns/DiamondPatternPaper.h"
#include "designs/patterns/EllipsePatternPaper.h"
#include "designs/miscellaneous/LegoPaper.h"
#include "designs/patterns/OctagonPatternPaper.h"
#include "designs/patterns/FishScalePaper.h"
#include "designs/miscellaneous/StripboardPaper.h"
#include "designs/patterns/TrianglePatternPaper.h"
#include "designs/patterns/Tiling.h"
#include "kinds/KindTable.h"

void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {
constexpr Color kMajor = 0x0000FF, kMedium = 0x00FF00, kMinor = 0xFF0000;

LineSet Pens() {
  LineSet ls;
  ls.MajorColor = kMajor, ls.MediumColor = kMedium, ls.MinorColor = kMinor;
  ls.MajorWidth = 50, ls.MediumWidth = 25, ls.MinorWidth = 0;
  return ls;
}

std::vector<MetafileRecord> DrawOn(const Design& d, int32_t w, int32_t h, DrawMode mode = dmOutput, Point origin = {}) {
  Metafile mf;
  FixedTextMeasurer m;
  RecordingCanvas c(mf, m);
  c.SetOrigin(origin.x, origin.y);
  d.Draw(c, w, h, Pens(), mode);
  return mf.Records;
}

struct Seg {
  Point a, b;
  Color pen;
};

// Every straight segment drawn, with the colour of the pen it was drawn in.
std::vector<Seg> Segments(const std::vector<MetafileRecord>& rs) {
  std::vector<Seg> out;
  Point at{};
  Color pen = 0;
  for (const MetafileRecord& r : rs) {
    switch (r.op) {
      case RecordOp::SetPen: pen = static_cast<Color>(r.args[0]); break;
      case RecordOp::MoveTo: at = {r.args[0], r.args[1]}; break;
      case RecordOp::LineTo:
        out.push_back({at, {r.args[0], r.args[1]}, pen});
        at = {r.args[0], r.args[1]};
        break;
      case RecordOp::Polyline:
      case RecordOp::Polygon:
        for (size_t i = 1; i < r.points.size(); ++i) out.push_back({r.points[i - 1], r.points[i], pen});
        if (r.op == RecordOp::Polygon) out.push_back({r.points.back(), r.points.front(), pen});
        break;
      default: break;
    }
  }
  return out;
}

std::vector<const MetafileRecord*> Ops(const std::vector<MetafileRecord>& rs, RecordOp op) {
  std::vector<const MetafileRecord*> out;
  for (const MetafileRecord& r : rs)
    if (r.op == op) out.push_back(&r);
  return out;
}

std::vector<uint8_t> Own(const Design& d) {
  StreamWriter w;
  d.SaveToStream(w);
  return {w.Bytes.begin() + 205, w.Bytes.end()};
}

std::vector<uint8_t> Ext(long double v) {
  uint8_t b[10];
  EncodeExtended(v, b);
  return {b, b + 10};
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

template <class D>
std::unique_ptr<D> Make(int kind, Extended aw, Extended ah) {
  auto base = CreateDesign(kind);
  auto* d = dynamic_cast<D*>(base.get());
  EXPECT_NE(d, nullptr) << kind;
  base.release();
  d->AreaWidth = aw, d->AreaHeight = ah;
  return std::unique_ptr<D>(d);
}

// Start of a block of n pitches of p cm on an axis of a cm drawn s units long.
int32_t BlockStart(int n, long double p, long double a, int32_t s) {
  return static_cast<int32_t>((s - std::nearbyint(n * (s * p / a))) / 2);
}
}  // namespace

class PatternsTest : public CoreTest {};

// Tiles that share an edge put its ends on the same device units: no two
// distinct vertices lie within a couple of units, and every vertex inside
// the block meets at least as many edges as the tiling gives it. The block holds the
// whole pitches only and is centred. Drawn at a preview size, where no
// pitch is a whole number of units.
TEST_F(PatternsTest, NeighbouringTilesShareTheirEdgesExactly) {
  constexpr Extended AW = 19.93L, AH = 28.7L;
  constexpr int32_t w = 3137, h = -4519;
  const struct {
    const char* name;
    std::function<std::unique_ptr<Design>()> make;
    long double px;
    int nx;
    long double py;
    int ny;
    size_t degree;  // fewest edges meeting at a vertex inside the block
  } cases[] = {
      {"triangles", [] { auto d = Make<TrianglePatternPaper>(13, AW, AH); d->Width = 1.33L, d->Height = 1.9L; return d; },
       0.665L, 29, 1.9L, 15, 4},
      {"hexagons", [] { auto d = Make<HexagonPatternPaper>(14, AW, AH); d->Diameter = 1.37L; return d; },
       0.3425L, 58, 1.37L * std::sqrt(3.0L) / 4, 48, 3},
      {"octagons", [] { auto d = Make<OctagonPatternPaper>(15, AW, AH); d->Width = 1.37L; return d; }, 1.37L, 14, 1.37L, 20, 3},
      {"staggered bricks", [] { auto d = Make<BrickPatternPaper>(16, AW, AH); d->Width = 1.37L, d->Height = 0.73L; return d; },
       1.37L, 14, 0.73L, 39, 2},
      {"aligned bricks",
       [] {
         auto d = Make<BrickPatternPaper>(16, AW, AH);
         d->Width = 1.37L, d->Height = 0.73L, d->Aligned = true;
         return d;
       },
       1.37L, 14, 0.73L, 39, 4},
      {"diamonds", [] { auto d = Make<DiamondPatternPaper>(19, AW, AH); d->Width = 0.77L, d->Height = 1.13L; return d; },
       0.385L, 51, 0.565L, 50, 4},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const auto segs = Segments(DrawOn(*k.make(), w, h));
    ASSERT_FALSE(segs.empty());
    std::set<std::pair<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>>> edges;
    int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
    for (const Seg& s : segs) {
      auto a = std::make_pair(s.a.x, s.a.y), b = std::make_pair(s.b.x, s.b.y);
      if (a != b) edges.insert(std::minmax(a, b));
      for (const Point& p : {s.a, s.b})
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    std::map<std::pair<int32_t, int32_t>, size_t> degree;
    for (const auto& e : edges) ++degree[e.first], ++degree[e.second];
    for (const auto& [v, n] : degree) {
      for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
          if ((dx || dy) && degree.count({v.first + dx, v.second + dy}))
            ADD_FAILURE() << "vertices apart by one or two units at " << v.first << "," << v.second;
      const bool inside = v.first > minX && v.first < maxX && v.second > minY && v.second < maxY;
      if (inside) {
        EXPECT_GE(n, k.degree) << "at " << v.first << "," << v.second;
      }
    }
    // The block of whole pitches, centred; its far side from the rounded block width.
    const int32_t x0 = BlockStart(k.nx, k.px, AW, w), y0 = BlockStart(k.ny, k.py, AH, h);
    EXPECT_EQ(minX, x0);
    EXPECT_NEAR(maxX, x0 + std::nearbyint(k.nx * (w * k.px / AW)), 1);
    EXPECT_EQ(maxY, y0);
    EXPECT_NEAR(minY, y0 + std::nearbyint(k.ny * (h * k.py / AH)), 1);
  }
}

// Each row line of the triangles joins the first and last vertex on it: with
// an odd count of half widths the even lines stop half a width short.
TEST_F(PatternsTest, TriangleRowLinesEndOnTheirLastVertex) {
  const struct {
    Extended width;
    int n;  // half widths across 19 cm
  } cases[] = {{2, 19}, {1.7L, 22}};
  for (const auto& k : cases) {
    auto d = Make<TrianglePatternPaper>(13, 19, 10);
    d->Width = k.width, d->Height = 2;
    const int32_t half = static_cast<int32_t>(std::nearbyint(k.width * 500));
    const int32_t x0 = (19000 - k.n * half) / 2;
    std::map<int32_t, std::pair<int32_t, int32_t>> rows;  // y: left, right
    for (const Seg& s : Segments(DrawOn(*d, 19000, -10000)))
      if (s.a.y == s.b.y) rows[s.a.y] = std::minmax(s.a.x, s.b.x);
    ASSERT_EQ(rows.size(), 6u) << k.n;
    int line = 0;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it, ++line) {
      const int first = line % 2, last = line % 2 == k.n % 2 ? k.n : k.n - 1;
      EXPECT_EQ(it->second.first, x0 + first * half) << k.n << " line " << line;
      EXPECT_EQ(it->second.second, x0 + last * half) << k.n << " line " << line;
    }
  }
}

// 19 cm of 2 cm bricks: 9 across, 0.5 cm free on each side; staggered rows
// 2, 4, ... start a half brick in and hold 8.
TEST_F(PatternsTest, StaggeredRowsStartHalfABrickInAndHoldOneFewer) {
  for (bool aligned : {false, true}) {
    auto d = Make<BrickPatternPaper>(16, 19, 5.5L);
    d->Aligned = aligned;
    std::map<int32_t, std::vector<const MetafileRecord*>> rows;  // top: bricks
    const auto rs = DrawOn(*d, 19000, -5500);
    for (const MetafileRecord* r : Ops(rs, RecordOp::Polygon)) rows[r->points[0].y].push_back(r);
    ASSERT_EQ(rows.size(), 5u);
    int row = 1;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it, ++row) {
      const bool shifted = !aligned && row % 2 == 0;
      const auto& bricks = it->second;
      ASSERT_EQ(bricks.size(), shifted ? 8u : 9u) << aligned << " row " << row;
      EXPECT_EQ(it->first, -250 - 1000 * (row - 1));
      const std::vector<Point> first = {{shifted ? 1500 : 500, it->first}, {shifted ? 3500 : 2500, it->first},
                                         {shifted ? 3500 : 2500, it->first - 1000},
                                         {shifted ? 1500 : 500, it->first - 1000}};
      EXPECT_EQ(bricks.front()->points, first) << aligned << " row " << row;
      EXPECT_EQ(bricks.back()->points[1].x, shifted ? 17500 : 18500);
    }
  }
}

// Quarter diameters across come as 4 + 3k: an even k ends in a column of
// full hexagons, an odd k in a column of hexagons in between; an odd count
// of half heights adds the lower halves below the last band. An end column in
// between is open on the right at the top border, and at the bottom border
// unless the last half height closes it.
TEST_F(PatternsTest, HexagonBlockEndsAsItsColumnCountSays) {
  const struct {
    Extended aw, ah;
    int quarters, halfHeights;
    size_t full, lowerHalves;
    size_t atTopRight, atLastBandRight;  // segments ending at the right of the first and last band lines
  } cases[] = {
      {19.93L, 28.7L, 37, 33, 16 * 6, 6, 0, 2},  // k = 11, 6 full columns, 16 bands
      {19.93L, 27.8L, 37, 32, 16 * 6, 0, 0, 0},  // k = 11, 16 bands and no half
      {18, 26, 34, 30, 15 * 6, 0, 0, 0},         // k = 10, 5 + 1 full columns, 15 bands
  };
  for (const auto& k : cases) {
    auto d = Make<HexagonPatternPaper>(14, k.aw, k.ah);
    const int32_t w = static_cast<int32_t>(k.aw * 1000), h = static_cast<int32_t>(-k.ah * 1000);
    const auto rs = DrawOn(*d, w, h);
    size_t full = 0, halves = 0;
    int32_t right = INT32_MIN, bottom = INT32_MAX;
    for (const MetafileRecord* r : Ops(rs, RecordOp::Polyline)) {
      full += r->points.size() == 7 && r->points.front() == r->points.back();
      halves += r->points.size() == 4;
    }
    for (const Seg& s : Segments(rs)) right = std::max({right, s.a.x, s.b.x}), bottom = std::min({bottom, s.a.y, s.b.y});
    EXPECT_EQ(full, k.full) << k.aw;
    EXPECT_EQ(halves, k.lowerHalves) << k.aw;
    // 2 cm across: quarter diameters of 500 units; half heights of 866.03.
    const int32_t x0 = (w - 500 * k.quarters) / 2;
    EXPECT_EQ(right, x0 + 500 * k.quarters) << k.aw;
    const long double b = std::sqrt(3.0L) / 2 * 1000;
    const int32_t y0 = static_cast<int32_t>((h + std::nearbyint(k.halfHeights * b)) / 2);
    EXPECT_EQ(bottom, y0 - static_cast<int32_t>(std::nearbyint(k.halfHeights * b))) << k.aw;
    const int32_t lastBand = y0 - static_cast<int32_t>(std::nearbyint(k.halfHeights / 2 * 2 * b));
    size_t atTop = 0, atLast = 0;
    for (const Seg& s : Segments(rs))
      for (const Point& p : {s.a, s.b}) atTop += p == Point{right, y0}, atLast += p == Point{right, lastBand};
    EXPECT_EQ(atTop, k.atTopRight) << k.ah;
    EXPECT_EQ(atLast, k.atLastBandRight) << k.ah;
  }
}

// A 2 cm octagon cuts 2 / (2 + sqrt 2) = 0.586 cm off each corner of its
// cell: its eight sides are equal to a unit.
TEST_F(PatternsTest, OctagonIsRegularInItsCell) {
  auto d = Make<OctagonPatternPaper>(15, 19.93L, 28.7L);
  const auto rs = DrawOn(*d, 19930, -28700);
  const auto polys = Ops(rs, RecordOp::Polyline);
  ASSERT_EQ(polys.size(), 9u * 14u);
  // 9 cells across from x 965, 14 down from y -350.
  const std::vector<Point> first = {{1551, -350},  {2379, -350},  {2965, -936},  {2965, -1764}, {2379, -2350},
                                     {1551, -2350}, {965, -1764}, {965, -936}, {1551, -350}};
  EXPECT_EQ(polys.front()->points, first);
  for (size_t i = 1; i < first.size(); ++i) {
    const long double len = std::hypot(first[i].x - first[i - 1].x, first[i].y - first[i - 1].y);
    EXPECT_NEAR(len, 828.4, 1.5) << i;
  }
  EXPECT_EQ(polys.back()->points[3], (Point{18965, -27764}));
}

// The diamond frame encloses the block of whole half pitches, in the major pen.
TEST_F(PatternsTest, DiamondFrameEnclosesTheBlock) {
  auto d = Make<DiamondPatternPaper>(19, 19.3L, 10.2L);
  const auto rs = DrawOn(*d, 19300, -10200);
  const auto segs = Segments(rs);
  std::vector<Point> frame;
  for (const Seg& s : segs)
    if (s.pen == kMajor) frame.push_back(s.a);
  // 38 half widths of 0.5 cm and 20 half heights.
  EXPECT_EQ(frame, (std::vector<Point>{{150, -100}, {19150, -100}, {19150, -10100}, {150, -10100}}));
  EXPECT_EQ(std::count_if(segs.begin(), segs.end(), [](const Seg& s) { return s.pen == kMedium; }), 20 * 38);
  d->WithFrame = false;
  const auto unframed = Segments(DrawOn(*d, 19300, -10200));
  EXPECT_TRUE(std::none_of(unframed.begin(), unframed.end(), [](const Seg& s) { return s.pen == kMajor; }));
}

// 19 x 27 cm of 2 x 3 cm cells: 9 columns and 9 rows, 0.5 cm free at the sides.
TEST_F(PatternsTest, EllipseGridsCutTheirOuterCellsToTheBlock) {
  struct ArcSeen {
    int32_t l, t, r, b;
    Point s, e;
  };
  auto Arcs = [](const Design& d, int32_t w) {
    std::vector<ArcSeen> out;
    const auto rs = DrawOn(d, w, -27000);
    for (const MetafileRecord* r : Ops(rs, RecordOp::Arc))
      out.push_back({r->args[0], r->args[1], r->args[2], r->args[3], {r->args[4], r->args[5]}, {r->args[6], r->args[7]}});
    return out;
  };
  auto d = Make<EllipsePatternPaper>(17, 19, 27);
  {
    const auto arcs = Arcs(*d, 19000);
    ASSERT_EQ(arcs.size(), 9u * 10u + 10u * 9u);
    // Grid A, first row: a right half, 8 ellipses, a left half; columns from x -500.
    const ArcSeen& a0 = arcs[0];
    EXPECT_EQ((std::vector<int32_t>{a0.l, a0.t, a0.r, a0.b}), (std::vector<int32_t>{-500, 0, 1500, -3000}));
    EXPECT_EQ(a0.s, (Point{499, -3000}));
    EXPECT_EQ(a0.e, (Point{499, 0}));
    EXPECT_EQ(arcs[1].s, arcs[1].e);
    EXPECT_EQ(arcs[9].s, (Point{arcs[9].s.x, 0}));
    EXPECT_EQ(arcs[9].e, (Point{arcs[9].s.x, -3000}));
    EXPECT_EQ(arcs[9].l, 17500);
    // Grid B, first row: lower halves from the shifted top, 1.5 cm above.
    const ArcSeen& b0 = arcs[90];
    EXPECT_EQ((std::vector<int32_t>{b0.l, b0.t, b0.r, b0.b}), (std::vector<int32_t>{500, 1500, 2500, -1500}));
    EXPECT_EQ(b0.s, (Point{500, 0}));
    EXPECT_EQ(b0.e, (Point{2500, 0}));
    EXPECT_EQ(arcs.back().s, (Point{18500, arcs.back().s.y}));
    EXPECT_EQ(arcs.back().e.x, 16500);
  }
  d->Crossed = false;
  {
    const auto arcs = Arcs(*d, 19000);
    ASSERT_EQ(arcs.size(), 81u);
    EXPECT_EQ(arcs.front().l, 500);
    EXPECT_EQ(arcs.back().r, 18500);
    EXPECT_EQ(arcs.back().b, -27000);
    EXPECT_TRUE(std::all_of(arcs.begin(), arcs.end(), [](const ArcSeen& a) { return a.s == a.e && a.s.x == a.l; }));
    // Drawn 3137 units wide the cells are 330.21 units: touching ellipses share
    // their cell edges, the last one ends at the rounded block width.
    const auto narrow = Arcs(*d, 3137);
    ASSERT_EQ(narrow.size(), 81u);
    for (size_t i = 0; i + 1 < narrow.size(); ++i) {
      if (i % 9 != 8) {
        EXPECT_EQ(narrow[i].r, narrow[i + 1].l) << i;
      }
      if (i + 9 < narrow.size()) {
        EXPECT_EQ(narrow[i].b, narrow[i + 9].t) << i;
      }
    }
    const int32_t x0 = (3137 - 2972) / 2;  // 9 x 330.21 = 2971.9
    EXPECT_EQ(narrow.front().l, x0);
    EXPECT_EQ(narrow.back().r, x0 + 2972);
  }
  // Narrower than one cell: tangential draws nothing; crossed one right half per row.
  auto narrow = Make<EllipsePatternPaper>(17, 1.5L, 27);
  narrow->Crossed = false;
  EXPECT_TRUE(Arcs(*narrow, 1500).empty());
  narrow->Crossed = true;
  const auto halves = Arcs(*narrow, 1500);
  ASSERT_EQ(halves.size(), 9u);
  EXPECT_TRUE(std::all_of(halves.begin(), halves.end(), [](const ArcSeen& a) { return a.s.y == a.b && a.e.y == a.t; }));
}

TEST_F(PatternsTest, FishScalesKeepTheUpperArcsInsideTheBlock) {
  auto d = Make<FishScalePaper>(18, 19, 27);
  const auto rs = DrawOn(*d, 19000, -27000);
  const auto arcs = Ops(rs, RecordOp::Arc);
  ASSERT_EQ(arcs.size(), 9u * 10u + 9u * 9u);
  auto S = [](const MetafileRecord* r) { return Point{r->args[4], r->args[5]}; };
  auto E = [](const MetafileRecord* r) { return Point{r->args[6], r->args[7]}; };
  // An aligned row: upper-right quarter, 8 upper halves, upper-left quarter.
  EXPECT_EQ(S(arcs[0]), (Point{1500, -1500}));
  EXPECT_EQ(E(arcs[0]), (Point{499, 0}));
  EXPECT_EQ(S(arcs[1]), (Point{3500, -1500}));
  EXPECT_EQ(E(arcs[1]), (Point{1500, -1500}));
  EXPECT_EQ(S(arcs[9]), (Point{18499, 0}));
  EXPECT_EQ(E(arcs[9]), (Point{17500, -1500}));
  // The last shifted row ends its arcs on the block's bottom edge.
  for (size_t i = arcs.size() - 9; i < arcs.size(); ++i) EXPECT_NEAR(S(arcs[i]).y, -27000, 1);
  // With its frame, in the major pen, round the block.
  const auto segs = Segments(rs);
  ASSERT_EQ(segs.size(), 4u);
  EXPECT_EQ(segs[0].pen, kMajor);
  EXPECT_EQ(segs[0].a, (Point{500, 0}));
  EXPECT_EQ(segs[2].a, (Point{18500, -27000}));
}

// 3 studs at 100 % on 19 x 27.7 cm: bricks 2.4 cm long, 7 across with 1.1 cm
// free at each side; 34 rows of 0.8 cm (side view: 28 of 0.96 cm).
TEST_F(PatternsTest, LegoBricksStudsAndPlates) {
  auto d = Make<LegoPaper>(34, 19, 27.7L);
  const auto top = DrawOn(*d, 19000, -27700);
  const auto studs = Ops(top, RecordOp::Ellipse);
  ASSERT_EQ(studs.size(), 21u * 34u);
  // The first stud, 0.4 cm, centred in its 0.8 cm cell at the block's corner (1100, -250).
  EXPECT_EQ(studs[0]->args, (std::vector<int32_t>{1300, -850, 1700, -450}));
  EXPECT_EQ(studs[20]->args[0], 1300 + 20 * 800);
  EXPECT_EQ(studs.back()->args[1], -850 - 33 * 800);
  auto Lines = [](const std::vector<MetafileRecord>& rs, Color pen, bool vertical) {
    std::set<int32_t> at;
    for (const Seg& s : Segments(rs))
      if (s.pen == pen && (s.a.x == s.b.x) == vertical) at.insert(vertical ? s.a.x : s.a.y);
    return at;
  };
  const auto outlines = Lines(top, kMedium, true);
  EXPECT_EQ(outlines.size(), 8u);
  EXPECT_EQ(*outlines.begin(), 1100);
  EXPECT_EQ(*outlines.rbegin(), 17900);
  EXPECT_EQ(Lines(top, kMedium, false).size(), 35u);
  EXPECT_TRUE(Lines(top, kMinor, false).empty());

  const struct {
    int studs;
    size_t bricks, vertical;
  } sides[] = {{3, 7, 14}, {1, 23, 0}};
  for (const auto& k : sides) {
    d->TopView = false, d->StudCount = k.studs;
    const auto side = DrawOn(*d, 19000, -27700);
    EXPECT_TRUE(Ops(side, RecordOp::Ellipse).empty());
    EXPECT_EQ(Lines(side, kMedium, true).size(), k.bricks + 1) << k.studs;
    EXPECT_EQ(Lines(side, kMedium, false).size(), 29u) << k.studs;
    const auto plates = Lines(side, kMinor, false);
    ASSERT_EQ(plates.size(), 56u) << k.studs;
    // Rows of 960 from y -410: the plate lines at thirds of each.
    EXPECT_EQ(*plates.rbegin(), -410 - 320);
    EXPECT_EQ(*std::next(plates.rbegin()), -410 - 640);
    EXPECT_EQ(Lines(side, kMinor, true).size(), k.vertical) << k.studs;
  }
}

// "x1" on a 27.7 x 19 cm landscape area: 108 holes a strip, 74 strips.
TEST_F(PatternsTest, StripboardHolesStripsLettersAndNumbers) {
  auto d = Make<StripboardPaper>(36, 27.7L, 19);
  d->ScaleIndex = 0;
  const auto rs = DrawOn(*d, 27700, -19000);
  std::vector<std::string> letters, numbers;
  for (const MetafileRecord* r : Ops(rs, RecordOp::TextOut)) (std::isdigit(r->text[0]) ? numbers : letters).push_back(r->text);
  ASSERT_EQ(letters.size(), 108u);
  EXPECT_EQ(letters[25], "Z");
  EXPECT_EQ(letters[26], "A");
  EXPECT_EQ(letters.back(), "D");
  ASSERT_EQ(numbers.size(), 74u);
  EXPECT_EQ(numbers.front(), "0");
  EXPECT_EQ(numbers.back(), "73");
  const auto holes = Ops(rs, RecordOp::Ellipse);
  const auto strips = Ops(rs, RecordOp::Rectangle);
  ASSERT_EQ(holes.size(), 108u * 74u);
  ASSERT_EQ(strips.size(), 74u);
  // The board: left at (27.7 - 108 x 0.254) / 2 + 0.24 cm, pitch 254 units.
  EXPECT_EQ(strips[0]->args[0], 374);
  EXPECT_EQ(strips[0]->args[2], 374 + 27432);
  EXPECT_EQ(holes[1]->args[0] - holes[0]->args[0], 254);
  EXPECT_EQ(holes[108]->args[1] - holes[0]->args[1], -254);
  // Without black outlines strips and holes are outlined in their own colours.
  Color pen = 0;
  for (const MetafileRecord& r : rs) {
    if (r.op == RecordOp::SetPen) pen = static_cast<Color>(r.args[0]);
    if (r.op == RecordOp::Rectangle) {
      EXPECT_EQ(pen, d->StripColor);
    }
    if (r.op == RecordOp::Ellipse) {
      EXPECT_EQ(pen, d->HoleColor);
    }
  }

  // "x4": pitch 1.016 cm, holes 0.232 cm, strips 0.696 cm wide.
  d->ScaleIndex = 3;
  d->BlackOutlines = true;
  const auto big = DrawOn(*d, 27700, -19000);
  const auto h4 = Ops(big, RecordOp::Ellipse);
  const auto s4 = Ops(big, RecordOp::Rectangle);
  ASSERT_GE(h4.size(), 2u);
  EXPECT_EQ(h4[1]->args[0] - h4[0]->args[0], 1016);
  EXPECT_EQ(h4[0]->args[2] - h4[0]->args[0], 232);
  EXPECT_EQ(h4[0]->args[1] - h4[0]->args[3], 232);
  EXPECT_EQ(s4[0]->args[1] - s4[0]->args[3], 696);
  for (const MetafileRecord* r : Ops(big, RecordOp::SetPen)) EXPECT_EQ(r->args[0], 0);
}

// Printed, the blank paper draws nothing; on screen silver squares from the area's corner.
TEST_F(PatternsTest, BlankGridOnScreenOnly) {
  for (uint8_t unit : {0, 1}) {
    GlobalSettings.UnitSystem = unit;
    auto d = Make<BlankPaper>(37, 4.5L, 3.2L);
    EXPECT_TRUE(DrawOn(*d, 4500, -3200, dmOutput).empty());
    for (DrawMode mode : {dmPreview, dmZoom}) {
      std::vector<int32_t> xs, ys;
      for (const Seg& s : Segments(DrawOn(*d, 4500, -3200, mode, {100, 200}))) {
        EXPECT_EQ(s.pen, 0xC0C0C0u);
        (s.a.x == s.b.x ? xs : ys).push_back(s.a.x == s.b.x ? s.a.x : s.a.y);
      }
      if (unit == 0) {
        EXPECT_EQ(xs, (std::vector<int32_t>{-100, 900, 1900, 2900, 3900})) << mode;
        EXPECT_EQ(ys, (std::vector<int32_t>{200, -800, -1800, -2800})) << mode;
      } else {
        EXPECT_EQ(xs, (std::vector<int32_t>{-100, 1170, 2440, 3710})) << mode;
        EXPECT_EQ(ys, (std::vector<int32_t>{200, -1070, -2340})) << mode;
      }
    }
  }
}

// The lengths a new design starts with, metric and then imperial (round inches).
TEST_F(PatternsTest, DefaultLengthsPerUnitSystem) {
  const struct {
    int kind;
    std::function<std::vector<Extended>(const Design&)> lengths;
    std::vector<Extended> metric, imperial;
  } cases[] = {
      {13, [](const Design& p) { auto& d = dynamic_cast<const TrianglePatternPaper&>(p); return std::vector{d.Width, d.Height}; },
       {1, 2}, {1.27L, 2.54L}},
      {14, [](const Design& p) { return std::vector{dynamic_cast<const HexagonPatternPaper&>(p).Diameter}; }, {2}, {2.54L}},
      {15, [](const Design& p) { return std::vector{dynamic_cast<const OctagonPatternPaper&>(p).Width}; }, {2}, {2.54L}},
      {16, [](const Design& p) { auto& d = dynamic_cast<const BrickPatternPaper&>(p); return std::vector{d.Width, d.Height}; },
       {2, 1}, {2.54L, 1.27L}},
      {17, [](const Design& p) { auto& d = dynamic_cast<const EllipsePatternPaper&>(p); return std::vector{d.Width, d.Height}; },
       {2, 3}, {2.54L, 3.81L}},
      {18, [](const Design& p) { auto& d = dynamic_cast<const EllipsePatternPaper&>(p); return std::vector{d.Width, d.Height}; },
       {2, 3}, {2.54L, 3.81L}},
      {19, [](const Design& p) { auto& d = dynamic_cast<const DiamondPatternPaper&>(p); return std::vector{d.Width, d.Height}; },
       {1, 1}, {1.27L, 1.27L}},
      {37, [](const Design&) { return std::vector{BlankPaper::SquareSide()}; }, {1}, {1.27L}},
  };
  for (const auto& k : cases) {
    for (uint8_t unit : {0, 1}) {
      GlobalSettings.UnitSystem = unit;
      EXPECT_EQ(k.lengths(*CreateDesign(k.kind)), unit ? k.imperial : k.metric) << k.kind << " unit " << int(unit);
    }
  }
}

// The own bytes after the base part, written by hand.
TEST_F(PatternsTest, StoredLayouts) {
  const std::vector<uint8_t> one = Ext(1), two = Ext(2), three = Ext(3);
  const struct {
    int kind;
    std::function<void(Design&)> set;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {13, [](Design& p) { dynamic_cast<TrianglePatternPaper&>(p).Equilateral = true; }, Cat({one, two, {1}})},
      {14, [](Design&) {}, two},
      {15, [](Design& p) { dynamic_cast<OctagonPatternPaper&>(p).Width = 3; }, three},
      {16, [](Design& p) { dynamic_cast<BrickPatternPaper&>(p).Aligned = true; }, Cat({two, one, {1}})},
      {19, [](Design& p) { dynamic_cast<DiamondPatternPaper&>(p).Height = 3; }, Cat({one, three, {1}})},
      {17, [](Design& p) { dynamic_cast<EllipsePatternPaper&>(p).WithFrame = true; }, Cat({two, three, {1, 1, 0}})},
      {18, [](Design&) {}, Cat({two, three, {1, 1, 1}})},
      {34,
       [](Design& p) {
         auto& l = dynamic_cast<LegoPaper&>(p);
         l.ScaleIndex = 2, l.StudCount = 5;
       },
       {2, 0, 0, 0, 5, 0, 0, 0, 1, 0, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
      {36,
       [](Design& p) {
         auto& s = dynamic_cast<StripboardPaper&>(p);
         s.StripColor = 0x00123456, s.BlackOutlines = true;
       },
       {2, 0, 0, 0, 0x56, 0x34, 0x12, 0, 0xFF, 0xFF, 0xFF, 0, 1}},
      {37, [](Design&) {}, {}},
  };
  for (const auto& k : cases) {
    auto d = CreateDesign(k.kind);
    k.set(*d);
    EXPECT_EQ(Own(*d), k.bytes) << k.kind;
    StreamWriter w;
    d->SaveToStream(w);
    StreamReader r(w.Bytes);
    auto back = CreateDesignFromStream(k.kind, r);
    EXPECT_EQ(r.Left(), 0u) << k.kind;
    EXPECT_EQ(Own(*back), k.bytes) << k.kind;
    EXPECT_TRUE(back->ValuesInRange()) << k.kind;
  }
}

// Only the first count and the scale are read; the view always comes back as top.
TEST_F(PatternsTest, LegoReadsTheSecondCountAndOpensInTopView) {
  auto d = CreateDesign(34);
  StreamWriter w;
  d->SaveToStream(w);
  std::vector<uint8_t> bytes = w.Bytes;
  const uint8_t own[20] = {1, 0, 0, 0, 9, 9, 9, 9, 0, 7, 4, 0, 0, 0, 0, 3, 3, 3, 3, 3};
  std::copy(own, own + 20, bytes.begin() + 205);
  StreamReader r(bytes);
  auto back = CreateDesignFromStream(34, r);
  auto& l = dynamic_cast<LegoPaper&>(*back);
  EXPECT_EQ(l.ScaleIndex, 1);
  EXPECT_EQ(l.StudCount, 4);
  EXPECT_TRUE(l.TopView);
  EXPECT_EQ(r.Left(), 0u);
  // Copies keep the view of the copy.
  auto side = CreateDesign(34);
  dynamic_cast<LegoPaper&>(*side).TopView = false;
  side->Assign(l);
  EXPECT_FALSE(dynamic_cast<LegoPaper&>(*side).TopView);
  EXPECT_EQ(dynamic_cast<LegoPaper&>(*side).StudCount, 4);
}

// Stored values outside what the editors accept are told apart.
TEST_F(PatternsTest, ValuesOutsideTheEditorsRanges) {
  const struct {
    int kind;
    std::function<void(Design&)> set;
    bool ok;
  } cases[] = {
      {19, [](Design& p) { dynamic_cast<DiamondPatternPaper&>(p).Width = 0.3L; }, true},
      {15, [](Design& p) { dynamic_cast<OctagonPatternPaper&>(p).Width = 0.3L; }, false},
      {14, [](Design& p) { dynamic_cast<HexagonPatternPaper&>(p).Diameter = 5.01L; }, false},
      {14, [](Design& p) { dynamic_cast<HexagonPatternPaper&>(p).Diameter = NAN; }, false},
      {16, [](Design& p) { dynamic_cast<BrickPatternPaper&>(p).Height = 0; }, false},
      {13,
       [](Design& p) {
         auto& t = dynamic_cast<TrianglePatternPaper&>(p);
         t.Width = 0.4L, t.Height = 0.4L * std::sqrt(3.0L) / 2, t.Equilateral = true;
       },
       true},
      {13, [](Design& p) { dynamic_cast<TrianglePatternPaper&>(p).Height = -1; }, false},
      {17, [](Design& p) { dynamic_cast<EllipsePatternPaper&>(p).Width = 0.4L; }, true},
      {18, [](Design& p) { dynamic_cast<FishScalePaper&>(p).Width = 0.4L; }, false},
      {18, [](Design& p) { dynamic_cast<FishScalePaper&>(p).Crossed = false; }, false},
      {34, [](Design& p) { dynamic_cast<LegoPaper&>(p).StudCount = 7; }, false},
      {34, [](Design& p) { dynamic_cast<LegoPaper&>(p).ScaleIndex = -1; }, false},
      {36, [](Design& p) { dynamic_cast<StripboardPaper&>(p).ScaleIndex = 4; }, false},
      {36, [](Design& p) { dynamic_cast<StripboardPaper&>(p).ScaleIndex = 3; }, true},
  };
  for (const auto& k : cases) {
    auto d = CreateDesign(k.kind);
    EXPECT_TRUE(d->ValuesInRange()) << k.kind;
    k.set(*d);
    EXPECT_EQ(d->ValuesInRange(), k.ok) << k.kind;
  }
}

// A damaged file's sizes cannot make a page of millions of shapes.
TEST_F(PatternsTest, DamagedSizesDrawABoundedPage) {
  const struct {
    int kind;
    std::function<void(Design&)> set;
  } cases[] = {
      {13, [](Design& p) { dynamic_cast<TrianglePatternPaper&>(p).Width = 1e-6L; }},
      {13, [](Design& p) { dynamic_cast<TrianglePatternPaper&>(p).Height = -1; }},
      {14, [](Design& p) { dynamic_cast<HexagonPatternPaper&>(p).Diameter = 1e-6L; }},
      {14, [](Design& p) { dynamic_cast<HexagonPatternPaper&>(p).Diameter = NAN; }},
      {15, [](Design& p) { dynamic_cast<OctagonPatternPaper&>(p).Width = 1e-6L; }},
      {16, [](Design& p) { dynamic_cast<BrickPatternPaper&>(p).Width = dynamic_cast<BrickPatternPaper&>(p).Height = 1e-6L; }},
      {17, [](Design& p) { dynamic_cast<EllipsePatternPaper&>(p).Width = dynamic_cast<EllipsePatternPaper&>(p).Height = 1e-6L; }},
      {17, [](Design& p) { dynamic_cast<EllipsePatternPaper&>(p).Width = INFINITY; }},
      {19, [](Design& p) { dynamic_cast<DiamondPatternPaper&>(p).Width = dynamic_cast<DiamondPatternPaper&>(p).Height = 1e-6L; }},
      {34, [](Design& p) { p.AreaWidth = p.AreaHeight = 1e6L; }},
      {36, [](Design& p) { p.AreaWidth = p.AreaHeight = 1e6L; }},
      {37, [](Design& p) { p.AreaWidth = p.AreaHeight = 1e-6L; }},
  };
  for (const auto& k : cases) {
    auto d = CreateDesign(k.kind);
    d->AreaWidth = 19.93L, d->AreaHeight = 28.7L;
    k.set(*d);
    EXPECT_LE(DrawOn(*d, 19930, -28700, dmPreview).size(), size_t(kMaxShapes)) << k.kind;
  }
}
