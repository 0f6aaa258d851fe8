/*
 * Draws a rectangular grid whose two axes each have their own scale, such as even steps,
 * logarithmic, probability or Mercator. Draw first calls SetUpGeometry, which measures the labels,
 * takes their margins off the area and centres the trimmed grid in what remains. It then makes
 * three passes, from minor to major lines, and AxisLines looks up the line method for each axis's
 * scale kind. Those methods work in cm from the left or bottom edge; VerticalLine and
 * HorizontalLine turn that into logical units.
 */
#include "designs/rectangular/CartesianPaper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "model/Entry.h"
#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "designs/statistics/Scales.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

// Any kind other than imperial falls back to metric, so a caller may pass a scale kind that has no
// unit of its own.
Extended UnitLength(uint8_t k) { return ScaleKindOf(k == skImperial ? skImperial : skMetric).UnitLength; }

Extended DivisionSize(uint8_t k, int32_t i) { return DivisionChoiceOf(k == skImperial ? skImperial : skMetric, i).Size; }

void CartesianPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<CartesianPaper>());
  DesignName = "Standard rectangular";
  XScaleKind = YScaleKind = skMetric;
  XDivIndex = YDivIndex = 1;
  XDivCount = YDivCount = 10;
  WithSubdiv = GlobalSettings.WithSubdiv;
  SubdivThreshold10 = GlobalSettings.SubdivThreshold10;
  SubdivThreshold5 = GlobalSettings.SubdivThreshold5;
  SubdivThreshold2 = GlobalSettings.SubdivThreshold2;
  // The major setting counts medium lines, not single ones: with 5 and 5, every 5th line is medium
  // and every 25th is major.
  XMediumEvery = XMajorEvery = YMediumEvery = YMajorEvery = 5;
  // A custom step of 0 draws no lines, because LinearLines rejects it. On a Mercator grid XStep
  // holds the latitude in degrees instead.
  XStep = YStep = 0;
  XGraduations = YGraduations = true;
  ExtraAxes = MedianRanks = false;
  LineStyles = GlobalSettings.MultiLineSet;
  TakeSheet();
  PlaceAreaInsetLeftBottom(SheetWidth, SheetHeight);
}

// For a nonzero Kind only the thresholds are checked here, so a derived paper that restricts its
// divisions has to do so itself, as the triangular one does.
bool CartesianPaper::OwnValuesInRange() const {
  // The standard grid's axis editors list the scale kinds up to Rayleigh, each with its divisions.
  const bool standard = Kind != 0 || (DivIndexInRange(XScaleKind, XDivIndex, skRayleigh) &&
                                      DivIndexInRange(YScaleKind, YDivIndex, skRayleigh));
  return standard && SubdivThresholdsInRange(SubdivThreshold10, SubdivThreshold5, SubdivThreshold2);
}

// Returns the room the labels need, in logical units. The font must already be set on the canvas,
// since the widths are measured with it. Vertical margins and LabelGap carry the sign of the font
// height, so with a negative height subtracting LabelGap widens a margin.
CartesianPaper::Margins CartesianPaper::LabelMargins(const GridLayout& g) const {
  Margins m;
  const auto cx = [&](const std::string& s) { return g.canvas->TextWidth(s); };
  const int32_t h = g.FontHeight;
  int32_t halfWidth = 0, ordWidth = 0;
  if (XGraduations) {
    const EndLabels ends = EndLabelsOf(XScaleKind, XDivIndex, true);
    // The Mercator caption runs under the grid.
    if (ScaleKindOf(XScaleKind).Trim == TrimRule::Mercator) m.bottom = h + g.LabelGap;
    if (!ends.first.empty()) {
      // Abscissa labels are centred on their lines, so half of the first and half of the last
      // stick out past the grid.
      halfWidth = cx(ends.first) / 2;
      m.right = cx(ends.last) / 2;
      m.bottom = h + g.LabelGap;
    }
  }
  if (YGraduations) {
    const EndLabels ends = EndLabelsOf(YScaleKind, YDivIndex, false);
    if (YScaleKind == skRayleigh && MedianRanks) m.right = cx(std::to_string(YDivCount)) - g.LabelGap;
    if (!ends.first.empty()) {
      ordWidth = cx(ends.first) - g.LabelGap;
      m.top = h;
    }
  }
  // Both kinds of label share the left margin, so the wider need decides and the two are not
  // added.
  m.left = std::max(halfWidth, ordWidth);
  return m;
}

Extended CartesianPaper::Trimmed(Extended usable, uint8_t kind, Extended step) const {
  switch (ScaleKindOf(kind).Trim) {
    case TrimRule::UnitLength: return FitToStep(usable, ScaleKindOf(kind).UnitLength);
    case TrimRule::Step: return FitToStep(usable, step);
    case TrimRule::Mercator:
      // The abscissa unit is the ordinate's shortened by the cosine of the latitude: at 60 degrees
      // it is half as long.
      return FitToStep(usable, std::cos(XStep * kPi / 180) * UnitLength(YScaleKind));
    case TrimRule::None: break;
  }
  return usable;
}

// The order matters: the scales give the font height, the font must be set before the margins are
// measured, and the margins decide the usable size that is then trimmed. The margins are in
// logical units, the grid width and height in cm.
CartesianPaper::GridLayout CartesianPaper::SetUpGeometry(Canvas& c, int32_t width, int32_t height, const LineSet& ls) const {
  GridLayout g;
  g.canvas = &c;
  g.lineSet = &ls;
  g.XScale = width / AreaWidth;
  g.YScale = height / AreaHeight;
  // The font is 0.2 cm high and the gap a fifth of that. With a YScale of -100 they come to -20
  // and -4; the sign is kept and later offsets rely on it.
  g.FontHeight = Nearest(g.YScale * 200 / 1000);
  g.LabelGap = g.FontHeight / 5;
  c.SetFont({"Arial", g.FontHeight, 0, BlackGraduations ? 0u : ls.MajorColor, 0});
  const Margins m = LabelMargins(g);
  const Extended usableW = static_cast<Extended>(width - (m.left + m.right)) / g.XScale;
  const Extended usableH = static_cast<Extended>(height - (m.top + m.bottom)) / g.YScale;
  g.GridWidth = Trimmed(usableW, XScaleKind, XStep);
  g.GridHeight = Trimmed(usableH, YScaleKind, YStep);
  // What trimming left over is split evenly between the two sides. The right and bottom edges are
  // built from the rounded left and top, so all lines share the same starting point.
  g.GridLeft = Nearest((usableW - g.GridWidth) / 2 * g.XScale) + m.left - c.OriginX();
  g.GridRight = Nearest(g.GridWidth * g.XScale) + g.GridLeft;
  g.GridTop = Nearest((usableH - g.GridHeight) / 2 * g.YScale) + m.top + c.OriginY();
  g.GridBottom = Nearest(g.GridHeight * g.YScale) + g.GridTop;
  return g;
}

DrawResult CartesianPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  const GridLayout g = SetUpGeometry(c, width, height, ls);
  // Major lines come last so that they lie over the finer lines they cross. The ordinate's major
  // pass is the very last call, which RayleighLines relies on to put its extras on top.
  for (int level = 2; level >= 0; --level) {
    AxisLines(g, true, level);
    AxisLines(g, false, level);
  }
  return {};
}

// Indexed by scale kind, so the order must match the values of the scale kinds. A new kind needs
// an entry here, since a missing one would be a null method pointer.
const CartesianPaper::LinesFunction CartesianPaper::kLines[kScaleKindCount] = {
    &CartesianPaper::StepLines,     &CartesianPaper::StepLines,       &CartesianPaper::StepLines,        &CartesianPaper::LogLines,
    &CartesianPaper::QuadraticLines, &CartesianPaper::SquareRootLines, &CartesianPaper::ProbabilityLines, &CartesianPaper::RayleighLines,
    &CartesianPaper::StepLines,     &CartesianPaper::LogitLines,      &CartesianPaper::NoLines,          &CartesianPaper::MercatorLines,
};

void CartesianPaper::AxisLines(const GridLayout& g, bool abscissa, int level) const {
  const uint8_t k = abscissa ? XScaleKind : YScaleKind;
  (this->*kLines[k < kScaleKindCount ? k : uint8_t{skNone}])(g, abscissa, level);
}

// Evenly spaced lines: a division of the list, a count across the grid, or the design's own step.
void CartesianPaper::StepLines(const GridLayout& g, bool abscissa, int level) const {
  const uint8_t kind = abscissa ? XScaleKind : YScaleKind;
  const int32_t medium = abscissa ? XMediumEvery : YMediumEvery;
  const int32_t major = abscissa ? XMajorEvery : YMajorEvery;
  if (kind == skNDivided) {
    const int32_t divCount = abscissa ? XDivCount : YDivCount;
    // The step follows from the trimmed grid: 18 cm in 10 parts gives 1.8 cm. The test keeps a
    // zero count from dividing.
    if (divCount > 0) LinearLines(g, abscissa, level, (abscissa ? g.GridWidth : g.GridHeight) / divCount, medium, major);
  } else if (kind == skCustomStep) {
    LinearLines(g, abscissa, level, abscissa ? XStep : YStep, medium, major);
  } else {
    LinearLines(g, abscissa, level, DivisionSize(kind, abscissa ? XDivIndex : YDivIndex), medium, major);
  }
}

// Longitudes at the ordinate's divisions shortened by the latitude, and the caption.
void CartesianPaper::MercatorLines(const GridLayout& g, bool abscissa, int level) const {
  // The abscissa call does all the work here. Its lines take the division, medium and major
  // settings of the ordinate, so that both directions follow the same graduation.
  if (!abscissa) return;
  LinearLines(g, true, level, std::cos(XStep * kPi / 180) * DivisionSize(YScaleKind, YDivIndex),
              YMediumEvery, YMajorEvery);
  g.canvas->SetTextAlign(taLeft | taTop);
  // The caption is written in the major pass only, otherwise it would be drawn three times. The
  // two bytes at its end are the degree sign in UTF-8.
  if (level == 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1Lf", XStep);
    g.canvas->TextOut(g.GridLeft, g.GridBottom + g.LabelGap, std::string("Mercator grid - latitude = ") + buf + "\xC2\xB0");
  }
}

void CartesianPaper::ScaleLine(const GridLayout& g, bool abscissa, int level, Extended pos, const std::string* label) const {
  if (abscissa)
    VerticalLine(g, level, label, pos);
  else
    HorizontalLine(g, level, label, pos);
}

// Fills the interval between two neighbouring scale values u and v with minor lines, without
// drawing its ends. The width in cm picks the number of parts, but the lines are evenly spaced in
// value, not in distance. On a 10 cm decade, 1 to 2 is about 3.01 cm wide; with a first threshold
// of 1 it gets nine lines, at 1.1 to 1.9.
void CartesianPaper::Subdivide(const GridLayout& g, bool abscissa, Extended u, Extended v, const Position& pos) const {
  if (!WithSubdiv) return;
  const Extended gap = pos(v) - pos(u);
  int parts = 0;
  if (gap > SubdivThreshold10)
    parts = 10;
  else if (gap > SubdivThreshold5)
    parts = 5;
  else if (gap > SubdivThreshold2)
    parts = 2;
  for (int j = 1; j < parts; ++j) ScaleLine(g, abscissa, 2, pos(u + (v - u) * j / parts), nullptr);
}

void CartesianPaper::LogLines(const GridLayout& g, bool abscissa, int level) const {
  const Extended L = abscissa ? g.GridWidth : g.GridHeight;
  const bool grad = abscissa ? XGraduations : YGraduations;
  // The division index stands for one decade less than is drawn: 0 to 7 give 1 to 8 decades, and
  // values outside are clamped, which also keeps the division below from meeting zero.
  const int n = std::clamp(abscissa ? XDivIndex : YDivIndex, 0, 7) + 1;
  const Extended d = L / n;
  static const std::string one = "1";
  if (level == 0) {
    for (int i = 0; i <= n; ++i) ScaleLine(g, abscissa, 0, i * d, grad ? &one : nullptr);
    return;
  }
  // Digits written inside a decade, fewer when decades are short.
  const auto labelled = [&](int k) {
    if (!grad) return false;
    if (d > 4) return true;
    if (d > 2.5L) return k == 1 || k == 2 || k == 3 || k == 5 || k == 8;
    return k == 1 || k == 2 || k == 5;
  };
  for (int i = 0; i < n; ++i) {
    const Extended a = i * d;
    // Maps 1 to 10 onto one decade starting at a. With d = 10, the digit 2 falls 3.01 cm into the
    // decade.
    const Position pos = [a, d](Extended t) { return a + std::log10(t) * d; };
    if (level == 1) {
      for (int k = 2; k <= 9; ++k) {
        const std::string text = std::to_string(k);
        ScaleLine(g, abscissa, 1, pos(k), labelled(k) ? &text : nullptr);
      }
    } else {
      for (int k = 1; k <= 9; ++k) Subdivide(g, abscissa, k, k + 1, pos);
    }
  }
}

// Places the values 0 to R by their square or their square root, scaled so that R lands on the far
// edge. Multiples of 5 are major and the other whole numbers medium.
void CartesianPaper::PowerLines(const GridLayout& g, bool abscissa, int level, bool square) const {
  const Extended L = abscissa ? g.GridWidth : g.GridHeight;
  const bool grad = abscissa ? XGraduations : YGraduations;
  const int32_t R = PowerRange(abscissa ? XDivIndex : YDivIndex);
  const Position pos = [R, L, square](Extended v) { return (square ? Square(v / R) : SquareRoot(v / R)) * L; };
  // Squaring crowds the low values together, so the lines start later as R grows. With R = 50 on
  // 20 cm, the value 5 is only 0.2 cm from zero, and the medium lines start at 6. The square root
  // scale spreads the low values and starts at 0.
  const int32_t s = square ? (R <= 20 ? 1 : R <= 50 ? 6 : 11) : 0;
  if (level == 0) {
    // Integer division makes the first major value 0, 5 or 10 for s = 1, 6 or 11. The zero line is
    // added separately below for the square scale, which may have skipped it.
    for (int32_t k = s / 5; k <= R / 5; ++k) {
      const std::string text = std::to_string(5 * k);
      ScaleLine(g, abscissa, 0, pos(5 * k), grad ? &text : nullptr);
    }
    if (s > 0) {
      static const std::string zero = "0";
      ScaleLine(g, abscissa, 0, pos(0), grad ? &zero : nullptr);
    }
  } else if (level == 1) {
    for (int32_t v = s; v < R; ++v)
      if (v % 5 != 0) ScaleLine(g, abscissa, 1, pos(v), nullptr);
  } else {
    for (int32_t v = s; v < R; ++v) Subdivide(g, abscissa, v, v + 1, pos);
  }
}

namespace {
struct IndexRange {
  int from, to;  // inclusive
};
}  // namespace

void CartesianPaper::ProbabilityLines(const GridLayout& g, bool abscissa, int level) const {
  const Extended L = abscissa ? g.GridWidth : g.GridHeight;
  const bool grad = abscissa ? XGraduations : YGraduations;
  const bool wide = (abscissa ? XDivIndex : YDivIndex) == 1;
  // The probit is symmetric about 0.5, so the upper end is minus the lower one and the span is
  // twice its size. This puts 0.5 at the middle of the axis.
  const Extended m = Probit(wide ? 0.001L : 0.01L), span = -2 * m;
  const Position pos = [m, span, L](Extended p) { return (Probit(p) - m) * L / span; };
  const int decimals = wide ? 3 : 2;
  const auto text = [&](int i) { return FormatFixed(ProbabilityPoints[i], decimals); };
  if (level == 0) {
    // On a short abscissa the middle labels would run into each other.
    const bool middleLabels = !abscissa || L > (wide ? 13 : 8);
    const std::vector<int> majors =
        wide ? std::vector<int>{0, 9, 18, 19, 20, 21, 22, 23, 24, 25, 26, 35} : std::vector<int>{9, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    for (int i : majors) {
      const bool middle = i >= 19 && i <= 25;
      const std::string t = text(i);
      ScaleLine(g, abscissa, 0, pos(ProbabilityPoints[i]), grad && (!middle || middleLabels) ? &t : nullptr);
    }
    // The far edge is placed at L directly rather than computed from its point, and uses the
    // medium pen although it belongs to the major pass.
    const std::string upper = text(wide ? 44 : 35);
    ScaleLine(g, abscissa, 1, L, grad ? &upper : nullptr);
  } else if (level == 1) {
    const std::vector<IndexRange> mediums =
        wide ? std::vector<IndexRange>{{1, 8}, {10, 17}, {27, 34}, {36, 43}} : std::vector<IndexRange>{{10, 17}, {27, 34}};
    for (const IndexRange& r : mediums)
      for (int i = r.from; i <= r.to; ++i) ScaleLine(g, abscissa, 1, pos(ProbabilityPoints[i]), nullptr);
  } else {
    // Whatever their order, these ranges join without gaps, from index 0 to 44 or from 9 to 35.
    // The loop also reads the point after each index, so the table must reach index 44.
    const std::vector<IndexRange> minors =
        wide ? std::vector<IndexRange>{{0, 8}, {9, 17}, {18, 25}, {26, 34}, {35, 43}}
             : std::vector<IndexRange>{{18, 25}, {9, 17}, {26, 34}};
    for (const IndexRange& r : minors)
      for (int i = r.from; i <= r.to; ++i) Subdivide(g, abscissa, ProbabilityPoints[i], ProbabilityPoints[i + 1], pos);
  }
}

void CartesianPaper::RayleighLines(const GridLayout& g, bool abscissa, int level) const {
  RayleighScale(g, abscissa, level);
  // The extras belong to the ordinate and are drawn once, in its major pass.
  if (!abscissa && level == 0) RayleighExtras(g);
}

void CartesianPaper::RayleighScale(const GridLayout& g, bool abscissa, int level) const {
  const Extended L = abscissa ? g.GridWidth : g.GridHeight;
  const bool grad = abscissa ? XGraduations : YGraduations;
  const bool wide = (abscissa ? XDivIndex : YDivIndex) == 1;
  const Extended pmin = wide ? 0.001L : 0.01L, pmax = wide ? 0.998L : 0.99L;
  // Unlike the probit, this transform is not symmetric, so both ends have to be computed to get
  // the span.
  const Extended m = WeibullTransform(pmin), span = WeibullTransform(pmax) - m;
  const Position pos = [m, span, L](Extended p) { return (WeibullTransform(p) - m) * L / span; };
  const int decimals = wide ? 3 : 2;
  const bool longAxis = L > 12;
  // Holds the indices of the points that get a label, fewer on an axis of 12 cm or less. It
  // includes medium points such as 13, so the label test in point applies at every level it draws.
  std::vector<int> set;
  if (abscissa && !wide)
    set = longAxis ? std::vector<int>{9, 10, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26} : std::vector<int>{9, 18, 22, 26};
  else if (abscissa)
    set = longAxis ? std::vector<int>{0, 1, 4, 9, 10, 13, 18, 19, 22, 26, 35} : std::vector<int>{0, 9, 13, 18, 26, 35};
  else if (!wide)
    set = longAxis ? std::vector<int>{9, 10, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26} : std::vector<int>{9, 13, 18, 22, 26};
  else
    set = longAxis ? std::vector<int>{0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 26, 35, 43}
                   : std::vector<int>{0, 4, 9, 13, 18, 22, 26, 35, 43};
  const auto point = [&](int lv, int i) {
    const bool labelled = grad && std::find(set.begin(), set.end(), i) != set.end();
    const std::string t = FormatFixed(ProbabilityPoints[i], decimals);
    ScaleLine(g, abscissa, lv, pos(ProbabilityPoints[i]), labelled ? &t : nullptr);
  };
  const auto run = [&](int lv, std::initializer_list<IndexRange> ranges) {
    for (const IndexRange& r : ranges)
      for (int i = r.from; i <= r.to; ++i) point(lv, i);
  };
  if (level == 0) {
    if (wide) {
      run(0, {{0, 0}, {9, 9}, {18, 26}, {35, 35}});
    } else {
      run(0, {{9, 9}, {18, 26}});
      static const std::string top = "0.99";
      ScaleLine(g, abscissa, abscissa ? 0 : 1, L, grad ? &top : nullptr);
    }
  } else if (level == 1) {
    if (wide)
      run(1, {{1, 8}, {37, 37}, {39, 39}, {41, 41}, {43, 43}, {10, 17}, {27, 34}});
    else
      run(1, {{10, 17}, {27, 34}});
  } else {
    // The minor lines end with the interval from point 34 to 35, in the wide range too; above that
    // only the single medium points are drawn.
    for (int i = wide ? 0 : 9; i <= 34; ++i) Subdivide(g, abscissa, ProbabilityPoints[i], ProbabilityPoints[i + 1], pos);
  }
}

void CartesianPaper::RayleighExtras(const GridLayout& g) const {
  const bool wide = YDivIndex == 1;
  const Extended m = WeibullTransform(wide ? 0.001L : 0.01L);
  // The cm taken by one unit of the transform. For the narrow range on a 20 cm grid the span is
  // about 6.13, so s is about 3.26 and the 63.2 % level lies about 15 cm up.
  const Extended s = g.GridHeight / (WeibullTransform(wide ? 0.998L : 0.99L) - m);
  // The number of decades, worked out as in LogLines; the two must stay in step or the circle and
  // side axis lose their place on a logarithmic abscissa.
  const int32_t c = std::clamp(XDivIndex, 0, 7) + 1;
  const int32_t d = g.FontHeight / 4;
  const Extended y0 = (0 - m) * s;  // the 63.2 % level: WeibullTransform(1 - 1/e) = 0
  const int32_t Y0 = g.GridBottom - Nearest(y0 * g.YScale);
  SelectPen(*g.canvas, g.lineSet->LevelPen(0));
  if (ExtraAxes) {
    HorizontalLine(g, 0, nullptr, y0);
    const Extended r = std::abs(4 * d);
    BezierEllipse(*g.canvas, 0, g.GridLeft + Nearest(g.GridWidth / c * g.XScale), Y0, r, -r);
    // The side axis stands one natural logarithm unit, about 0.434 of a decade, left of the
    // circle's centre. On a logarithmic abscissa, a line through that centre with slope 2
    // therefore meets this axis at the mark labelled 2.
    const int32_t X = g.GridLeft + Nearest((1 - 1 / std::log(10.0L)) * g.GridWidth / c * g.XScale);
    // Chooses the ticks per unit by the room there is: s = 3.26 gives 10, about 0.33 cm apart.
    // Only whole units are labelled.
    const int k = s < 0.3L ? 1 : s < 0.8L ? 2 : s < 1.5L ? 5 : 10;
    g.canvas->MoveTo(X, Y0);
    const int32_t last = TruncInt(-m * k);
    for (int32_t i = 0; i <= last; ++i) {
      const int32_t Yi = g.GridBottom - Nearest((y0 - i * s / k) * g.YScale);
      g.canvas->LineTo(X, Yi);
      g.canvas->MoveTo(X - d, Yi);
      g.canvas->LineTo(X + d, Yi);
      // Returns the pen to the axis after the tick, so that the next LineTo continues the vertical
      // line.
      g.canvas->MoveTo(X, Yi);
      if (i > 0 && i % k == 0) g.canvas->TextOut(X + 4 * d, Yi - g.FontHeight, std::to_string(i / k));
    }
    g.canvas->LineTo(X, g.GridBottom);
  }
  if (MedianRanks) {
    // The ordinate's division count serves as the sample size here, capped to limit the number of
    // marks.
    const int32_t n = std::min(YDivCount, kMaxDrawLines);
    SelectPen(*g.canvas, g.lineSet->LevelPen(0));
    for (int32_t i = 1; i <= n; ++i) {
      // The usual approximation of the median rank: with n = 10 the first mark is at 0.7 / 10.4,
      // about 0.067, and the last at about 0.933.
      const Extended p = (i - 0.3L) / (n + 0.4L);
      const int32_t y = g.GridBottom - Nearest((WeibullTransform(p) - m) * s * g.YScale);
      g.canvas->MoveTo(g.GridRight - d, y);
      g.canvas->LineTo(g.GridRight + d, y);
      bool labelled;
      // Labels thin out as marks crowd: every 5th above 20, all up to 12 on a grid at least 7 cm
      // high, otherwise the even ones. The first and last are labelled in each case.
      if (n > 20)
        labelled = i % 5 == 0 || i == 1 || i == n;
      else if (g.GridHeight >= 7 && n <= 12)
        labelled = true;
      else
        labelled = i % 2 == 0 || i == 1 || i == n;
      if (labelled) g.canvas->TextOut(g.GridRight - d - g.LabelGap, y - g.FontHeight, std::to_string(i));
    }
  }
}

void CartesianPaper::LogitLines(const GridLayout& g, bool abscissa, int level) const {
  if (abscissa) return;
  const Extended L = g.GridHeight;
  const Extended m = Logit(0.07L), span = Logit(0.97L) - m;
  // Takes percentages, so the loops can count in whole numbers. The scale runs from 7 to 97 and is
  // not symmetric: 50 lies at about 0.43 of the height.
  const Position pos = [m, span, L](Extended q) { return (Logit(q / 100) - m) * L / span; };
  if (level == 0) {
    for (int q : {7, 10, 20, 30, 40, 50, 60, 70, 80, 90, 97}) {
      const std::string t = FormatFixed(q / 100.0L, 2);  // written whatever the graduations choice
      ScaleLine(g, false, 0, pos(q), &t);
    }
  } else if (level == 1) {
    // The second range includes 20, which the later major pass draws over.
    for (const IndexRange r : {IndexRange{8, 9}, IndexRange{11, 29}, IndexRange{81, 89}, IndexRange{91, 96}})
      for (int q = r.from; q <= r.to; ++q) ScaleLine(g, false, 1, pos(q), nullptr);
  } else {
    for (int q = 7; q <= 29; ++q) Subdivide(g, false, q, q + 1, pos);
    // Between 30 and 80 there are lines only at the tens, so whole tens are subdivided here
    // instead of single percents.
    for (int q = 30; q <= 70; q += 10) Subdivide(g, false, q, q + 10, pos);
    for (int q = 80; q <= 96; ++q) Subdivide(g, false, q, q + 1, pos);
  }
}

void CartesianPaper::LinearLines(const GridLayout& g, bool abscissa, int level, Extended step, int32_t mediumEvery, int32_t majorEvery) const {
  const Extended length = abscissa ? g.GridWidth : g.GridHeight;
  // Written as a negated test so that NaN is refused together with zero and negative steps.
  if (!(step > 0) || !std::isfinite(step)) return;
  // Rounding to the nearest count keeps the last line when a quotient such as 179.9999 should be
  // 180. The limit is checked before the cast, because converting an out-of-range value to an
  // integer is undefined.
  const Extended lines = std::nearbyintl(length / step);
  if (!(lines >= 0 && lines <= kMaxDrawLines)) return;  // NaN too
  const int32_t n = static_cast<int32_t>(lines);
  const long long majorPeriod = static_cast<long long>(mediumEvery) * majorEvery;
  for (int32_t i = 0; i <= n; ++i) {
    int lv = 2;
    if (majorPeriod != 0 && i % majorPeriod == 0)
      lv = 0;
    else if (mediumEvery != 0 && i % mediumEvery == 0)
      lv = 1;
    if (lv != level) continue;
    if (abscissa)
      VerticalLine(g, level, nullptr, i * step);
    else
      HorizontalLine(g, level, nullptr, i * step);
  }
}

void CartesianPaper::VerticalLine(const GridLayout& g, int level, const std::string* label, Extended x) const {
  SelectPen(*g.canvas, g.lineSet->LevelPen(level));
  const int32_t X = Nearest(x * g.XScale) + g.GridLeft;
  g.canvas->MoveTo(X, g.GridTop);
  g.canvas->LineTo(X, g.GridBottom);
  if (label) g.canvas->TextOut(X - g.canvas->TextWidth(*label) / 2, g.GridBottom + g.LabelGap, *label);
}

// Here y is measured up from the bottom edge. YScale has the sign of the height, so subtracting
// moves towards the top edge whichever way the canvas counts. With a negative LabelGap, the label
// ends just left of the grid.
void CartesianPaper::HorizontalLine(const GridLayout& g, int level, const std::string* label, Extended y) const {
  SelectPen(*g.canvas, g.lineSet->LevelPen(level));
  const int32_t Y = g.GridBottom - Nearest(y * g.YScale);
  g.canvas->MoveTo(g.GridLeft, Y);
  g.canvas->LineTo(g.GridRight, Y);
  if (label) g.canvas->TextOut(g.GridLeft + g.LabelGap - g.canvas->TextWidth(*label), Y - g.FontHeight, *label);
}

TESSELOR_DESIGN(CartesianPaper)
