/*
 * Checks where a design's area lands on a sheet, how a design is created and copied, and which
 * bytes it is saved as. The placement tests run one design through several sheets, so a Ratio or
 * unit system set for one step stays in force until it is changed. The stream tests turn a design
 * into bytes with DesignBytes and read it back through CreateDesignFromStream, then compare bytes
 * rather than fields. Inputs outside the valid kinds, string rooms and number ranges are tried as
 * well.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "../common/Designs.h"
#include "Fixtures.h"
#include "model/Extended.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/rectangular/CartesianPaper.h"
#include "kinds/KindTable.h"

namespace {
// Takes the edges in the order left, top, right, bottom. The tolerance absorbs the rounding
// between Extended and the double literals. A failure is reported at a line in here, not at the
// caller.
void ExpectArea(const Design& d, double l, double t, double r, double b) {
  EXPECT_NEAR(static_cast<double>(d.AreaLeft), l, 1e-12);
  EXPECT_NEAR(static_cast<double>(d.AreaTop), t, 1e-12);
  EXPECT_NEAR(static_cast<double>(d.AreaRight), r, 1e-12);
  EXPECT_NEAR(static_cast<double>(d.AreaBottom), b, 1e-12);
}

}  // namespace

class DesignTest : public CoreTest {};

TEST_F(DesignTest, PlacementExamples) {
  CartesianPaper d;
  // One unit is taken off at every edge: 19.93 - 1 = 18.93 and 28.7 - 1 = 27.7.
  d.PlaceAreaInset(19.93L, 28.7L);
  ExpectArea(d, 1, 1, 18.93, 27.7);

  // Ratio is height over width. A ratio of 1 on the full width gives a height of 19.93, centred
  // with (28.7 - 19.93) / 2 = 4.385 above it.
  d.Ratio = 1;
  d.PlaceAreaFull(19.93L, 28.7L);
  ExpectArea(d, 0, 4.385, 19.93, 24.315);

  // The height is 28.7 x 0.5 = 14.35, which leaves (19.93 - 14.35) / 2 = 2.79 above and below.
  d.Ratio = 0.5L;
  d.PlaceAreaFull(28.7L, 19.93L);
  ExpectArea(d, 0, 2.79, 28.7, 17.14);

  // Too wide: the width shrinks and is centred on the whole sheet.
  d.Ratio = 2;
  // The inset width of 17.93 would need a height of 35.86, but only 26.7 is there, so the width
  // becomes 26.7 / 2 = 13.35.
  d.PlaceAreaInset(19.93L, 28.7L);
  ExpectArea(d, (19.93 - 13.35) / 2, 1, (19.93 + 13.35) / 2, 27.7);

  // The ratio of 2 from the step before would still shape the area, so it is reset. With unit
  // system 1 the inset is 1.27, half an inch in cm. An edge without an inset lies on the sheet's
  // edge: top and right in the first call, only the right in the second.
  d.Ratio = 0;
  GlobalSettings.UnitSystem = 1;
  d.PlaceAreaInsetLeftBottom(20.193L, 26.9748L);
  ExpectArea(d, 1.27, 0, 20.193, 25.7048);
  d.PlaceAreaInsetNoRight(20.193L, 26.9748L);
  ExpectArea(d, 1.27, 1.27, 20.193, 25.7048);
}

TEST_F(DesignTest, FitAreaToSheet) {
  CartesianPaper d;
  d.AreaLeft = 2, d.AreaTop = 3, d.AreaRight = 25, d.AreaBottom = 30;
  // The right edge is 5 too far, so it goes to 20 and the left to 2 - 5, held at 0. The bottom is
  // 2 too far, so it goes to 28 and the top to 3 - 2 = 1.
  d.FitAreaToSheet(20, 28);
  ExpectArea(d, 0, 1, 20, 28);
  // An area that fits is untouched.
  d.AreaLeft = 1, d.AreaTop = 1, d.AreaRight = 5, d.AreaBottom = 5;
  d.FitAreaToSheet(20, 28);
  ExpectArea(d, 1, 1, 5, 5);
}

// A new sheet: printable size taken, the area fitted as asked, its size updated.
TEST_F(DesignTest, TakeNewSheet) {
  FakePrinter prn;
  SetPrinterService(&prn);
  prn.w = 201, prn.h = 288;  // printable 20 x 28.7 cm in portrait
  struct Case {
    int orientation;
    SheetFit fit;
    Extended ratio;
    double l, t, r, b;
  } cases[] = {
      {0, SheetFit::Keep, 0, 2, 3, 25, 30},
      // Each far edge pulled onto the sheet, its near edge moved by as much, kept on the sheet.
      {0, SheetFit::Fit, 0, 0, 1.7, 20, 28.7},
      {1, SheetFit::Fit, 0, 2, 0, 25, 20},
      // Fitted, then height = 2 x width, centred on the sheet.
      {1, SheetFit::FitKeepRatio, 2, 9.35, 0, 19.35, 20},
  };
  for (const Case& k : cases) {
    CartesianPaper d;
    d.Ratio = k.ratio;
    d.AreaLeft = 2, d.AreaTop = 3, d.AreaRight = 25, d.AreaBottom = 30;
    // Keep leaves the area alone even where it hangs over the sheet. Fit in portrait moves the
    // bottom from 30 to 28.7 and the top by the same 1.3, to 1.7. With ratio 2 in landscape the
    // height is 20 and the width 10, so the left edge is (28.7 - 10) / 2 = 9.35.
    TakeNewSheet(d, k.orientation, k.fit);
    SCOPED_TRACE(static_cast<int>(k.fit));
    EXPECT_NEAR(static_cast<double>(PrintableWidth), k.orientation ? 28.7 : 20, 1e-12);
    EXPECT_NEAR(static_cast<double>(PrintableHeight), k.orientation ? 20 : 28.7, 1e-12);
    ExpectArea(d, k.l, k.t, k.r, k.b);
    // Width and height are stored beside the edges, so they can go stale unless they are updated
    // after the fit.
    EXPECT_NEAR(static_cast<double>(d.AreaWidth), k.r - k.l, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.AreaHeight), k.b - k.t, 1e-12);
  }
  // The printer is a local of this test, so the service must let go of it before it is destroyed.
  // Only EXPECT checks come before this line, so a failed one still gets here.
  SetPrinterService(nullptr);
}

TEST_F(DesignTest, CartCreateDefaults) {
  // The settings must be in place before CreateDesign, because a new design takes its subdivision
  // values from them.
  GlobalSettings.WithSubdiv = false;
  GlobalSettings.SubdivThreshold2 = 0.3L;
  auto d = CreateDesign(0);
  ASSERT_TRUE(d);
  auto* c = dynamic_cast<CartesianPaper*>(d.get());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->DesignName, "Standard rectangular");
  EXPECT_EQ(c->FrameClassName, "TFrCart");
  EXPECT_EQ(c->LineStyles, BuiltInLineSets[1]);
  EXPECT_FALSE(c->WithSubdiv);
  EXPECT_EQ(c->SubdivThreshold2, 0.3L);
  EXPECT_EQ(c->XDivIndex, 1);
  ExpectArea(*c, 1, 0, 19.93, 27.7);  // fallback sheet, inset left and bottom
  for (int k = 0; k < kKindCount; ++k)
    if (!KindBuilt(k)) {
      EXPECT_FALSE(CreateDesign(k)) << "kinds not built are refused: " << k;
    }
  // Numbers outside the kinds give a null pointer here, whereas CreateDesignFromStream throws for
  // them.
  EXPECT_FALSE(CreateDesign(44));
  EXPECT_FALSE(CreateDesign(-1));
}

TEST_F(DesignTest, StreamRoundTripIsBitForBit) {
  auto d = CreateDesign(0);
  auto* c = dynamic_cast<CartesianPaper*>(d.get());
  c->XScaleKind = skMercator;
  c->XStep = 45.123456789012345678L;
  // The neighbour of 1 differs from it in the last mantissa bit alone, so a detour through double
  // would lose it.
  c->YStep = std::nextafterl(1.0L, 2.0L);
  // Minus zero equals zero as a number; only the comparison of bytes sees a lost sign.
  c->SubdivThreshold10 = -0.0L;
  c->XDivCount = -7;
  c->MedianRanks = true;
  c->Ratio = 1.0L / 3;
  c->DesignName = "Caf\xC3\xA9 grid";
  auto& e = c->Labels.Append(std::make_unique<TextLabel>());
  e.LabelText = "Hello \xCE\xB1";
  e.LabelX = 10.0L / 3;
  e.CellColumn = 4;
  const std::vector<uint8_t> a = DesignBytes(*c);
  // Base layout offsets.
  EXPECT_EQ(a[0], 0);
  // This is the length byte of FrameClassName, 7 for "TFrCart".
  EXPECT_EQ(a[100], 7);  // "CartesianEditor"
  EXPECT_EQ(GetInt32(&a[201]), 1);
  StreamReader r(a);
  // The kind is passed in and is also the first byte the reader holds, so the reader starts at
  // byte 0 and must end with nothing left.
  auto back = CreateDesignFromStream(a[0], r);
  EXPECT_EQ(r.Left(), 0u);
  EXPECT_EQ(DesignBytes(*back), a);
  EXPECT_EQ(back->DesignName, "Caf\xC3\xA9 grid");
  EXPECT_EQ(back->Labels[0].LabelText, "Hello \xCE\xB1");
  // Own part: 89 bytes after the base and the label.
  auto plain = CreateDesign(0);
  EXPECT_EQ(DesignBytes(*plain).size(), 205u + 89u);
}

// A round trip cannot see two fields swapped; saved files can.
TEST_F(DesignTest, CartOwnFieldsSitAtTheirOffsets) {
  auto d = CreateDesign(0);
  auto* c = dynamic_cast<CartesianPaper*>(d.get());
  c->XScaleKind = 3, c->YScaleKind = 7;
  // Each integer field gets a value of its own, so two swapped fields cannot both match below.
  c->XDivIndex = 11, c->YDivIndex = 12, c->XDivCount = 13, c->YDivCount = 14;
  c->WithSubdiv = false;
  c->SubdivThreshold10 = 1.5L, c->SubdivThreshold5 = 2.5L, c->SubdivThreshold2 = 3.5L;
  c->XMediumEvery = 21, c->XMajorEvery = 22, c->YMediumEvery = 23, c->YMajorEvery = 24;
  c->XStep = 4.5L, c->YStep = 5.5L;
  c->XGraduations = false, c->YGraduations = true, c->ExtraAxes = true, c->MedianRanks = false;
  const std::vector<uint8_t> a = DesignBytes(*c);
  // The size is asserted first because the reads below go straight through a pointer.
  ASSERT_EQ(a.size(), 205u + 89u);
  const uint8_t* own = a.data() + 205;
  const struct {
    size_t at;
    int32_t value;
  } ints[] = {{2, 11}, {6, 12}, {10, 13}, {14, 14}, {49, 21}, {53, 22}, {57, 23}, {61, 24}};
  for (const auto& f : ints) EXPECT_EQ(GetInt32(own + f.at), f.value) << "offset " << f.at;
  const struct {
    size_t at;
    // An Extended takes 10 bytes in the stream. These values are exact in binary, so they can be
    // compared for equality after narrowing to double.
    double value;
  } exts[] = {{19, 1.5}, {29, 2.5}, {39, 3.5}, {65, 4.5}, {75, 5.5}};
  for (const auto& f : exts) EXPECT_EQ(static_cast<double>(DecodeExtended(own + f.at)), f.value) << "offset " << f.at;
  const struct {
    size_t at;
    uint8_t value;
  } bytes[] = {{0, 3}, {1, 7}, {18, 0}, {85, 0}, {86, 1}, {87, 1}, {88, 0}};
  for (const auto& f : bytes) EXPECT_EQ(own[f.at], f.value) << "offset " << f.at;
}

TEST_F(DesignTest, AssignCopiesEverythingButScreenState) {
  auto d = CreateDesign(0);
  auto* c = dynamic_cast<CartesianPaper*>(d.get());
  c->YMajorEvery = 3;
  c->FrameClassName = std::string(25, 'F');
  c->DesignName = std::string(40, 'n');
  auto& e = c->Labels.Append(std::make_unique<TextLabel>());
  e.LabelText = "t";
  // The outline belongs to the screen state, so the copy must have the default point here.
  e.Outline[1] = {5, 6};
  auto copy = CopyDesign(*c);
  EXPECT_EQ(copy->FrameClassName.size(), 20u);
  EXPECT_EQ(copy->DesignName.size(), 30u);
  EXPECT_EQ(dynamic_cast<CartesianPaper*>(copy.get())->YMajorEvery, 3);
  ASSERT_EQ(copy->Labels.Count(), 1u);
  EXPECT_EQ(copy->Labels[0].LabelText, "t");
  EXPECT_EQ(copy->Labels[0].Outline[1], Point{});
}

TEST_F(DesignTest, ShortStringLengthBeyondItsRoomIsCut) {
  auto d = CreateDesign(0);
  std::vector<uint8_t> a = DesignBytes(*d);
  a[100] = 200;  // FrameClassName length byte
  // With the room filled, a string that merely ended at a NUL cannot pass for one cut at 20
  // characters.
  std::fill(a.begin() + 101, a.begin() + 121, uint8_t{'F'});  // a room full of characters, no NUL
  StreamReader r(a);
  auto back = CreateDesignFromStream(0, r);
  EXPECT_EQ(back->FrameClassName.size(), 20u);
}

TEST_F(DesignTest, UnknownKindsAreRefused) {
  auto d = CreateDesign(0);
  const std::vector<uint8_t> a = DesignBytes(*d);
  // 255 is the largest kind a single byte can hold.
  std::vector<int> kinds{44, 255};
  for (int k = 0; k < kKindCount; ++k)
    if (!KindBuilt(k)) kinds.push_back(k);
  for (int k : kinds) {
    StreamReader r(a);
    EXPECT_THROW(CreateDesignFromStream(k, r), StreamError) << k;
  }
}

// A limit shown in inches and typed back comes out a hair beyond it in cm.
TEST_F(DesignTest, NearlyInRangeTakesBackAConvertedLimit) {
  const Extended inch = 2.54L;
  // The first case below proves something only if the conversion really overshoots the limit, so
  // that is made sure of first.
  ASSERT_GT(0.1L / inch * inch, 0.1L);
  const struct {
    Extended v, lo, hi;
    bool in;
  } cases[] = {
      {0.1L / inch * inch, 0, 0.1L, true},
      {0.4L / inch * inch, 0.4L, 5, true},
      {0.1L * (1 + 1e-6L), 0, 0.1L, false},
      {0.4L * (1 - 1e-6L), 0.4L, 5, false},
      {std::nanl(""), 0, 1, false},
      {HUGE_VALL, 0, 1, false},
      {-HUGE_VALL, -1, 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(NearlyInRange(c.v, c.lo, c.hi), c.in) << double(c.v);
}
