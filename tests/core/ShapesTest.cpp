// Shapes, the target, the dial and the Smith chart: their streams and the
// positions on their recorded drawings, computed here from the geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "../common/Designs.h"
#include "Fixtures.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/miscellaneous/BlankPaper.h"
#include "designs/miscellaneous/DialPaper.h"
#include "designs/shapes/EllipseShapePaper.h"
#include "designs/shapes/PolygonShapePaper.h"
#include "designs/statistics/SmithChartPaper.h"
#include "designs/shapes/SpiralPaper.h"
#include "designs/shapes/StarPaper.h"
#include "designs/miscellaneous/TargetPaper.h"
#include "kinds/KindTable.h"

namespace {
constexpr double kPiD = std::numbers::pi;  // in doubles, as the expected points are worked out
// Length of what DesignBytes gives ahead of a class's own fields. The stream test splits at this
// offset, so a change in the shared part of the stream has to be matched here.
constexpr size_t kBaseBytes = 205;
// The three line kinds differ in both colour and width, so a recorded pen colour is enough to tell
// which of them drew a line.
const LineSet kPens{"t", 0x0000FF, 30, 0x00FF00, 20, 0xFF0000, 10};
constexpr Color kMajor = 0x0000FF, kMedium = 0x00FF00, kMinor = 0xFF0000, kWhite = 0xFFFFFF;

// One written text together with the font and the alignment that were in force when it was
// recorded.
struct TextSeen {
  Point at;
  std::string text;
  Font font;
  int32_t align;
};

// What one drawing left behind: the raw records and the parts of them the tests look at. The three
// ellipse vectors run in parallel, entry k of each belonging to the same ellipse, while lastBrush
// is the one in force when the drawing ended.
struct Drawing {
  Metafile mf;
  std::vector<SeenLine> lines;
  std::vector<TextSeen> texts;
  std::vector<MetafileRecord> curves;  // poly-Béziers
  std::vector<MetafileRecord> ellipses;
  std::vector<Pen> ellipsePens;
  std::vector<Brush> ellipseBrushes;
  Brush lastBrush;
};

// Draws d on an area of w x h cm at 1000 canvas units per cm, the area's
// top-left corner at the canvas origin.
Drawing DrawOn(Design& d, Extended w, Extended h) {
  d.AreaLeft = 0, d.AreaTop = 0, d.AreaRight = w, d.AreaBottom = h;
  d.UpdateAreaSize();
  Drawing out;
  FixedTextMeasurer m;
  RecordingCanvas c(out.mf, m);
  // The height is passed negative because canvas y grows upwards and the page hangs below the
  // origin. An area of 10 x 10 cm spans 0 to 10000 across and 0 to -10000 down, with its centre at
  // (5000, -5000). One unit is 0.01 mm.
  d.Draw(c, Nearest(1000 * w), -Nearest(1000 * h), kPens, dmOutput);
  out.lines = LinesOf(out.mf);
  Font font;
  Pen pen;
  int32_t align = 0;
  // Replays the records in order. Records that set a font, pen, brush or alignment only update the
  // current state, and those that draw take a copy of it, so each text or ellipse is paired with
  // the last settings made before it.
  for (const MetafileRecord& r : out.mf.Records) {
    if (r.op == RecordOp::SetTextAlign) align = r.args[0];
    if (r.op == RecordOp::SetFont) font = {r.text, r.args[0], uint8_t(r.args[1]), Color(r.args[2]), r.args[3]};
    if (r.op == RecordOp::SetPen) pen = {Color(r.args[0]), r.args[1], PenStyle(r.args[2])};
    if (r.op == RecordOp::SetBrush) out.lastBrush = {Color(r.args[0]), BrushStyle(r.args[1])};
    if (r.op == RecordOp::TextOut) out.texts.push_back({{r.args[0], r.args[1]}, r.text, font, align});
    if (r.op == RecordOp::PolyBezier) out.curves.push_back(r);
    if (r.op == RecordOp::Ellipse) {
      out.ellipses.push_back(r);
      out.ellipsePens.push_back(pen);
      out.ellipseBrushes.push_back(out.lastBrush);
    }
  }
  return out;
}

double Dist(Point a, double x, double y) { return std::hypot(a.x - x, a.y - y); }
// lrint rounds to the nearest integer, whereas a plain cast would cut towards zero and put
// expected points up to one unit off.
int32_t Round(double v) { return int32_t(std::lrint(v)); }

// Returns the points of the first polyline only. Without one it returns an empty vector, which
// then fails the callers' comparisons of size or points.
std::vector<Point> Polyline(const Metafile& mf) {
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::Polyline) return r.points;
  return {};
}

// Little-endian bytes written by hand.
struct StreamBytes {
  std::vector<uint8_t> b;
  StreamBytes& I32(int32_t v) {
    // Lowest byte first. The value goes through uint32_t so that the shift is well defined for
    // negatives too: 700 (0x2BC) gives BC 02 00 00 and -1 gives four bytes of FF.
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    // Each writer returns the object itself, so a whole layout can be written as one chain in
    // stream order.
    return *this;
  }
  StreamBytes& U8(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  StreamBytes& Raw(std::initializer_list<uint8_t> v) {
    b.insert(b.end(), v);
    return *this;
  }
};

}  // namespace

class ShapesTest : public CoreTest {};

TEST_F(ShapesTest, StreamsLayTheirFieldsOutByteForByte) {
  // Ten bytes for each extended value, lowest first: eight of mantissa, then two of sign and
  // exponent. They go in where the dial writes FontHeight and DeadAngle, which its case below
  // leaves at their defaults.
  const std::vector<uint8_t> ext600{0, 0, 0, 0, 0, 0, 0, 0x96, 0x08, 0x40};
  const std::vector<uint8_t> extHalfPi{0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0xFF, 0x3F};
  StreamBytes target;
  // The listed target fields: ZoneCount, FilledCount, Expo, FillStyle as a single byte, then
  // FontSize. The eleven scores follow as 32-bit integers, -1 included, and the ShowScores byte
  // comes last.
  target.I32(6).I32(1).I32(0).U8(5).I32(700);
  for (int32_t s : {0, 25, 15, -1, 5, 0, 100, 70, 80, 90, 1}) target.I32(s);
  target.U8(0);
  StreamBytes dial;
  dial.I32(1).I32(36).I32(2).U8(0).I32(2).U8(0);
  dial.b.insert(dial.b.end(), ext600.begin(), ext600.end());
  // FontColor and FontStyle, then the font name as a 32-bit length followed by its characters
  // without a terminator, then TickSize.
  dial.I32(0x0000FF).U8(3).I32(5).Raw({'A', 'r', 'i', 'a', 'l'}).I32(7);
  dial.b.insert(dial.b.end(), extHalfPi.begin(), extHalfPi.end());
  dial.U8(1);

  // The ratio is the one a new design starts with. The setter and the bytes in own describe the
  // same state twice, so they must be changed together, and each static_cast must name the class
  // that its kind creates, since nothing checks it at run time.
  const struct {
    int kind;
    const char* name;
    Extended ratio;
    std::function<void(Design&)> set;
    std::vector<uint8_t> own;
  } cases[] = {
      {21, "Ellipse", 0, [](Design& p) { static_cast<EllipseShapePaper&>(p).SectorCount = 7; }, StreamBytes{}.I32(7).b},
      {31, "Archimedes's spiral", 0,
       [](Design& p) {
         auto& s = static_cast<SpiralPaper&>(p);
         s.TurnCount = 3, s.EndSide = 2, s.SectorCount = 12, s.Clockwise = false;
       },
       StreamBytes{}.I32(3).I32(2).I32(12).U8(0).b},
      {32, "Polygon", 1,
       [](Design& p) {
         auto& s = static_cast<PolygonShapePaper&>(p);
         s.SideCount = 5, s.ShowRadii = false;
       },
       StreamBytes{}.I32(5).U8(0).U8(1).b},
      {35, "Star paper", 1,
       [](Design& p) {
         auto& s = static_cast<StarPaper&>(p);
         s.PointCount = 6, s.HeartSize = 0, s.DoubleSize = 25, s.SingleStar = true;
       },
       StreamBytes{}.I32(6).I32(0).I32(25).U8(1).b},
      {41, "Target for shooting", 1,
       [](Design& p) {
         auto& s = static_cast<TargetPaper&>(p);
         s.ZoneCount = 6, s.FilledCount = 1, s.Expo = 0, s.FillStyle = 5, s.FontSize = 700;
         s.Scores = {0, 25, 15, -1, 5, 0, 100, 70, 80, 90, 1};
         s.ShowScores = false;
       },
       target.b},
      {40, "Dial", 1,
       [](Design& p) {
         auto& s = static_cast<DialPaper&>(p);
         s.OriginSide = 1, s.MainCount = 36, s.SecondaryCount = 2, s.Clockwise = false, s.LabelEvery = 2;
         s.ShowCenter = false, s.FontColor = 0x0000FF, s.FontStyle = 3, s.TickSize = 7, s.HideOutline = true;
       },
       dial.b},
      {39, "Smith chart", 1, [](Design&) {}, {}},
  };
  for (const auto& c : cases) {
    auto d = CreateDesign(c.kind);
    ASSERT_TRUE(d) << c.kind;
    // The name and ratio are checked before the setter runs, so they are those of a freshly
    // created design.
    EXPECT_EQ(d->DesignName, c.name);
    EXPECT_EQ(d->Ratio, c.ratio) << c.kind;
    c.set(*d);
    EXPECT_TRUE(d->ValuesInRange()) << c.kind;
    const std::vector<uint8_t> bytes = DesignBytes(*d);
    // Fatal on a mismatch, because the next lines step kBaseBytes into the vector and would run
    // past the end of a shorter one.
    ASSERT_EQ(bytes.size(), kBaseBytes + c.own.size()) << c.kind;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + kBaseBytes, bytes.end()), c.own) << c.kind;
    // The hand-made bytes read back into the same fields.
    std::vector<uint8_t> made(bytes.begin(), bytes.begin() + kBaseBytes);
    // The shared part is taken from the design itself and only the class's own part is hand-made.
    // Reading must use up the whole stream, and writing the result again must give the same bytes,
    // which would show a field stored in the wrong member or skipped.
    made.insert(made.end(), c.own.begin(), c.own.end());
    StreamReader r(made);
    auto back = CreateDesignFromStream(c.kind, r);
    EXPECT_EQ(r.Left(), 0u) << c.kind;
    EXPECT_EQ(DesignBytes(*back), bytes) << c.kind;
  }
}

TEST_F(ShapesTest, ValuesOutsideTheEditorsRangesAreTold) {
  // Each setter spoils one value of a fresh design. Some limits depend on others: 6 filled circles
  // are too many because a new target has 5 zones. A dead angle of 5 radians is over the limit of
  // 3 pi / 2, about 4.71.
  const struct {
    int kind;
    std::function<void(Design&)> set;
  } cases[] = {
      {21, [](Design& p) { static_cast<EllipseShapePaper&>(p).SectorCount = 501; }},
      {31, [](Design& p) { static_cast<SpiralPaper&>(p).TurnCount = 0; }},
      {31, [](Design& p) { static_cast<SpiralPaper&>(p).EndSide = 4; }},
      {32, [](Design& p) { static_cast<PolygonShapePaper&>(p).SideCount = 31; }},
      {35, [](Design& p) { static_cast<StarPaper&>(p).HeartSize = 21; }},
      {35, [](Design& p) { static_cast<StarPaper&>(p).DoubleSize = 4; }},
      {41, [](Design& p) { static_cast<TargetPaper&>(p).FilledCount = 6; }},
      {41, [](Design& p) { static_cast<TargetPaper&>(p).FillStyle = 1; }},
      {41, [](Design& p) { static_cast<TargetPaper&>(p).Scores[4] = 101; }},
      {41, [](Design& p) { static_cast<TargetPaper&>(p).FontSize = INT32_MAX; }},
      {40, [](Design& p) { static_cast<DialPaper&>(p).MainCount = -1; }},
      {40, [](Design& p) { static_cast<DialPaper&>(p).DeadAngle = 5; }},
      {40, [](Design& p) { static_cast<DialPaper&>(p).FontHeight = std::nanl(""); }},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto d = CreateDesign(cases[i].kind);
    cases[i].set(*d);
    EXPECT_FALSE(d->ValuesInRange()) << "case " << i;
    // It still draws, with fonts no taller than the editors can make them.
    for (const TextSeen& t : DrawOn(*d, 10, 10).texts) EXPECT_LE(std::abs(t.font.height), 100000) << "case " << i;
  }
}

TEST_F(ShapesTest, FieldsListedUnderTheirStoredNamesInStreamOrder) {
  // FieldList gives a tuple of field descriptors. Unpacking it collects their names in tuple
  // order, so the comparisons below check the order as well as the spelling. A stored name may
  // differ from its member: FontColor is stored as FontColour.
  const auto names = [](const auto& list) {
    return std::apply([](const auto&... f) { return std::vector<std::string>{f.Name...}; }, list);
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(EllipseShapePaper::FieldList()), (Names{"SectorCount"}));
  EXPECT_EQ(names(SpiralPaper::FieldList()), (Names{"TurnCount", "EndSide", "SectorCount", "Clockwise"}));
  EXPECT_EQ(names(PolygonShapePaper::FieldList()), (Names{"SideCount", "ShowRadii", "ShowCircle"}));
  // The scores array and the flag after it are read by hand, after the list.
  EXPECT_EQ(names(TargetPaper::FieldList()), (Names{"ZoneCount", "FilledCount", "Expo", "FillStyle", "FontSize"}));
  // The font name and the fields after it are read by hand, after the list.
  EXPECT_EQ(names(DialPaper::FieldList()),
            (Names{"OriginSide", "MainCount", "SecondaryCount", "Clockwise", "LabelEvery", "ShowCenter", "FontHeight",
                   "FontColour", "FontStyle"}));
  EXPECT_TRUE(names(BlankPaper::FieldList()).empty());
}

TEST_F(ShapesTest, RangesEndWhereTheEditorsStop) {
  // Mostly pairs that stand on either side of a limit, such as 100 and 101 turns or a score font
  // of 200 and 199. All other values stay at their defaults, so the outcome hangs on what the
  // setter changes.
  const struct {
    const char* what;
    int kind;
    std::function<void(Design&)> set;
    bool ok;
  } cases[] = {
      {"no sectors", 21, [](Design& p) { static_cast<EllipseShapePaper&>(p).SectorCount = 0; }, true},
      {"500 sectors", 21, [](Design& p) { static_cast<EllipseShapePaper&>(p).SectorCount = 500; }, true},
      {"negative sectors", 21, [](Design& p) { static_cast<EllipseShapePaper&>(p).SectorCount = -1; }, false},
      {"100 turns", 31, [](Design& p) { static_cast<SpiralPaper&>(p).TurnCount = 100; }, true},
      {"101 turns", 31, [](Design& p) { static_cast<SpiralPaper&>(p).TurnCount = 101; }, false},
      {"spiral 501 sectors", 31, [](Design& p) { static_cast<SpiralPaper&>(p).SectorCount = 501; }, false},
      {"spiral end on top", 31, [](Design& p) { static_cast<SpiralPaper&>(p).EndSide = 3; }, true},
      {"triangle", 32, [](Design& p) { static_cast<PolygonShapePaper&>(p).SideCount = 3; }, true},
      {"two sides", 32, [](Design& p) { static_cast<PolygonShapePaper&>(p).SideCount = 2; }, false},
      {"every circle filled", 41,
       [](Design& p) {
         // Both counts are set, since 10 filled circles would be refused with the 5 zones a new
         // target has.
         auto& t = static_cast<TargetPaper&>(p);
         t.ZoneCount = 10, t.FilledCount = 10;
       },
       true},
      {"more filled than circles", 41,
       [](Design& p) {
         // FilledCount is limited by the current ZoneCount and not by a fixed number: 4 is one too
         // many for 3 zones.
         auto& t = static_cast<TargetPaper&>(p);
         t.ZoneCount = 3, t.FilledCount = 4;
       },
       false},
      {"eleven circles", 41, [](Design& p) { static_cast<TargetPaper&>(p).ZoneCount = 11; }, false},
      {"exponent 11", 41, [](Design& p) { static_cast<TargetPaper&>(p).Expo = 11; }, false},
      {"score font 2 mm", 41, [](Design& p) { static_cast<TargetPaper&>(p).FontSize = 200; }, true},
      {"score font under 2 mm", 41, [](Design& p) { static_cast<TargetPaper&>(p).FontSize = 199; }, false},
      {"no score", 41, [](Design& p) { static_cast<TargetPaper&>(p).Scores[10] = -1; }, true},
      {"hatched", 41, [](Design& p) { static_cast<TargetPaper&>(p).FillStyle = 5; }, true},
      {"gap on the right", 40, [](Design& p) { static_cast<DialPaper&>(p).OriginSide = 0; }, true},
      {"gap on a fifth side", 40, [](Design& p) { static_cast<DialPaper&>(p).OriginSide = 4; }, false},
      {"12 secondaries", 40, [](Design& p) { static_cast<DialPaper&>(p).SecondaryCount = 12; }, true},
      {"no secondaries", 40, [](Design& p) { static_cast<DialPaper&>(p).SecondaryCount = 0; }, false},
      {"label choice beyond the last", 40, [](Design& p) { static_cast<DialPaper&>(p).LabelEvery = 7; }, true},
      {"negative label choice", 40, [](Design& p) { static_cast<DialPaper&>(p).LabelEvery = -1; }, false},
      {"font 1 m high", 40, [](Design& p) { static_cast<DialPaper&>(p).FontHeight = 100000; }, true},
      {"font over 1 m", 40, [](Design& p) { static_cast<DialPaper&>(p).FontHeight = 100001; }, false},
      {"font of no height", 40, [](Design& p) { static_cast<DialPaper&>(p).FontHeight = 0; }, false},
      {"every font style", 40, [](Design& p) { static_cast<DialPaper&>(p).FontStyle = 15; }, true},
      {"unknown font style", 40, [](Design& p) { static_cast<DialPaper&>(p).FontStyle = 16; }, false},
      {"any colour", 40, [](Design& p) { static_cast<DialPaper&>(p).FontColor = 0xFFFFFFFF; }, true},
      {"ticks 10 mm", 40, [](Design& p) { static_cast<DialPaper&>(p).TickSize = 10; }, true},
      {"ticks 11 mm", 40, [](Design& p) { static_cast<DialPaper&>(p).TickSize = 11; }, false},
      {"gap of 270 degrees", 40,
       [](Design& p) { static_cast<DialPaper&>(p).DeadAngle = 3 * std::numbers::pi_v<Extended> / 2; }, true},
      {"negative gap", 40, [](Design& p) { static_cast<DialPaper&>(p).DeadAngle = -0.01L; }, false},
  };
  for (const auto& c : cases) {
    auto d = CreateDesign(c.kind);
    c.set(*d);
    EXPECT_EQ(d->ValuesInRange(), c.ok) << c.what;
  }
}

TEST_F(ShapesTest, CopiesTakeTheListedAndTheHandReadFields) {
  // The target and the dial have fields outside their field lists, namely the scores, the font
  // name and those after them. Their setters change some of these too, so a copy that follows the
  // list alone would be noticed.
  const struct {
    int kind;
    std::function<void(Design&)> set;
  } cases[] = {
      {41,
       [](Design& p) {
         auto& t = static_cast<TargetPaper&>(p);
         t.ZoneCount = 7, t.FilledCount = 3, t.Expo = 9, t.FillStyle = 5, t.FontSize = 800;
         t.Scores = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1};
         t.ShowScores = false;
       }},
      {40,
       [](Design& p) {
         auto& s = static_cast<DialPaper&>(p);
         s.OriginSide = 2, s.MainCount = 12, s.SecondaryCount = 4, s.Clockwise = false, s.LabelEvery = 1;
         s.ShowCenter = false, s.FontHeight = 450, s.FontColor = 0x123456, s.FontStyle = 9, s.FontName = "Serif";
         s.TickSize = 2, s.DeadAngle = 1, s.HideOutline = true;
       }},
      {32,
       [](Design& p) {
         auto& s = static_cast<PolygonShapePaper&>(p);
         s.SideCount = 12, s.ShowRadii = false, s.ShowCircle = false;
       }},
      {31,
       [](Design& p) {
         auto& s = static_cast<SpiralPaper&>(p);
         s.TurnCount = 4, s.EndSide = 1, s.SectorCount = 5, s.Clockwise = false;
       }},
  };
  for (const auto& c : cases) {
    auto a = CreateDesign(c.kind), b = CreateDesign(c.kind);
    c.set(*a);
    // Makes sure the setter really moved the design away from its defaults. Otherwise an Assign
    // that copies nothing would pass the check below.
    ASSERT_NE(DesignBytes(*a), DesignBytes(*b)) << c.kind;
    b->Assign(*a);
    EXPECT_EQ(DesignBytes(*b), DesignBytes(*a)) << c.kind;
  }
}

TEST_F(ShapesTest, EllipseRadiiAndCurve) {
  auto d = CreateDesign(21);
  auto& e = static_cast<EllipseShapePaper&>(*d);
  // On 16 x 10 cm the centre is (8000, -5000) and the half axes are 8000 and 5000. With 4 sectors
  // the radii go right, bottom, left, top, so clockwise. The angle is the ellipse's parameter, not
  // the angle seen on the page: for 7 sectors the second radius ends at (8000 + 4988, -5000 -
  // 3909), which appears at about 38 degrees and not 51.4.
  const struct {
    int32_t sectors;
    std::vector<Point> ends;  // first radii
  } cases[] = {
      {0, {}},
      {4, {{16000, -5000}, {8000, -10000}, {0, -5000}, {8000, 0}}},
      {7, {{16000, -5000}, {8000 + Round(8000 * std::cos(2 * kPiD / 7)), -5000 - Round(5000 * std::sin(2 * kPiD / 7))}}},
  };
  for (const auto& c : cases) {
    e.SectorCount = c.sectors;
    const Drawing dr = DrawOn(e, 16, 10);
    ASSERT_EQ(dr.lines.size(), size_t(c.sectors));
    for (size_t k = 0; k < c.ends.size(); ++k) {
      EXPECT_EQ(dr.lines[k].a, (Point{8000, -5000}));
      EXPECT_EQ(dr.lines[k].b, c.ends[k]) << c.sectors << " radius " << k;
      EXPECT_EQ(dr.lines[k].pen.color, kMedium);
    }
    ASSERT_EQ(dr.curves.size(), 1u);
    const std::vector<Point>& p = dr.curves[0].points;
    // 32 Bézier pieces share their end points, giving 3 x 32 + 1 points, with every third one on
    // the curve. Point 24 ends the eighth piece, a quarter of the way round. It lies at the top,
    // so the curve runs counter-clockwise while the radii go clockwise.
    ASSERT_EQ(p.size(), 97u);
    EXPECT_EQ(p[0], (Point{16000, -5000}));
    EXPECT_EQ(p[24], (Point{8000, 0}));
    EXPECT_EQ(p[48], (Point{0, -5000}));
  }
}

TEST_F(ShapesTest, SpiralEndsOnTheChosenSideAndItsRadiiOnTheOuterTurn) {
  auto d = CreateDesign(31);
  auto& s = static_cast<SpiralPaper&>(*d);
  // Sides are numbered clockwise from the right: 0 right, 1 bottom, 2 left, 3 top. The end is
  // where that side of the 16 x 10 cm area meets the axis through the centre.
  const struct {
    int32_t turns, side;
    bool clockwise;
    Point end;
  } cases[] = {
      {1, 3, true, {8000, 0}},       {1, 0, true, {16000, -5000}}, {2, 1, false, {8000, -10000}},
      {2, 2, true, {0, -5000}},      {3, 3, false, {8000, 0}},
  };
  for (const auto& c : cases) {
    s.TurnCount = c.turns, s.EndSide = c.side, s.Clockwise = c.clockwise, s.SectorCount = 4;
    const Drawing dr = DrawOn(s, 16, 10);
    ASSERT_EQ(dr.curves.size(), 1u);
    const std::vector<Point>& p = dr.curves[0].points;
    // 24 pieces to a turn plus the starting point. A Bézier chain through n points has 3n - 2
    // points in all, so one turn gives n = 25 and 73 points, and point i of the spiral sits at
    // index 3i.
    const size_t n = size_t(24 * c.turns + 1);
    ASSERT_EQ(p.size(), 3 * n - 2) << c.turns;
    EXPECT_EQ(p.front(), (Point{8000, -5000}));
    EXPECT_EQ(p.back(), c.end) << c.turns << " side " << c.side;
    // Each whole turn further out by the same step, on the ray to the end.
    for (int j = 0; j <= c.turns; ++j) {
      const double f = double(j) / c.turns;
      // A whole turn is 24 pieces, or 72 indices. With 3 turns, index 72 must lie a third of the
      // way from the centre to the end, and index 144 two thirds.
      const Point q = p[size_t(3 * 24 * j)];
      EXPECT_LE(Dist(q, 8000 + f * (c.end.x - 8000), -5000 + f * (c.end.y + 5000)), 1.0) << c.turns << " turn " << j;
    }
    // The first quarter turn outwards: clockwise on the page goes from the
    // end side's direction towards the next side clockwise.
    const double a0 = c.side * kPiD / 2, a1 = a0 + (c.clockwise ? 1 : -1) * kPiD / 2;
    const Point q = p[3 * 6];
    const double qx = q.x - 8000, qy = -(q.y + 5000);  // y down as on the page
    // The dot product with the expected direction is positive when the point lies on that side of
    // the centre. Only the sense of winding is tested here, not the distance.
    EXPECT_GT(qx * std::cos(a1) + qy * std::sin(a1), 0) << c.turns << " side " << c.side;
    // Radius k ends on the outer turn at (turns - k/4) / turns: spiral point (n - 1) (1 - k / (4 turns)).
    ASSERT_EQ(dr.lines.size(), 4u);
    for (int k = 0; k < 4; ++k) {
      // Six pieces are a quarter turn, so the radii step backwards along the spiral from its end.
      // For one turn they meet spiral points 24, 18, 12 and 6.
      const size_t i = (n - 1) - size_t(6 * k);
      EXPECT_LE(Dist(dr.lines[size_t(k)].b, p[3 * i].x, p[3 * i].y), 1.5) << "radius " << k;
    }
  }
  s.SectorCount = 0;
  EXPECT_TRUE(DrawOn(s, 16, 10).lines.empty());
}

TEST_F(ShapesTest, PolygonVerticesRadiiAndCircle) {
  auto d = CreateDesign(32);
  auto& g = static_cast<PolygonShapePaper&>(*d);
  // The vertices start at the top and go clockwise, and the first is repeated at the end to close
  // the outline. Hence 4 sides give 5 points.
  g.SideCount = 4;
  EXPECT_EQ(Polyline(DrawOn(g, 10, 10).mf),
            (std::vector<Point>{{5000, 0}, {10000, -5000}, {5000, -10000}, {0, -5000}, {5000, 0}}));
  g.SideCount = 3;
  const std::vector<Point> tri = Polyline(DrawOn(g, 10, 10).mf);
  ASSERT_EQ(tri.size(), 4u);
  EXPECT_EQ(tri[0], (Point{5000, 0}));
  EXPECT_EQ(tri[1], (Point{5000 + Round(5000 * std::cos(kPiD / 6)), -7500}));  // clockwise: right first
  for (int i = 0; i < 3; ++i) {
    // The side of a triangle inscribed in a circle of radius 5000 is 5000 times the root of 3,
    // about 8660. The vertices are rounded to whole units, so a leeway of 2 is needed.
    const double side = std::hypot(tri[size_t(i + 1)].x - tri[size_t(i)].x, tri[size_t(i + 1)].y - tri[size_t(i)].y);
    EXPECT_NEAR(side, 5000 * std::sqrt(3.0), 2) << i;
  }
  const struct {
    bool radii, circle;
  } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  g.SideCount = 7;
  for (const auto& c : cases) {
    // The two switches are tried in all four combinations. The radii and the circle must come and
    // go independently, while the 7-sided outline stays at 8 points.
    g.ShowRadii = c.radii, g.ShowCircle = c.circle;
    const Drawing dr = DrawOn(g, 10, 10);
    EXPECT_EQ(dr.lines.size(), c.radii ? 7u : 0u);
    for (const SeenLine& l : dr.lines) EXPECT_EQ(l.pen.color, kMedium);
    ASSERT_EQ(dr.curves.size(), c.circle ? 1u : 0u);
    if (c.circle) {
      EXPECT_EQ(dr.curves[0].points[0], (Point{10000, -5000}));
    }
    ASSERT_EQ(Polyline(dr.mf).size(), 8u);
  }
}

TEST_F(ShapesTest, StarPointsAndNotches) {
  auto d = CreateDesign(35);
  auto& s = static_cast<StarPaper&>(*d);
  const double out = 5000;
  // The expected divisors of the notch radius fit 1.3 + heart² / 25: 0 gives 1.3, 10 gives 5.3 and
  // 20 gives 17.3. In a double star the points between the main ones rise from the notch by dbl /
  // 25 of the way out: with 15 from 943.4 to 3377.4, with 25 right up to 5000.
  const struct {
    bool single;
    int32_t points, heart, dbl;
    std::vector<double> radii;  // repeating pattern from the top point
  } cases[] = {
      {true, 4, 10, 15, {out, out / 5.3}},
      {true, 5, 0, 15, {out, out / 1.3}},
      {false, 4, 10, 15, {out, out / 5.3, (out - out / 5.3) * 15 / 25 + out / 5.3, out / 5.3}},
      {false, 6, 20, 25, {out, out / 17.3, out, out / 17.3}},
  };
  for (const auto& c : cases) {
    s.SingleStar = c.single, s.PointCount = c.points, s.HeartSize = c.heart, s.DoubleSize = c.dbl;
    const std::vector<Point> p = Polyline(DrawOn(s, 10, 10).mf);
    // A single star has one point and one notch per count. A double star adds a smaller point and
    // a second notch, so 4 points make 16 corners. The outline is closed by one more entry.
    const size_t n = size_t(c.points) * (c.single ? 2 : 4);
    ASSERT_EQ(p.size(), n + 1);
    EXPECT_EQ(p.front(), (Point{5000, 0}));
    EXPECT_EQ(p.back(), p.front());
    for (size_t i = 0; i < n; ++i) {
      EXPECT_NEAR(Dist(p[i], 5000, -5000), c.radii[i % c.radii.size()], 1.0) << c.points << " point " << i;
      const double angle = std::atan2(-(p[i].y + 5000), p[i].x - 5000);  // page angle, y down
      // The corners stand at equal angles, starting at the top (-90 degrees with y down) and going
      // clockwise.
      const double want = -kPiD / 2 + 2 * kPiD * double(i) / double(n);
      // remainder brings the difference into -pi to pi, so angles that atan2 reports on the other
      // side of its jump still compare as equal.
      EXPECT_NEAR(std::remainder(angle - want, 2 * kPiD), 0, 0.001) << c.points << " point " << i;
    }
  }
}

TEST_F(ShapesTest, TargetRingsFillsAndScores) {
  // White is expected only on solid fills: with the 2 inner zones filled, 40 and 50 turn white,
  // while the hatched style 5 leaves all scores in the line colour.
  const struct {
    int32_t filled, expo;
    uint8_t style;
    std::vector<std::string> white;  // scores written in white
  } cases[] = {
      {2, 3, 0, {"40", "50"}},
      {0, 3, 0, {}},
      {5, 0, 0, {"10", "20", "30", "40", "50"}},
      {2, 10, 5, {}},
  };
  for (const auto& c : cases) {
    auto d = CreateDesign(41);
    auto& t = static_cast<TargetPaper&>(*d);
    t.FilledCount = c.filled, t.Expo = c.expo, t.FillStyle = c.style;
    const Drawing dr = DrawOn(t, 10, 10);
    // Radius of the circle round the a inner zones, as a share of the outermost. Expo 0 spaces the
    // circles evenly, and higher values draw the inner ones together: for a = 4 it gives 0.8 with
    // Expo 0 but 0.64 with Expo 10, so 4000 and 3200 units.
    const auto f = [&](int a) { return std::pow(a / 5.0, 1 + c.expo / 10.0); };
    // Outlines from the outside in, then the filled discs.
    ASSERT_EQ(dr.curves.size(), size_t(5 - c.filled));
    for (size_t k = 0; k < dr.curves.size(); ++k)
      EXPECT_EQ(dr.curves[k].points[0], (Point{5000 + int32_t(Round(5000 * f(5 - int(k)))), -5000})) << k;
    ASSERT_EQ(dr.ellipses.size(), size_t(c.filled));
    for (size_t k = 0; k < dr.ellipses.size(); ++k) {
      // The discs go from the largest to the smallest, because each is painted over the one
      // before. In the opposite order the large disc would cover the small ones.
      const int32_t r = int32_t(Round(5000 * f(c.filled - int(k))));
      EXPECT_EQ(dr.ellipses[k].args, (std::vector<int32_t>{5000 - r, -5000 + r, 5000 + r, -5000 - r})) << k;
      EXPECT_EQ(dr.ellipseBrushes[k].color, kMedium);
      EXPECT_EQ(dr.ellipseBrushes[k].style, c.style == 0 ? BrushStyle::bsSolid : BrushStyle::bsBDiagonal);
      // Solid discs share one fill colour, so the white outline is what keeps neighbouring zones
      // apart. Hatched discs are outlined in the line colour instead, and the width stays that of
      // the medium pen in both cases.
      EXPECT_EQ(dr.ellipsePens[k].color, c.style == 0 ? kWhite : kMedium);
      EXPECT_EQ(dr.ellipsePens[k].width, 20);
    }
    // The drawing must finish with a solid white brush in force, whatever fill the discs used.
    EXPECT_EQ(dr.lastBrush, (Brush{kWhite, BrushStyle::bsSolid}));
    // Each ring's score on its middle line above and below the centre; the
    // centre disc's on the centre. A 5 mm character height: tops 3 mm above.
    ASSERT_EQ(dr.texts.size(), 9u);
    for (int i = 0; i < 4; ++i) {
      // Halfway between the ring's outer and inner circle. With Expo 0 the outermost ring has (1 +
      // 0.8) x 5000 / 2 = 4500, so its labels are anchored at y = -5000 + 4500 + 300 = -200 above
      // the centre and -9200 below it.
      const int32_t mid = int32_t(Round((f(5 - i) + f(4 - i)) * 5000 / 2));
      for (int side = 0; side < 2; ++side) {
        const TextSeen& x = dr.texts[size_t(2 * i + side)];
        EXPECT_EQ(x.text, std::to_string(10 * (i + 1)));
        EXPECT_EQ(x.at, (Point{5000, -5000 + (side == 0 ? mid : -mid) + 300}));
      }
    }
    EXPECT_EQ(dr.texts[8].text, "50");
    EXPECT_EQ(dr.texts[8].at, (Point{5000, -4700}));
    for (const TextSeen& x : dr.texts) {
      EXPECT_EQ(x.font.height, -500);
      const bool white = std::count(c.white.begin(), c.white.end(), x.text) > 0;
      EXPECT_EQ(x.font.color, white ? kWhite : kMedium) << x.text << " filled " << c.filled;
    }
  }
  // An empty score removes both labels of its ring; no scores at all.
  auto d = CreateDesign(41);
  auto& t = static_cast<TargetPaper&>(*d);
  // Scores[2] belongs to the second ring from the outside, the one labelled 20 by default.
  t.Scores[2] = -1;
  for (const TextSeen& x : DrawOn(t, 10, 10).texts) EXPECT_NE(x.text, "20");
  t.ShowScores = false;
  EXPECT_TRUE(DrawOn(t, 10, 10).texts.empty());
}

TEST_F(ShapesTest, DialTicksNumbersAndOutline) {
  // Main ticks are 5 mm, secondary 2.5 mm; the cross arms are 1 mm.
  const auto length = [](const SeenLine& l) { return std::hypot(l.b.x - l.a.x, l.b.y - l.a.y); };
  // Canvas y grows upwards, so these angles run counter-clockwise from the right, with 90 at the
  // top and -90 at the bottom.
  const auto pageAngle = [](Point p) {  // degrees, from the centre of a 20 cm area
    return std::atan2(p.y + 10000.0, p.x - 10000.0) * 180 / kPiD;
  };
  // The gap is centred on the bottom and the 50 main steps share the rest. A gap of 90 gives (360
  // - 90) / 50 = 5.4 degrees a step, from 225 (-135) to 219.6 when clockwise, and 51 ticks since
  // both ends count. Without a gap the step is 7.2 and ticks 0 and 50 coincide, so only 50 are
  // drawn, starting at tick 1 and with no label 0. LabelEvery picks from a list of choices: here 3
  // labels each fifth tick, 2 each second and 0 none.
  const struct {
    int dead;  // degrees
    bool clockwise;
    int32_t secondary, labelEvery;
    size_t mains;
    double first, second;  // page angles of the first two main ticks drawn
    std::vector<std::string> texts;
  } cases[] = {
      {90, true, 5, 3, 51, -135, 219.6 - 360, {"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}},
      {0, true, 5, 3, 50, -90 - 7.2, -90 - 14.4, {"5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}},
      {90, false, 5, 2, 51, -45, -39.6, {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24",
                                         "26", "28", "30", "32", "34", "36", "38", "40", "42", "44", "46", "48", "50"}},
      {180, true, 1, 0, 51, 180, 180 - 3.6, {}},
  };
  for (const auto& c : cases) {
    auto d = CreateDesign(40);
    auto& g = static_cast<DialPaper&>(*d);
    g.DeadAngle = c.dead * std::numbers::pi_v<Extended> / 180;
    g.Clockwise = c.clockwise, g.SecondaryCount = c.secondary, g.LabelEvery = c.labelEvery;
    const Drawing dr = DrawOn(g, 20, 20);
    std::vector<SeenLine> mains, secs, cross;
    // The lines are told apart by length alone: about 500 units is a main tick, about 250 a
    // secondary one, and the rest must be the two lines of the centre cross.
    for (const SeenLine& l : dr.lines) (std::abs(length(l) - 500) < 2 ? mains : std::abs(length(l) - 250) < 2 ? secs : cross).push_back(l);
    ASSERT_EQ(mains.size(), c.mains) << c.dead;
    // The count includes the main tick, so 5 secondaries leave 4 short ticks in each of the 50
    // steps, 200 in all, and 1 leaves none.
    EXPECT_EQ(secs.size(), size_t(50 * (c.secondary - 1))) << c.dead;
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_EQ(cross[0].pen.width, 0);
    EXPECT_EQ(cross[0].a, (Point{9900, -10000}));
    EXPECT_EQ(cross[1].b, (Point{10000, -9900}));
    for (const SeenLine& l : mains) {
      EXPECT_NEAR(Dist(l.a, 10000, -10000), 10000, 1);  // on the outline, pointing inwards
      EXPECT_NEAR(Dist(l.b, 10000, -10000), 9500, 1.5);
    }
    EXPECT_NEAR(std::remainder(pageAngle(mains[0].a) - c.first, 360), 0, 0.01) << c.dead;
    EXPECT_NEAR(std::remainder(pageAngle(mains[1].a) - c.second, 360), 0, 0.01) << c.dead;
    std::vector<std::string> texts;
    for (const TextSeen& t : dr.texts) texts.push_back(t.text);
    EXPECT_EQ(texts, c.texts) << c.dead;
    // Each number at the inner end of its tick, its top towards the outline.
    for (size_t k = 0; k < dr.texts.size() && c.labelEvery == 3; ++k) {
      const SeenLine& tick = mains[c.dead == 0 ? 5 * k + 4 : 5 * k];
      EXPECT_EQ(dr.texts[k].at, tick.b);
      const double phi = c.first + double(c.dead == 0 ? 5 * k + 4 : 5 * k) * (c.second - c.first);
      // Escapements are tenths of a degree counter-clockwise. A number at the top of the dial (90
      // degrees) stands upright, so the expected turn is 10 phi - 900: at -135 degrees that is
      // -2250, or 1350 a full turn on.
      const int32_t turn = dr.texts[k].font.escapement + Round(900 - phi * 10);
      // % keeps the sign of its left operand, so adding 3600 and reducing again maps negative
      // turns to 0 up to 3599.
      EXPECT_EQ((turn % 3600 + 3600) % 3600, 0) << k;
      EXPECT_EQ(dr.texts[k].font.height, -600);
    }
    ASSERT_EQ(dr.curves.size(), 1u);
    const std::vector<Point>& o = dr.curves[0].points;
    // The outline runs counter-clockwise from one edge of the gap to the other.
    EXPECT_NEAR(pageAngle(o.front()), std::remainder(-90 + c.dead / 2.0, 360), 0.01) << c.dead;
    EXPECT_NEAR(std::remainder(pageAngle(o.back()) - (-90 - c.dead / 2.0), 360), 0, 0.01) << c.dead;
  }
}

TEST_F(ShapesTest, EllipticDialTicksStandAtEqualTrueAngles) {
  auto d = CreateDesign(40);
  auto& g = static_cast<DialPaper&>(*d);
  // A ratio of 0 lets the dial take the shape of the area, here an ellipse with half axes 15000
  // and 5000 about (15000, -5000).
  g.Ratio = 0;
  g.MainCount = 12;
  g.SecondaryCount = 1;
  const Drawing dr = DrawOn(g, 30, 10);
  // 13 ticks come first, numbers 0 to 12, then the two lines of the cross.
  ASSERT_EQ(dr.lines.size(), 13u + 2u);
  for (int n = 0; n <= 12; ++n) {
    const SeenLine& l = dr.lines[size_t(n)];
    // The 270 degrees left by the default gap make 12 steps of 22.5, clockwise from 225.
    const double want = 225 - n * 22.5;
    const double at = std::atan2(l.a.y + 5000.0, l.a.x - 15000.0) * 180 / kPiD;
    // Direction from the inner end to the outer one: a tick points at the centre and is not
    // perpendicular to the ellipse. It is measured over the short length of a tick, where rounding
    // to whole units weighs more, hence the wider tolerance.
    const double towards = std::atan2(double(l.a.y - l.b.y), double(l.a.x - l.b.x)) * 180 / kPiD;
    EXPECT_NEAR(std::remainder(at - want, 360), 0, 0.02) << n;
    EXPECT_NEAR(std::remainder(towards - want, 360), 0, 0.3) << n;
    // On the ellipse of the area.
    const double u = (l.a.x - 15000.0) / 15000, v = (l.a.y + 5000.0) / 5000;
    EXPECT_NEAR(u * u + v * v, 1, 0.001) << n;
  }
  // The outline's gap spans the dead angle in true angle too.
  ASSERT_EQ(dr.curves.size(), 1u);
  const Point from = dr.curves[0].points.front(), to = dr.curves[0].points.back();
  // The two angles differ clearly on this shape: a point seen at 45 degrees has an ellipse
  // parameter of about 71.6, as the tangent is three times as large. Using the parameter as the
  // angle would fail here.
  EXPECT_NEAR(std::atan2(from.y + 5000.0, from.x - 15000.0) * 180 / kPiD, -45, 0.02);
  EXPECT_NEAR(std::atan2(to.y + 5000.0, to.x - 15000.0) * 180 / kPiD, -135, 0.02);
}

TEST_F(ShapesTest, SmithChartCirclesArcsAndLabelsWhereTheImpedancesAre) {
  auto d = CreateDesign(39);
  const Drawing dr = DrawOn(*d, 20, 20);
  // R is the radius of the chart proper, 8650 units. The rings of the outer scales lie between it
  // and the full 10000.
  const double cx = 10000, cy = -10000, R = 0.865 * 10000;
  // Whether some curve of that pen has all its on-curve points on the circle.
  const auto hasArc = [&](double x, double y, double radius, Color pen) {
    Color current = 0;
    for (const MetafileRecord& r : dr.mf.Records) {
      if (r.op == RecordOp::SetPen) current = Color(r.args[0]);
      if (r.op != RecordOp::PolyBezier || current != pen) continue;
      bool on = true;
      for (size_t i = 0; i < r.points.size() && on; i += 3) on = std::abs(Dist(r.points[i], x, y) - radius) < 1.5;
      if (on) return true;
    }
    return false;
  };
  for (double k : {1.0, 0.967, 0.935, 0.9}) EXPECT_TRUE(hasArc(cx, cy, k * 10000, kMajor)) << k;
  const struct {
    double value;
    Color pen;
  } res[] = {{0, kMajor}, {0.5, kMajor}, {1, kMajor}, {2, kMedium}, {10, kMajor}, {0.3, kMedium}, {0.05, kMinor}},
    reac[] = {{0.2, kMedium}, {1, kMajor}, {5, kMajor}, {0.7, kMedium}, {0.15, kMinor}};
  // A resistance circle touches the right end of the axis and has radius R / (r + 1). For r = 1
  // that is 4325, so it also passes through the centre of the chart; r = 0 is the rim itself.
  for (const auto& r : res) EXPECT_TRUE(hasArc(cx + R - R / (r.value + 1), cy, R / (r.value + 1), r.pen)) << "r " << r.value;
  // A reactance circle is centred straight above or below the right end of the axis at a distance
  // equal to its radius R / x. For x = 1 both are 8650. The two signs give the upper and lower
  // families.
  for (const auto& x : reac)
    for (int sign : {1, -1}) EXPECT_TRUE(hasArc(cx + R, cy + sign * R / x.value, R / x.value, x.pen)) << "x " << x.value;

  // Labels stand where their impedance lies: reflection (z - 1) / (z + 1).
  const auto at = [&](double r, double x) {
    // Impedance 1 maps to the centre, 0 to the left end and very large values to the right end.
    // For 0.5 the reflection is -1/3, so the label is at x = 10000 - 2883 = 7117.
    const std::complex<double> z(r, x), g = (z - 1.0) / (z + 1.0);
    return std::pair{cx + g.real() * R, cy + g.imag() * R};
  };
  // INT32_MIN marks labels whose turn is not checked. The same text occurs at several places, so a
  // label is accepted only if text and position agree.
  const struct {
    const char* text;
    double r, x;
    int32_t turn;  // font escapement, counter-clockwise
  } labels[] = {
      {"0.5", 0.5, 0, 900}, {"50", 50, 0, 900}, {"1", 1, 0, 900},   {"2", 0, 2, INT32_MIN}, {"3", 0, -3, INT32_MIN},
      {"1", 1, 1, INT32_MIN}, {"1", 1, -1, INT32_MIN}, {"0.2", 0.2, 1, INT32_MIN}, {"0.8", 0.8, -1, INT32_MIN},
  };
  for (const auto& l : labels) {
    const auto [x, y] = at(l.r, l.x);
    bool found = false;
    for (const TextSeen& t : dr.texts)
      found |= t.text == l.text && Dist(t.at, x, y) <= 1.5 && (l.turn == INT32_MIN || t.font.escapement == l.turn);
    EXPECT_TRUE(found) << l.text << " at " << l.r << ", " << l.x;
  }
  const auto count = [&](const std::string& s) {
    return std::count_if(dr.texts.begin(), dr.texts.end(), [&](const TextSeen& t) { return t.text == s; });
  };
  for (const char* none : {"6", "7", "8", "9"}) EXPECT_EQ(count(none), 0) << none;
  // The wavelength scales run in opposite directions and meet at the two ends of the axis, so both
  // 0.00 and 0.25 are written twice. The degree scale has a single label where +180 and -180
  // coincide.
  EXPECT_EQ(count("0.00"), 2);
  EXPECT_EQ(count("0.25"), 2);
  EXPECT_EQ(count("\u00b1180"), 1);
  EXPECT_EQ(count("-170"), 1);
  EXPECT_EQ(count("170"), 1);
  // The rotated texts leave the font as they found it.
  const MetafileRecord* last = nullptr;
  for (const MetafileRecord& r : dr.mf.Records)
    if (r.op == RecordOp::SetFont) last = &r;
  // Guards the access below, which needs at least one font record. args[3] is the escapement.
  ASSERT_TRUE(last);
  EXPECT_EQ(last->args[3], 0);
}

// The two scales round the chart: each label at its tick's end, turned to read
// along the circle, in the chart's 0.9 % character height.
TEST_F(ShapesTest, SmithScaleLabelsStandAtTheirTicksTurnedAlongTheCircle) {
  auto d = CreateDesign(39);
  const Drawing dr = DrawOn(*d, 20, 20);
  // On the circle of radius k x 10 cm about the centre, at page angle -a (clockwise).
  const auto on = [](double k, double a) {
    return Point{10000 + Round(k * 10000 * std::cos(a)), -10000 - Round(k * 10000 * std::sin(a))};
  };
  // Half a wavelength is a full turn, so 0.10 lies 0.4 pi clockwise of the left end, and the
  // opposite scale reads 0.50 - 0.10 = 0.40 there. The escapement is ten times the page angle less
  // 900: at 1.4 pi the page angle is 108, giving 180. It is not reduced to one turn, so the degree
  // scale runs on to -3600 and -4400. Outer labels stand on their point and the inner ones hang
  // from it.
  const struct {
    const char* text;
    Point at;
    int32_t escapement, align;
  } cases[] = {
      {"0.00", on(0.977, kPiD), 900, taBottom | taCenter},  // wavelengths from the left end of the axis
      {"0.00", on(0.957, kPiD), 900, taTop | taCenter},
      {"0.10", on(0.977, 1.4 * kPiD), 180, taBottom | taCenter},
      {"0.40", on(0.957, 1.4 * kPiD), 180, taTop | taCenter},
      {"0.25", on(0.977, 2 * kPiD), -900, taBottom | taCenter},
      {"0", on(0.91, 0), -900, taBottom | taCenter},  // degrees from the right end
      {"-90", on(0.91, kPiD / 2), -1800, taBottom | taCenter},
      {"\u00b1180", on(0.91, kPiD), -2700, taBottom | taCenter},
      {"90", on(0.91, 1.5 * kPiD), -3600, taBottom | taCenter},
      {"10", on(0.91, 35 * kPiD / 18), -4400, taBottom | taCenter},
  };
  for (const auto& c : cases) {
    const auto it = std::find_if(dr.texts.begin(), dr.texts.end(), [&](const TextSeen& t) {
      return t.text == c.text && t.at == c.at;
    });
    // Fatal, because the checks after it dereference the iterator.
    ASSERT_NE(it, dr.texts.end()) << c.text << " at " << c.at.x << ", " << c.at.y;
    EXPECT_EQ(it->font.escapement, c.escapement) << c.text;
    EXPECT_EQ(it->align, c.align) << c.text;
    // 0.9 % of the 20000 units across is 180. A negative height means the character height,
    // without the internal leading.
    EXPECT_EQ(it->font.height, -180) << c.text;
    EXPECT_EQ(it->font.name, "Arial");
  }
}

// Each line of the chart runs over its stated range: a resistance circle from
// the real axis up to its reactance limit, a reactance arc from the outer
// circle in to its resistance limit, both halves; its ends where those
// impedances lie on the chart.
TEST_F(ShapesTest, SmithLinesEndWhereTheirRangesEnd) {
  auto d = CreateDesign(39);
  const Drawing dr = DrawOn(*d, 20, 20);
  const double cx = 10000, cy = -10000, R = 0.865 * 10000;
  const auto at = [&](std::complex<double> z) {
    const std::complex<double> g = (z - 1.0) / (z + 1.0);
    return std::pair{cx + g.real() * R, cy + g.imag() * R};
  };
  // The same leeway of 1.5 units as for the circles, enough for ends rounded to whole units.
  const auto near = [](Point p, std::pair<double, double> q) { return Dist(p, q.first, q.second) <= 1.5; };
  // Whether a curve of that pen joins the two impedances, in either direction.
  const auto joins = [&](std::complex<double> a, std::complex<double> b, Color pen) {
    Color current = 0;
    for (const MetafileRecord& r : dr.mf.Records) {
      if (r.op == RecordOp::SetPen) current = Color(r.args[0]);
      if (r.op != RecordOp::PolyBezier || current != pen) continue;
      const Point p = r.points.front(), q = r.points.back();
      if ((near(p, at(a)) && near(q, at(b))) || (near(p, at(b)) && near(q, at(a)))) return true;
    }
    return false;
  };
  // A large finite number is used because dividing infinity by infinity would give no number. With
  // 1e12 the reflection is 1 to within about 2e-12, far below one unit.
  const double inf = 1e12;  // the infinite end: the right end of the axis
  // A range from 0 begins on the real axis for a resistance circle and on the rim for a reactance
  // arc. Ranges such as 1 to 2 belong to fine lines that begin and end inside the chart.
  const struct {
    bool resistance;
    double value, from, to;  // the other family's range
    Color pen;
  } cases[] = {
      {true, 0.1, 0, 3, kMedium},    {true, 2, 0, 20, kMedium},   {true, 50, 0, inf, kMedium},
      {true, 0.5, 0, 3, kMajor},     {true, 10, 0, 20, kMajor},   {true, 0.15, 1, 2, kMinor},
      {false, 0.3, 0, 3, kMedium},   {false, 1, 0, 10, kMedium},  {false, 20, 0, 50, kMedium},
      {false, 2, 0, 5, kMajor},      {false, 0.05, 1, 2, kMinor}, {false, 14, 5, 20, kMinor},
  };
  for (const auto& c : cases) {
    for (int sign : {1, -1}) {
      const auto z = [&](double other) {
        // The sign goes with the reactance in both families: on the running value for a resistance
        // circle, on the fixed value for a reactance arc. For r = 0.1 and sign -1 the line must
        // join 0.1 and 0.1 - 3i.
        return c.resistance ? std::complex<double>(c.value, sign * other) : std::complex<double>(other, sign * c.value);
      };
      EXPECT_TRUE(joins(z(c.from), z(c.to), c.pen))
          << (c.resistance ? "r " : "x ") << sign * c.value << " from " << c.from << " to " << c.to;
    }
  }
}
