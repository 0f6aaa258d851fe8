#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "Fixtures.h"
#include "model/Design.h"
#include "model/ScaleKinds.h"
#include "designs/rectangular/CartesianPaper.h"
#include "designs/statistics/Scales.h"
#include "kinds/KindTable.h"

namespace {
// Values from Python's statistics.NormalDist and math.log, computed apart from this code.
const struct {
  double p, z;
} kProbits[] = {{0.001, -3.090232306}, {0.005, -2.575829304}, {0.01, -2.326347874}, {0.05, -1.644853627},
                {0.1, -1.281551566},   {0.2, -0.841621234},   {0.3, -0.524400513},  {0.4, -0.253347103},
                {0.6, 0.253347103},    {0.7, 0.524400513},    {0.9, 1.281551566},   {0.95, 1.644853627},
                {0.99, 2.326347874},   {0.995, 2.575829304},  {0.999, 3.090232306}};

const LineSet kDistinct{"t", 0x0000FF, 30, 0x00FF00, 20, 0xFF0000, 10};

int LevelOf(const Pen& p) {
  for (int l = 0; l < 3; ++l)
    if (p.color == kDistinct.LevelPen(l).color) return l;
  return -1;
}

struct DrawnPage {
  std::vector<SeenLine> lines;
  std::vector<std::string> texts;
};

// Draws a design with only an abscissa of the given kind (the ordinate draws nothing).
DrawnPage DrawAbscissa(uint8_t kind, int32_t divIndex, Extended areaWidth, bool subdiv = true) {
  auto d = CreateDesign(0);
  auto* c = static_cast<CartesianPaper*>(d.get());
  c->XScaleKind = kind;
  c->XDivIndex = divIndex;
  c->YScaleKind = skNone;
  c->WithSubdiv = subdiv;
  c->AreaLeft = 1, c->AreaRight = 1 + areaWidth, c->AreaTop = 1, c->AreaBottom = 20;
  c->UpdateAreaSize();
  c->LineStyles = kDistinct;
  Metafile mf;
  FixedTextMeasurer m;
  RenderMetafile(mf, m, *c, false, dmOutput);
  DrawnPage out;
  out.lines = LinesOf(mf);
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::TextOut) out.texts.push_back(r.text);
  return out;
}

int CountLevel(const DrawnPage& d, int level) {
  return static_cast<int>(std::count_if(d.lines.begin(), d.lines.end(), [&](const SeenLine& l) { return LevelOf(l.pen) == level; }));
}

std::set<std::string> Texts(const DrawnPage& d) { return {d.texts.begin(), d.texts.end()}; }
}  // namespace

TEST(ScaleFunctions, AgreeWithIndependentValues) {
  for (const auto& k : kProbits) EXPECT_NEAR(static_cast<double>(Probit(k.p)), k.z, 1e-4) << k.p;
  EXPECT_EQ(Probit(0.5L), 0);
  EXPECT_EQ(NormalCdf(0), 0.5L);
  EXPECT_NEAR(static_cast<double>(NormalCdf(1.96L)), 0.975002104852, 1e-6);
  EXPECT_NEAR(static_cast<double>(NormalCdf(-1.2L)), 0.115069670222, 1e-6);
  EXPECT_NEAR(static_cast<double>(NormalCdf(3.09L)), 0.998999217523, 1e-6);
  for (double p : {0.01, 0.2, 0.4}) EXPECT_EQ(Probit(p), -Probit(1 - static_cast<Extended>(p)));
  EXPECT_NEAR(static_cast<double>(WeibullTransform(0.001L)), -6.907255070524, 1e-12);
  EXPECT_NEAR(static_cast<double>(WeibullTransform(0.998L)), 1.826902665601, 1e-12);
  EXPECT_NEAR(static_cast<double>(Logit(0.07L)), -2.586689344098, 1e-12);
  EXPECT_NEAR(static_cast<double>(Logit(0.97L)), 3.476098689835, 1e-12);
}

// Any kind and index, as a damaged design holds them: an entry of the kind's list, clamped, or none.
TEST(ScaleFunctions, DivisionChoiceOfAnyKindAndIndex) {
  for (int k = 0; k <= 255; ++k)
    for (int32_t i : {std::numeric_limits<int32_t>::min(), -1, 0, 3, 99, std::numeric_limits<int32_t>::max()}) {
      const auto kind = static_cast<uint8_t>(k);
      const ScaleKind& sk = ScaleKindOf(kind);
      const DivisionChoice& c = DivisionChoiceOf(kind, i);
      if (sk.DivisionCount > 0) {
        EXPECT_EQ(&c, &sk.Divisions[std::clamp(i, 0, sk.DivisionCount - 1)]) << k << " " << i;
      } else {
        EXPECT_EQ(c.Size, 0) << k;
        EXPECT_STREQ(c.Caption, "") << k;
      }
    }
}

TEST(ScaleFunctions, ProbabilityPositionsHoldOnAThirtyCentimetreAxis) {
  // Position error of every point of the wide range stays under 0.001 cm over 30 cm.
  const Extended span = -2 * Probit(0.001L);
  const double exactSpan = 2 * 3.090232306;
  for (const auto& k : kProbits) {
    const double ours = static_cast<double>((Probit(k.p) - Probit(0.001L)) * 30 / span);
    const double exact = (k.z + 3.090232306) * 30 / exactSpan;
    EXPECT_NEAR(ours, exact, 0.001) << k.p;
  }
  EXPECT_EQ(ProbabilityPoints[0], 0.001L);
  EXPECT_EQ(ProbabilityPoints[27], 0.91L);
  EXPECT_EQ(ProbabilityPoints[44], 0.999L);
}

class ScaleDrawTest : public CoreTest {};

TEST_F(ScaleDrawTest, LogDecadeLabelSets) {
  const struct {
    Extended width;
    std::set<std::string> digits;
  } cases[] = {
      {15.6L, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {9.6L, {"1", "2", "3", "5", "8"}},
      {6.6L, {"1", "2", "5"}},
  };
  for (const auto& c : cases) {
    const DrawnPage d = DrawAbscissa(skLog, 2, c.width);  // 3 decades
    EXPECT_EQ(Texts(d), c.digits) << static_cast<double>(c.width);
    EXPECT_EQ(CountLevel(d, 0), 4);
    EXPECT_EQ(CountLevel(d, 1), 3 * 8);
  }
}

TEST_F(ScaleDrawTest, QuadraticStartValues) {
  // "0 to 80": majors 10..80 and 0 apart, mediums from 11.
  DrawnPage d = DrawAbscissa(skQuadratic, 6, 20);
  EXPECT_EQ(CountLevel(d, 0), 15 + 1);
  EXPECT_EQ(CountLevel(d, 1), 69 - 13);  // 11..79 without the multiples of 5
  EXPECT_EQ(d.texts.back(), "0");
  EXPECT_EQ(d.texts.front(), "10");
  // "0 to 20": the line at 0 twice.
  d = DrawAbscissa(skQuadratic, 1, 20);
  EXPECT_EQ(std::count(d.texts.begin(), d.texts.end(), "0"), 2);
  // Square root starts at 0: majors 0..20 once each.
  d = DrawAbscissa(skSquareRoot, 1, 20);
  EXPECT_EQ(CountLevel(d, 0), 5);
  EXPECT_EQ(std::count(d.texts.begin(), d.texts.end(), "0"), 1);
}

TEST_F(ScaleDrawTest, ShortProbabilityAbscissaSkipsTheMiddleLabels) {
  DrawnPage d = DrawAbscissa(skProbability, 0, 8.2L);  // grid under 8 cm once the label margins are off
  EXPECT_EQ(Texts(d), (std::set<std::string>{"0.01", "0.10", "0.90", "0.99"}));
  d = DrawAbscissa(skProbability, 0, 12);
  EXPECT_TRUE(Texts(d).count("0.50"));
  EXPECT_EQ(CountLevel(d, 0), 10);
  EXPECT_EQ(CountLevel(d, 1), 16 + 1);  // the upper end is drawn with the medium pen
}

TEST_F(ScaleDrawTest, SubdivisionsFollowTheSwitchAndThresholds) {
  for (uint8_t kind : {skLog, skQuadratic, skSquareRoot, skProbability, skRayleigh})
    EXPECT_EQ(CountLevel(DrawAbscissa(kind, 0, 18, false), 2), 0) << int(kind);
  // One decade of 10 cm: interval 1-2 is 3.01 cm long (10 subdivisions), 9-10 is 0.46 cm (2).
  const DrawnPage d = DrawAbscissa(skLog, 0, 10.4L);
  EXPECT_GT(CountLevel(d, 2), 9 + 4);
}

TEST_F(ScaleDrawTest, SubdivisionComparisonIsStrict) {
  auto d = CreateDesign(0);
  auto* c = static_cast<CartesianPaper*>(d.get());
  c->XScaleKind = skQuadratic;
  c->XDivIndex = 0;  // 0 to 10: interval 9-10 is 19 % of the axis
  c->YScaleKind = skNone;
  c->XGraduations = false;
  c->AreaLeft = 0, c->AreaRight = 10, c->AreaTop = 0, c->AreaBottom = 10;
  c->UpdateAreaSize();
  c->LineStyles = kDistinct;
  // The threshold equals the length of interval 9-10 on the 10 cm axis, as the drawing computes it.
  c->SubdivThreshold10 = Square(10.0L / 10) * 10 - Square(9.0L / 10) * 10;
  c->SubdivThreshold5 = 0.05L;
  c->SubdivThreshold2 = 0.01L;
  Metafile mf;
  FixedTextMeasurer m;
  RenderMetafile(mf, m, *c, false, dmOutput);
  std::vector<int32_t> xs;
  for (const SeenLine& l : LinesOf(mf))
    if (LevelOf(l.pen) == 2) xs.push_back(l.a.x);
  // Interval 9-10 gets 4 lines (5 parts), not 9: its length equals the threshold.
  const int32_t x9 = -31000 + Nearest(0.81L * 10000), x10 = -31000 + 10000;
  const auto inLast = std::count_if(xs.begin(), xs.end(), [&](int32_t x) { return x > x9 && x < x10; });
  EXPECT_EQ(inLast, 4);
}

TEST_F(ScaleDrawTest, RayleighAndLogitLabels) {
  DrawnPage d = DrawAbscissa(skRayleigh, 0, 10);  // short axis
  EXPECT_EQ(Texts(d), (std::set<std::string>{"0.01", "0.10", "0.50", "0.90", "0.99"}));
  d = DrawAbscissa(skRayleigh, 1, 10);
  EXPECT_EQ(Texts(d), (std::set<std::string>{"0.001", "0.010", "0.050", "0.100", "0.900", "0.990"}));

  auto p = CreateDesign(0);
  auto* c = static_cast<CartesianPaper*>(p.get());
  c->XScaleKind = skNone;
  c->YScaleKind = skLogit;
  c->YGraduations = false;  // logit figures are written anyway
  c->UpdateAreaSize();
  Metafile mf;
  FixedTextMeasurer m;
  RenderMetafile(mf, m, *c, false, dmOutput);
  std::vector<std::string> texts;
  for (const MetafileRecord& r : mf.Records)
    if (r.op == RecordOp::TextOut) texts.push_back(r.text);
  EXPECT_EQ(texts.size(), 11u);
  EXPECT_EQ(texts.front(), "0.07");
  EXPECT_EQ(texts.back(), "0.97");
}
