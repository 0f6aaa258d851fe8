// The polar papers and the axonometric paper: defaults, stored bytes, and
// the recorded drawing against positions worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "Fixtures.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/dots/CircularDotsPaper.h"
#include "designs/perspective/PerspectivePaper.h"
#include "designs/polar/PolarPaper.h"
#include "designs/rectangular/CartesianPaper.h"
#include "kinds/KindTable.h"

namespace {
// Three pens of different colours, so the colour alone tells the weight in which a line was
// recorded. The enum below repeats these colours and has to change with them.
const LineSet kPens{"t", 0x0000FF, 30, 0x00FF00, 20, 0xFF0000, 10};
enum { kMajor = 0x0000FF, kMedium = 0x00FF00, kMinor = 0xFF0000 };

std::vector<uint8_t> Stream(const Design& d) {
  StreamWriter w;
  d.SaveToStream(w);
  return w.Bytes;
}

// The last n bytes of the design's stream: its own fields after the base ones.
std::vector<uint8_t> OwnBytes(const Design& d, size_t n) {
  const std::vector<uint8_t> all = Stream(d);
  // A stream shorter than n is returned whole, so a mismatch shows up in the comparison and the
  // iterator does not step before the beginning.
  return n < all.size() ? std::vector<uint8_t>(all.end() - static_cast<ptrdiff_t>(n), all.end()) : all;
}

// A fresh design of the kind, its own fields replaced by the given bytes, read back whole.
std::unique_ptr<Design> ReadWithOwn(int kind, const std::vector<uint8_t>& own) {
  std::vector<uint8_t> bytes = Stream(*CreateDesign(kind));
  // The tail is cut by as many bytes as own brings, so the length stays the same. This needs own
  // to cover the full set of derived fields: 54 bytes for the polar paper, 26 for the axonometric
  // one.
  bytes.resize(bytes.size() - own.size());
  bytes.insert(bytes.end(), own.begin(), own.end());
  StreamReader r(bytes);
  auto back = CreateDesignFromStream(kind, r);
  EXPECT_EQ(r.Left(), 0u) << kind;
  return back;
}

// Only the drawing area, its top-left corner at (-31000, 31000).
Metafile Render(Design& d) {
  // The tests set the edges of the area directly, so its sizes have to be brought up to date
  // before the drawing uses them.
  d.UpdateAreaSize();
  Metafile mf;
  FixedTextMeasurer m;
  RenderMetafile(mf, m, d, false, dmOutput);
  return mf;
}

// A circle or arc as recorded: its first point lies at angle 0, its 25th at 90 degrees.
struct ArcSeen {
  // Centre and radii in 0.01 mm. The point count tells the sweep, with three points per Bezier
  // segment and one to start: 97 for a full circle, 49 for a half and 25 for a quarter.
  int32_t cx, cy, rx, ry;
  size_t points;
  uint32_t color;
};
// Walks the records in order and keeps the colour of the latest SetPen, which is the pen a
// following curve is drawn with.
std::vector<ArcSeen> ArcsOf(const Metafile& mf) {
  std::vector<ArcSeen> out;
  uint32_t color = 0;
  for (const MetafileRecord& r : mf.Records) {
    if (r.op == RecordOp::SetPen) color = static_cast<uint32_t>(r.args[0]);
    if (r.op != RecordOp::PolyBezier) continue;
    // The point at angle 0 shares its y with the centre and the one at 90 degrees shares its x, so
    // two points give the whole circle. Points (-21000, 26000) and (-26000, 31000) mean centre
    // (-26000, 26000) and radius 5000. The curve needs at least the 25 points of a quarter.
    const Point right = r.points[0], top = r.points[24];
    out.push_back({top.x, right.y, right.x - top.x, top.y - right.y, r.points.size(), color});
  }
  return out;
}

// Radii (in 0.01 mm) and colours of the recorded circles, in drawing order.
std::vector<std::pair<int32_t, uint32_t>> RadiiOf(const Metafile& mf) {
  std::vector<std::pair<int32_t, uint32_t>> out;
  for (const ArcSeen& a : ArcsOf(mf)) out.push_back({a.rx, a.color});
  return out;
}

// Gives the design an area of w by h cm and the known pens. The cast throws if the design is not a
// PolarPaper, and the returned reference lives as long as the caller's pointer.
PolarPaper& Polar(std::unique_ptr<Design>& d, Extended w, Extended h) {
  auto& p = dynamic_cast<PolarPaper&>(*d);
  p.AreaLeft = 0, p.AreaTop = 0, p.AreaRight = w, p.AreaBottom = h;
  p.LineStyles = kPens;
  return p;
}

// Pen of circle i in a lines formula of 5 / 2.
uint32_t FormulaPen(int i) { return i % 10 == 0 ? kMajor : i % 5 == 0 ? kMedium : kMinor; }
}  // namespace

class PolarTest : public CoreTest {};

// The settings are changed before the designs are created, because a new design takes its
// thresholds, its subdivision switch and its pens from them. The three creation rows share Kind 4,
// so in a stream the shape has to be told from the shape byte.
TEST_F(PolarTest, ThreeShapesCreateAndAllStoreTheFullCircleKind) {
  GlobalSettings.SubdivThreshold10 = 1.25L, GlobalSettings.SubdivThreshold5 = 0.75L, GlobalSettings.SubdivThreshold2 = 0.375L;
  GlobalSettings.WithSubdiv = false;
  GlobalSettings.MultiLineSet = kPens;
  const struct {
    int row;
    const char* name;
    uint8_t shape;
    Extended ratio;
    uint8_t orientation;
  } kinds[] = {{4, "Polar paper", 0, 1.0L, 0}, {5, "Polar 1/2 circle paper", 1, 0.5L, 1},
               {6, "Polar 1/4 circle paper", 2, 1.0L, 0}};
  for (const auto& k : kinds) {
    auto d = CreateDesign(k.row);
    auto& p = dynamic_cast<PolarPaper&>(*d);
    EXPECT_EQ(p.Kind, 4) << k.row;
    EXPECT_EQ(p.FrameClassName, "TFrPolar");
    EXPECT_EQ(p.DesignName, k.name);
    EXPECT_EQ(p.PolarShape, k.shape);
    EXPECT_EQ(p.Ratio, k.ratio);
    EXPECT_EQ(p.Orientation, k.orientation);
    EXPECT_EQ(p.LineStyles, kPens);
    // Metric "2 mm" over 10 divisions, 8 sectors, the settings' subdivisions, formula 5/2, outwards.
    const std::vector<uint8_t> own = {
        0x00, 0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0x08, 0, 0, 0, k.shape, 0x00,
        0, 0, 0, 0, 0, 0, 0, 0xA0, 0xFF, 0x3F,  // 1.25
        0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFE, 0x3F,  // 0.75
        0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFD, 0x3F,  // 0.375
        0x05, 0, 0, 0, 0x02, 0, 0, 0, 0x01,
    };
    EXPECT_EQ(OwnBytes(p, own.size()), own) << k.row;
    EXPECT_TRUE(p.ValuesInRange());
    // The area fills the sheet under the ratio.
    p.UpdateAreaSize();
    // The ratio is height over width: 0.5 makes the area of the half circle twice as wide as high,
    // while the full and quarter shapes get a square.
    EXPECT_NEAR(static_cast<double>(p.AreaHeight / p.AreaWidth), static_cast<double>(k.ratio), 1e-12) << k.row;
  }
  EXPECT_TRUE(dynamic_cast<HalfPolarPaper*>(CreateDesign(5).get()));
  EXPECT_TRUE(dynamic_cast<QuarterPolarPaper*>(CreateDesign(6).get()));
}

TEST_F(PolarTest, OwnFieldsStreamAsLaidOut) {
  auto d = CreateDesign(4);
  auto& p = dynamic_cast<PolarPaper&>(*d);
  // The bytes of 0x12345 differ, which makes their order visible. The value is far above the 500
  // divisions ValuesInRange accepts, so this also shows that streaming keeps a value without
  // judging it.
  p.ScaleKind = 3, p.DivIndex = 2, p.DivCount = 0x12345, p.SectorCount = 12;
  p.PolarShape = 1, p.WithSubdiv = false;
  p.SubdivThreshold10 = 1.5L, p.SubdivThreshold5 = 0.75L, p.SubdivThreshold2 = 0.25L;
  p.MediumEvery = 4, p.MajorEvery = 3, p.IncreasingOutwards = false;
  const std::vector<uint8_t> own = {
      0x03,                                                        // ScaleKind
      0x02, 0, 0, 0,                                               // DivIndex
      0x45, 0x23, 0x01, 0,                                         // DivCount
      0x0C, 0, 0, 0,                                               // SectorCount
      0x01,                                                        // PolarShape, before WithSubdiv
      0x00,                                                        // WithSubdiv
      0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F,                       // 1.5
      0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFE, 0x3F,                       // 0.75
      0, 0, 0, 0, 0, 0, 0, 0x80, 0xFD, 0x3F,                       // 0.25
      0x04, 0, 0, 0,                                               // MediumEvery
      0x03, 0, 0, 0,                                               // MajorEvery
      0x00,                                                        // IncreasingOutwards
  };
  // The single fields up to the switch take 1 + 4 + 4 + 4 + 1 + 1 = 15 bytes, the three thresholds
  // 30, and the line formula with its direction 4 + 4 + 1 = 9.
  ASSERT_EQ(own.size(), 54u);
  EXPECT_EQ(OwnBytes(p, 54), own);

  // The base part of a fresh design followed by the bytes above reads back into these fields.
  auto back = ReadWithOwn(4, own);
  auto& b = dynamic_cast<PolarPaper&>(*back);
  EXPECT_EQ(b.ScaleKind, 3);
  EXPECT_EQ(b.DivIndex, 2);
  EXPECT_EQ(b.DivCount, 0x12345);
  EXPECT_EQ(b.SectorCount, 12);
  EXPECT_EQ(b.PolarShape, 1);
  EXPECT_FALSE(b.WithSubdiv);
  EXPECT_EQ(b.SubdivThreshold10, 1.5L);
  EXPECT_EQ(b.SubdivThreshold5, 0.75L);
  EXPECT_EQ(b.SubdivThreshold2, 0.25L);
  EXPECT_EQ(b.MediumEvery, 4);
  EXPECT_EQ(b.MajorEvery, 3);
  EXPECT_FALSE(b.IncreasingOutwards);
  EXPECT_EQ(Stream(*CopyDesign(b)), Stream(b));
}

TEST_F(PolarTest, SavedHalfAndQuarterComeBackAsPolarAndDrawAsBefore) {
  for (int row : {5, 6}) {
    auto d = CreateDesign(row);
    const std::vector<uint8_t> bytes = Stream(*d);
    StreamReader r(bytes);
    // The stream is read under the stored Kind, 4, and not under the creation row 5 or 6, which
    // the stream does not tell.
    auto back = CreateDesignFromStream(d->Kind, r);
    // typeid compares the exact class; a dynamic_cast to PolarPaper would also accept the half and
    // quarter classes. The equal drawings below then show that the shape field, and not the class,
    // decides what is drawn.
    EXPECT_EQ(typeid(*back), typeid(PolarPaper)) << row;
    const auto& b = dynamic_cast<const PolarPaper&>(*back);
    EXPECT_EQ(b.PolarShape, dynamic_cast<PolarPaper&>(*d).PolarShape);
    EXPECT_EQ(b.DesignName, d->DesignName);
    EXPECT_EQ(b.Orientation, d->Orientation);
    EXPECT_EQ(b.Ratio, d->Ratio);
    EXPECT_EQ(Stream(*CopyDesign(*d)), bytes) << row;
    EXPECT_EQ(Render(*back).ToJson(), Render(*d).ToJson()) << row;
  }
}

TEST_F(PolarTest, SavedDesignsFileKeepsEveryShape) {
  DesignList list;
  for (int row : {4, 5, 6, 7}) list.AddCopy(*CreateDesign(row), "d" + std::to_string(row));
  const std::vector<uint8_t> file = list.FileBytes();
  DesignList back;
  ASSERT_TRUE(back.Parse(file));
  ASSERT_EQ(back.Count(), 4u);
  const uint8_t shapes[] = {psFull, psHalf, psQuarter};
  // The polar entries come first and in the order they were added, so the index picks the expected
  // shape. The fourth entry is the axonometric paper and is checked by its class.
  for (size_t i = 0; i < 3; ++i) {
    auto* p = dynamic_cast<PolarPaper*>(back.SavedDesign(i));
    ASSERT_TRUE(p) << i;
    EXPECT_EQ(p->Kind, 4);
    EXPECT_EQ(p->PolarShape, shapes[i]);
    EXPECT_TRUE(p->ValuesInRange());
  }
  EXPECT_TRUE(dynamic_cast<PerspectivePaper*>(back.SavedDesign(3)));
  // Writing the parsed list again has to give the same bytes, which also covers names and fields
  // not compared one by one above.
  EXPECT_EQ(back.FileBytes(), file);
}

TEST_F(PolarTest, EqualStepScales) {
  // A full circle 13.7 cm wide: R = 6.85 cut to whole units for metric and imperial.
  const struct {
    uint8_t kind;
    int32_t divIndex;
    size_t circles;
    Extended step;  // 0.01 mm
  } cases[] = {
      {skMetric, 2, 12, 500},      // "5 mm": R = 6 cm
      {skImperial, 5, 10, 635},    // "1/4 inch": R = 6.35 cm, five half inches
      {skImperial, 0, 50, 127},    // "1/20 inch"
      {skNDivided, 0, 10, 685},    // 10 divisions of the unrounded 6.85 cm
  };
  // The radius of 6.85 cm drops to 6 on the metric scale and holds 12 steps of 0.5. In half inches
  // of 1.27 cm it is 5.39, cut to 5, which is 6.35 cm: 10 steps of 0.635 or 50 of 0.127. The
  // divided scale is not cut, so its 10 steps are 0.685 each.
  for (const auto& c : cases) {
    auto d = CreateDesign(4);
    PolarPaper& p = Polar(d, 13.7L, 13.7L);
    p.ScaleKind = c.kind, p.DivIndex = c.divIndex, p.DivCount = 10;
    p.SectorCount = 0;
    const std::vector<ArcSeen> arcs = ArcsOf(Render(p));
    ASSERT_EQ(arcs.size(), c.circles) << int(c.kind);
    for (size_t i = 0; i < arcs.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      // Cutting the radius leaves the centre in the middle of the area, 6850 from the left and top
      // edges, instead of moving it to fit the smaller circle.
      EXPECT_EQ(arcs[i].cx, -31000 + 6850);
      EXPECT_EQ(arcs[i].cy, 31000 - 6850);
      EXPECT_EQ(arcs[i].rx, Nearest(n * c.step)) << int(c.kind) << " circle " << n;
      EXPECT_EQ(arcs[i].ry, arcs[i].rx);
      EXPECT_EQ(arcs[i].points, 97u);
      EXPECT_EQ(arcs[i].color, FormulaPen(n)) << int(c.kind) << " circle " << n;
    }
  }
}

TEST_F(PolarTest, LogarithmicOneCycleBothWays) {
  // R = 5 cm, kept as it is.
  const int32_t outwards[] = {5000, 4771, 4515, 4225, 3891, 3495, 3010, 2386, 1505};  // 5000 log10 g, g = 10..2
  const int32_t inwards[] = {5000, 3495, 2614, 1990, 1505, 1109, 775, 485, 229};      // 5000 - 5000 log10 i
  // The circles come from the rim inwards. Outwards, 9 lies at 5000 log10 9 = 4771; inwards, 2
  // lies at 5000 - 1505 = 3495. The value that falls on the centre gets no circle, which leaves
  // nine of the ten.
  for (bool out : {true, false}) {
    auto d = CreateDesign(4);
    PolarPaper& p = Polar(d, 10, 10);
    p.ScaleKind = skLog, p.DivIndex = 0, p.WithSubdiv = false, p.IncreasingOutwards = out;
    const auto radii = RadiiOf(Render(p));
    ASSERT_EQ(radii.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(radii[i].first, out ? outwards[i] : inwards[i]) << out << " " << i;
      EXPECT_EQ(radii[i].second, i == 0 ? kMajor : kMedium);
    }
  }
}

TEST_F(PolarTest, LogarithmicCyclesShareTheRadius) {
  auto d = CreateDesign(4);
  PolarPaper& p = Polar(d, 10, 10);
  p.ScaleKind = skLog, p.DivIndex = 1, p.WithSubdiv = false;
  // Each of the two cycles takes 2500. The inner one is drawn first, and inside a cycle the
  // circles again run from its rim inwards: entry 0 is 2500, entry 1 is 2386, entry 9 is 5000 and
  // entry 10 is 4886.
  const auto radii = RadiiOf(Render(p));
  ASSERT_EQ(radii.size(), 18u);
  std::vector<int32_t> majors;
  for (const auto& r : radii)
    if (r.second == kMajor) majors.push_back(r.first);
  EXPECT_EQ(majors, (std::vector<int32_t>{2500, 5000}));
  EXPECT_EQ(radii[1].first, Nearest(2500 * std::log10(9.0L)));
  EXPECT_EQ(radii[10].first, Nearest(2500 + 2500 * std::log10(9.0L)));
}

TEST_F(PolarTest, SubdivisionThresholdsAreStrict) {
  // One cycle over 5 cm: the interval from 9 to 10 is (1 - log10 9) x 5 cm wide.
  // Worked out at run time, as the drawing does: a folded constant may differ in the last bit.
  volatile Extended ten = 10, nine = 9;
  const Extended w = (std::log10(ten) - std::log10(nine)) * 5;
  // The interval w is about 0.229 cm. A width equal to a threshold does not pass it: with t10 = w
  // the test falls through to t5 and gives five parts, so 4 circles inside. A t10 one step below w
  // gives ten parts and 9 circles. With t5 = w as well two parts remain, and with t2 = w the
  // interval stays whole.
  const struct {
    Extended t10, t5, t2;
    int inside;  // minor circles between the values 9 and 10
  } cases[] = {
      {w, 0.1L, 0.05L, 4},
      {std::nextafter(w, 0.0L), 0.1L, 0.05L, 9},
      {w, w, 0.05L, 1},
      {w, w, w, 0},
  };
  for (const auto& c : cases) {
    auto d = CreateDesign(4);
    PolarPaper& p = Polar(d, 10, 10);
    p.ScaleKind = skLog, p.DivIndex = 0, p.WithSubdiv = true;
    p.SubdivThreshold10 = c.t10, p.SubdivThreshold5 = c.t5, p.SubdivThreshold2 = c.t2;
    int inside = 0;
    // 4771 and 5000 are the circles of the values 9 and 10. The strict bounds keep out both of
    // them and the minor circles of the other intervals.
    for (const auto& r : RadiiOf(Render(p))) inside += r.second == kMinor && r.first > 4771 && r.first < 5000;
    EXPECT_EQ(inside, c.inside) << static_cast<double>(c.t10) << " " << static_cast<double>(c.t5);
  }
  // Inwards the interval from 1 to 2 is the widest: 10 parts at values 1.1 ... 1.9.
  auto d = CreateDesign(4);
  PolarPaper& p = Polar(d, 10, 10);
  p.ScaleKind = skLog, p.DivIndex = 0, p.WithSubdiv = true, p.IncreasingOutwards = false;
  // The interval from 1 to 2 is 5 x 0.301 = 1.505 cm wide, more than the threshold of 1, so it
  // gets ten parts.
  p.SubdivThreshold10 = 1, p.SubdivThreshold5 = 0.5L, p.SubdivThreshold2 = 0.2L;
  const auto radii = RadiiOf(Render(p));
  ASSERT_GE(radii.size(), 11u);
  // Entry 0 is the rim, value 1. Entries 1 to 9 are therefore the tenths 1.1 to 1.9, the first at
  // 5000 - 207 = 4793, and entry 10 is the value 2 in the medium pen.
  EXPECT_EQ(radii[1], std::make_pair(Nearest(5000 - 5000 * std::log10(1.1L)), uint32_t{kMinor}));
  EXPECT_EQ(radii[9].first, Nearest(5000 - 5000 * std::log10(1.9L)));
  EXPECT_EQ(radii[10], std::make_pair(Nearest(5000 - 5000 * std::log10(2.0L)), uint32_t{kMedium}));
}

TEST_F(PolarTest, PowerScales) {
  for (uint8_t kind : {skQuadratic, skSquareRoot}) {
    auto d = CreateDesign(4);
    PolarPaper& p = Polar(d, 10, 10);
    p.ScaleKind = kind, p.DivIndex = 0, p.WithSubdiv = false;  // "0 to 10"
    const auto radii = RadiiOf(Render(p));
    ASSERT_EQ(radii.size(), 11u);
    // Unlike the logarithmic scales, these run from the centre outwards and record the value 0 as
    // a circle of radius 0. Value 5 lies at 1250 on the quadratic scale and at 3536 on the square
    // root one. The closing circle is checked after the loop.
    for (int k = 0; k < 10; ++k) {
      const Extended t = k / 10.0L;
      EXPECT_EQ(radii[k].first, Nearest(5000 * (kind == skQuadratic ? t * t : std::sqrt(t)))) << k;
      EXPECT_EQ(radii[k].second, k % 5 == 0 ? kMajor : kMedium) << k;
    }
    EXPECT_EQ(radii[10], std::make_pair(5000, uint32_t{kMajor}));
  }
  // "0 to 20" quadratic: the last interval is 5 x (1 - 0.9025) = 0.4875 cm, two parts under the
  // default thresholds, so one minor circle at 5 x 0.975^2 = 4.753 cm before the closing one.
  auto d = CreateDesign(4);
  PolarPaper& p = Polar(d, 10, 10);
  p.ScaleKind = skQuadratic, p.DivIndex = 1, p.WithSubdiv = true;
  const auto radii = RadiiOf(Render(p));
  ASSERT_GE(radii.size(), 3u);
  // The third circle from the end is the value 19, at 5 x 0.9025 = 4.5125 cm, so exactly one minor
  // circle stands between it and the rim.
  EXPECT_EQ(radii[radii.size() - 3].second, uint32_t{kMedium});
  EXPECT_EQ(radii[radii.size() - 2], std::make_pair(4753, uint32_t{kMinor}));
  EXPECT_EQ(radii.back(), std::make_pair(5000, uint32_t{kMajor}));
}

TEST_F(PolarTest, ShapesPlaceTheCentreAndTheFan) {
  // The full circle has its centre in the middle of the area, the half circle on the bottom edge
  // and the quarter in the bottom left corner, where the radius is the whole 10 cm. The fan has
  // one radius more than sectors, because the closing one is drawn even where it falls on the
  // first, as on a full circle. One sector thus gives two equal lines, and zero gives none.
  const struct {
    int row;
    Extended w, h;
    int32_t sectors;
    int32_t cx, cy;
    size_t points, circles;
    std::vector<Point> ends;  // offsets from the centre, y upwards
  } cases[] = {
      {4, 10, 10, 4, -31000 + 5000, 31000 - 5000, 97, 5, {{5000, 0}, {0, 5000}, {-5000, 0}, {0, -5000}, {5000, 0}}},
      {5, 10, 5, 4, -31000 + 5000, 31000 - 5000, 49, 5,
       {{5000, 0}, {3536, 3536}, {0, 5000}, {-3536, 3536}, {-5000, 0}}},
      {6, 10, 10, 2, -31000, 31000 - 10000, 25, 10, {{10000, 0}, {7071, 7071}, {0, 10000}}},
      {4, 10, 10, 1, -31000 + 5000, 31000 - 5000, 97, 5, {{5000, 0}, {5000, 0}}},
      {4, 10, 10, 0, -31000 + 5000, 31000 - 5000, 97, 5, {}},
  };
  for (const auto& c : cases) {
    auto d = CreateDesign(c.row);
    PolarPaper& p = Polar(d, c.w, c.h);
    p.DivIndex = 3;  // "10 mm"
    p.SectorCount = c.sectors;
    const Metafile mf = Render(p);
    const std::vector<ArcSeen> arcs = ArcsOf(mf);
    ASSERT_EQ(arcs.size(), c.circles) << c.row;
    for (const ArcSeen& a : arcs) {
      EXPECT_EQ(a.cx, c.cx) << c.row;
      EXPECT_EQ(a.cy, c.cy) << c.row;
      EXPECT_EQ(a.points, c.points) << c.row;
    }
    // With rings of 10 mm the last circle has a radius of 1000 for each circle drawn, so it is the
    // outermost one.
    EXPECT_EQ(arcs.back().rx, static_cast<int32_t>(c.circles) * 1000);
    const std::vector<SeenLine> lines = LinesOf(mf);
    ASSERT_EQ(lines.size(), c.ends.size()) << c.row << " " << c.sectors;
    for (size_t e = 0; e < lines.size(); ++e) {
      EXPECT_EQ(lines[e].a, (Point{c.cx, c.cy}));
      EXPECT_EQ(lines[e].b, (Point{c.cx + c.ends[e].x, c.cy + c.ends[e].y})) << c.row << " radius " << e;
      EXPECT_EQ(lines[e].pen.color, uint32_t{kMedium});
    }
  }
}

TEST_F(PolarTest, ValuesFromAFileAreChecked) {
  // Each function breaks one rule on a fresh default design. Some set two fields, because the
  // limit depends on the pair: the longest list index depends on the scale, and one threshold is
  // bounded by its neighbour.
  const std::function<void(PolarPaper&)> bad[] = {
      [](PolarPaper& p) { p.ScaleKind = 6; },
      [](PolarPaper& p) { p.DivIndex = 4; },  // metric has four entries
      [](PolarPaper& p) { p.ScaleKind = skQuadratic, p.DivIndex = 7; },
      [](PolarPaper& p) { p.DivIndex = -1; },
      [](PolarPaper& p) { p.DivCount = 1; },
      [](PolarPaper& p) { p.DivCount = 501; },
      [](PolarPaper& p) { p.SectorCount = -1; },
      [](PolarPaper& p) { p.SectorCount = 501; },
      [](PolarPaper& p) { p.PolarShape = 3; },
      [](PolarPaper& p) { p.SubdivThreshold10 = std::numeric_limits<Extended>::quiet_NaN(); },
      [](PolarPaper& p) { p.SubdivThreshold5 = std::numeric_limits<Extended>::infinity(); },
      [](PolarPaper& p) { p.SubdivThreshold2 = 0; },
      [](PolarPaper& p) { p.SubdivThreshold10 = 0.45L, p.SubdivThreshold5 = 0.3L; },  // below the least 10-part width
      [](PolarPaper& p) { p.SubdivThreshold5 = 1.5L; },  // more than the 10-part width
      [](PolarPaper& p) { p.MediumEvery = 0; },
      [](PolarPaper& p) { p.MajorEvery = 1001; },
  };
  for (size_t i = 0; i < std::size(bad); ++i) {
    auto d = CreateDesign(4);
    auto& p = dynamic_cast<PolarPaper&>(*d);
    bad[i](p);
    EXPECT_FALSE(p.ValuesInRange()) << "case " << i;
  }
  auto d = CreateDesign(4);
  auto& p = dynamic_cast<PolarPaper&>(*d);
  // The upper ends of the ranges are taken together and still pass. Index 0 of the logarithmic
  // scale is one cycle, so index 7 is the eighth and last entry.
  p.ScaleKind = skLog, p.DivIndex = 7, p.SectorCount = 500, p.DivCount = 500;
  p.SubdivThreshold10 = 0.5L, p.SubdivThreshold5 = 0.5L, p.SubdivThreshold2 = 0.1L;  // the dialog's limits
  EXPECT_TRUE(p.ValuesInRange());
}

// The circle of dots keeps the polar fields and their checks, but its radial
// axis is held to the dot list instead of the polar one.
TEST_F(PolarTest, CircleOfDotsChecksItsAxisByTheDotList) {
  // The last two columns give the expected answer of the polar paper and of the circle of dots for
  // the same axis. They differ in both directions, so neither check can stand in for the other.
  const struct {
    uint8_t kind;
    int32_t index, count;
    bool polar, dots;
  } cases[] = {
      {skMetric, 1, 10, true, false},     // "2 mm": no dot spacing
      {skMetric, 3, 10, true, true},
      {skImperial, 5, 10, true, true},
      {skNDivided, 50, 100, false, true},  // the dots never look at the index of "N divided"
      {skNDivided, 1, 101, true, false},   // more rings than the dot list offers
      {skLog, 0, 10, true, false},
  };
  for (const auto& c : cases) {
    // Kind 4 is the polar paper and kind 3 the circle of dots. The cast works for both because the
    // dots paper is a PolarPaper too.
    for (int kind : {4, 3}) {
      auto d = CreateDesign(kind);
      auto& p = dynamic_cast<PolarPaper&>(*d);
      p.ScaleKind = c.kind, p.DivIndex = c.index, p.DivCount = c.count;
      EXPECT_EQ(p.ValuesInRange(), kind == 4 ? c.polar : c.dots) << int{c.kind} << " " << c.index << " kind " << kind;
      // The other polar checks stay whatever the axis holds.
      p.SectorCount = FieldOf<&PolarPaper::SectorCount>().Most + 1;
      // The sector count is now one above its declared limit, so even an axis that passed has to
      // be refused.
      EXPECT_FALSE(p.ValuesInRange()) << kind;
    }
  }
}

TEST_F(PolarTest, DrawingStaysBoundedWhateverTheFieldsHold) {
  auto d = CreateDesign(4);
  PolarPaper& p = Polar(d, 10, 10);
  // These values would fail ValuesInRange, but drawing may not rely on that check. Unbounded
  // counts would make the loops run for billions of steps, and a formula part of 0 would be a
  // division by zero.
  p.ScaleKind = skNDivided, p.DivCount = INT32_MAX, p.SectorCount = INT32_MAX;
  p.MediumEvery = 0, p.MajorEvery = -3;
  const Metafile mf = Render(p);
  EXPECT_LE(ArcsOf(mf).size(), 10000u);
  // The bound allows 100000 sectors and the closing radius.
  EXPECT_LE(LinesOf(mf).size(), 100001u);
  p.DivCount = 0, p.SectorCount = 0;
  // Zero divisions have to give no circles and must not be used as a divisor for the step.
  EXPECT_TRUE(ArcsOf(Render(p)).empty());
  p.ScaleKind = skLog, p.DivIndex = INT32_MAX, p.WithSubdiv = false;
  // Without subdivisions a cycle has nine circles, so eight cycles give 72.
  EXPECT_EQ(ArcsOf(Render(p)).size(), 8u * 9);  // held to eight cycles
}

// ---- axonometric ----

namespace {
// Does for the axonometric paper what Polar does for the polar one; Render then updates the area's
// sizes.
PerspectivePaper& Perspective(std::unique_ptr<Design>& d, Extended w, Extended h) {
  auto& a = dynamic_cast<PerspectivePaper&>(*d);
  a.AreaLeft = 0, a.AreaTop = 0, a.AreaRight = w, a.AreaBottom = h;
  a.LineStyles = kPens;
  return a;
}
}  // namespace

TEST_F(PolarTest, AxonometricCreatesAndStreamsAsLaidOut) {
  GlobalSettings.MultiLineSet = kPens;
  auto d = CreateDesign(7);
  auto& a = dynamic_cast<PerspectivePaper&>(*d);
  EXPECT_EQ(a.Kind, 7);
  EXPECT_EQ(a.DesignName, "Axonometric paper");
  EXPECT_EQ(a.FrameClassName, "TFrAxono");
  EXPECT_EQ(a.LineStyles, kPens);
  EXPECT_EQ(a.Ratio, 0);
  // With a ratio of 0 no proportion is forced on the area, and it takes the full sheet in both
  // directions.
  EXPECT_EQ(a.AreaRight - a.AreaLeft, a.SheetWidth);
  EXPECT_EQ(a.AreaBottom - a.AreaTop, a.SheetHeight);
  // Metric "10 mm", 20 divisions, with verticals, formula 5/2, angles 30 and 45.
  EXPECT_EQ(OwnBytes(a, 26), (std::vector<uint8_t>{0x00, 0x03, 0, 0, 0, 0x14, 0, 0, 0, 0x01, 0x05, 0, 0, 0, 0x02, 0,
                                                   0, 0, 0x1E, 0, 0, 0, 0x2D, 0, 0, 0}));
  EXPECT_TRUE(a.ValuesInRange());

  // Every own field gets a value other than its default, so one that is not written or not read
  // back cannot go unnoticed.
  a.ScaleKind = 1, a.DivIndex = 4, a.DivCount = 0x102, a.WithVerticals = false;
  a.MediumEvery = 4, a.MajorEvery = 3, a.LeftAngle = 25, a.RightAngle = 70;
  const std::vector<uint8_t> own = {
      0x01,                // ScaleKind
      0x04, 0, 0, 0,       // DivIndex
      0x02, 0x01, 0, 0,    // DivCount
      0x00,                // WithVerticals
      0x04, 0, 0, 0,       // MediumEvery
      0x03, 0, 0, 0,       // MajorEvery
      0x19, 0, 0, 0,       // LeftAngle
      0x46, 0, 0, 0,       // RightAngle
  };
  ASSERT_EQ(own.size(), 26u);
  // The whole stream is kept, so that the checks after reading and copying cover the base fields
  // as well as the 26 own bytes.
  const std::vector<uint8_t> all = Stream(a);
  EXPECT_EQ(OwnBytes(a, 26), own);

  auto back = ReadWithOwn(7, own);
  EXPECT_EQ(Stream(*back), all);
  EXPECT_EQ(Stream(*CopyDesign(*back)), all);
}

TEST_F(PolarTest, AxonometricRectangleAndBasePoints) {
  // "Metric" "10 mm" over 18.4 cm: 18 steps of 1 cm, 0.2 cm free at each side.
  auto d = CreateDesign(7);
  PerspectivePaper& a = Perspective(d, 18.4L, 10);
  const Metafile mf = Render(a);
  // Whole steps of 1 cm fill 18 of the 18.4 cm, and the 0.4 left over is shared between the sides,
  // so the rectangle runs from -30800 to -12800. The height is not cut to steps.
  const int32_t left = -31000 + 200, right = left + 18000, top = 31000, bottom = 21000;
  const MetafileRecord* outline = nullptr;
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::Polyline) outline = &r;
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->points,
            (std::vector<Point>{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}));

  int verticals = 0, rightFamily = 0, leftFamily = 0, corners = 0;
  // One slot for each base point from 0 to 18, holding the pen colour seen there. None of the
  // three pens is 0, so an untouched slot fails the comparison with its weight.
  std::vector<uint32_t> fromBottomRight(19, 0), fromBottomLeft(19, 0);
  for (const SeenLine& l : LinesOf(mf)) {
    for (Point q : {l.a, l.b}) {
      EXPECT_TRUE(q.x >= left && q.x <= right && q.y >= bottom && q.y <= top) << q.x << "," << q.y;
    }
    if (l.a == l.b) {
      ++corners;  // the first line of each family passes through a bottom corner only
      EXPECT_EQ(l.a.y, bottom);
      continue;
    }
    // Verticals are sorted out before the slanted families, because a line that goes straight up
    // would also pass the rising test below.
    if (l.a.x == l.b.x) {
      ++verticals;
      EXPECT_EQ(l.pen.color, uint32_t{kMinor});
      EXPECT_EQ((l.a.x - left) % 1000, 0);
      continue;
    }
    // Right-rising lines run from their start to the upper right, left-rising ones end at the lower right.
    const bool rising = l.b.x >= l.a.x && l.b.y >= l.a.y;
    (rising ? rightFamily : leftFamily)++;
    // The lower end is the start of a rising line and the end of a falling one. Lines whose lower
    // end is on a side edge meet no base point and are counted but not weighed.
    const Point base = rising ? l.a : l.b;
    if (base.y != bottom) continue;
    ASSERT_EQ((base.x - left) % 1000, 0);
    (rising ? fromBottomRight : fromBottomLeft)[(base.x - left) / 1000] = l.pen.color;
  }
  // 18 steps have 17 inner borders; the two outer ones belong to the outline, which is recorded as
  // a polyline and not among these lines.
  EXPECT_EQ(verticals, 17);
  // Over 10 cm, beside the corner points: 27 lines at 45 degrees, 35 at 30 degrees.
  EXPECT_EQ(corners, 2);
  // At 45 degrees 18 lines start from the base points 0 to 17, and 9 more enter through the left
  // edge at heights of 1 to 9 cm. At 30 degrees the steps up the right edge are tan 30 = 0.577 cm,
  // so 17 fit into 10 cm and join the 18 from the base.
  EXPECT_EQ(rightFamily, 27);
  EXPECT_EQ(leftFamily, 35);
  for (int m = 0; m <= 18; ++m) {
    // The weight counts from the left end of the base for both families: points 0 and 10 are
    // major, 5 and 15 medium, the others minor.
    const uint32_t weight = m % 10 == 0 ? kMajor : m % 5 == 0 ? kMedium : kMinor;
    // The rising line at point 18 and the falling one at point 0 only touch a corner of the
    // rectangle. They were counted as corners above and have no colour stored.
    if (m < 18) {
      EXPECT_EQ(fromBottomRight[m], weight) << "right-rising from base point " << m;
    }
    if (m > 0) {
      EXPECT_EQ(fromBottomLeft[m], weight) << "left-rising from base point " << m;
    }
  }
}

TEST_F(PolarTest, AxonometricAnglesAndVerticals) {
  // The pairs cover unequal and equal angles and the limits of 10 and 80 on either side, so
  // swapping left and right would show.
  const struct {
    int32_t left, right;
  } cases[] = {{30, 45}, {30, 30}, {10, 80}, {80, 10}};
  for (const auto& c : cases) {
    auto d = CreateDesign(7);
    PerspectivePaper& a = Perspective(d, 18.4L, 10);
    a.LeftAngle = c.left, a.RightAngle = c.right, a.WithVerticals = false;
    for (const SeenLine& l : LinesOf(Render(a))) {
      // The two corner pieces have no length and thus no direction, and their equal x would trip
      // the check for verticals.
      if (l.a == l.b) continue;
      ASSERT_NE(l.a.x, l.b.x) << "no verticals";
      const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y;
      // Ends are rounded to 0.01 mm. One unit over 3000 turns a line by about 0.02 degrees, which
      // stays inside the tolerance of 0.05; shorter pieces could exceed it.
      if (std::hypot(dx, dy) < 3000) continue;  // short corner pieces carry the rounding
      const double deg = std::atan2(std::abs(dy), std::abs(dx)) * 180 / 3.14159265358979;
      // The lines run from left to right, so a positive dy marks the right-rising family. The
      // angle itself is taken from absolute values, which measures both families from the
      // horizontal.
      EXPECT_NEAR(deg, dy > 0 ? c.right : c.left, 0.05) << c.left << "/" << c.right;
    }
  }
}

TEST_F(PolarTest, AxonometricNDividedAndChecks) {
  auto d = CreateDesign(7);
  PerspectivePaper& a = Perspective(d, 18.4L, 10);
  // A fixed number of divisions uses the full width with no margin: 18.4 cm over 23 is 0.8 cm, so
  // the first vertical lies at -31000 + 800 and 22 of them stand between the edges.
  a.ScaleKind = skNDivided, a.DivCount = 23;
  const Metafile mf = Render(a);
  int verticals = 0;
  for (const SeenLine& l : LinesOf(mf)) {
    // Corner pieces also have equal x at both ends, so they are excluded explicitly; counting one
    // would shift the positions expected for the verticals after it.
    if (l.a.x != l.b.x || l.a == l.b) continue;
    ++verticals;
    EXPECT_EQ(l.a.x, -31000 + Nearest(verticals * 18400 / 23.0L));
  }
  EXPECT_EQ(verticals, 22);

  // Each case is set on a fresh default design, and its drawing is run as well after the refusal,
  // since drawing must come to an end whatever the fields hold.
  const std::function<void(PerspectivePaper&)> bad[] = {
      [](PerspectivePaper& x) { x.ScaleKind = 3; },       [](PerspectivePaper& x) { x.LeftAngle = 9; },
      [](PerspectivePaper& x) { x.RightAngle = 81; },     [](PerspectivePaper& x) { x.DivIndex = 4; },
      [](PerspectivePaper& x) { x.DivCount = 501; },      [](PerspectivePaper& x) { x.MediumEvery = 0; },
      [](PerspectivePaper& x) { x.MajorEvery = 0; },
      [](PerspectivePaper& x) { x.ScaleKind = skNDivided, x.DivIndex = 6; },  // no list of this paper is so long
  };
  for (size_t i = 0; i < std::size(bad); ++i) {
    auto e = CreateDesign(7);
    auto& x = dynamic_cast<PerspectivePaper&>(*e);
    bad[i](x);
    EXPECT_FALSE(x.ValuesInRange()) << "case " << i;
    Render(x);  // bounded whatever it holds
  }
  // A flat and an upright angle leave the families with a slope of zero and one without a finite
  // value, on top of a huge count and an empty formula. Nothing is compared here; the test is that
  // Render returns.
  a.LeftAngle = 0, a.RightAngle = 90, a.DivCount = INT32_MAX, a.MediumEvery = 0;
  Render(a);
}
