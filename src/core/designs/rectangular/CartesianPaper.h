#pragma once
// The rectangular grid, and base of every design with two scaled axes.
#include <functional>
#include <limits>

#include "model/FieldList.h"
#include "model/ScaleKinds.h"

class CartesianPaper : public DesignWithFields<CartesianPaper> {
 public:
  uint8_t XScaleKind = skMetric, YScaleKind = skMetric;
  int32_t XDivIndex = 1, YDivIndex = 1;
  int32_t XDivCount = 10, YDivCount = 10;
  bool WithSubdiv = true;
  Extended SubdivThreshold10 = 1.0L, SubdivThreshold5 = 0.5L, SubdivThreshold2 = 0.2L;
  int32_t XMediumEvery = 5, XMajorEvery = 5, YMediumEvery = 5, YMajorEvery = 5;
  Extended XStep = 0, YStep = 0;
  bool XGraduations = true, YGraduations = true;
  bool ExtraAxes = false, MedianRanks = false;

  // The ranges every kind of this family shares; kinds narrow them in their ValuesInRange.
  // Division indexes reach 10 where a kind gives them a meaning of its own (binomial rounding).
  // The thresholds are checked together, as the settings check theirs.
  static constexpr auto FieldList() {
    constexpr uint8_t lastKind = skMercator;
    constexpr Extended anyLength = std::numeric_limits<Extended>::max();
    using P = CartesianPaper;
    return std::tuple{StoredField("XScaleKind", &P::XScaleKind, uint8_t{0}, lastKind),
                      StoredField("YScaleKind", &P::YScaleKind, uint8_t{0}, lastKind),
                      StoredField("XDivIndex", &P::XDivIndex, 0, 10),
                      StoredField("YDivIndex", &P::YDivIndex, 0, 10),
                      StoredField("XDivCount", &P::XDivCount, kLeastDivCount, kMostDivCount),
                      StoredField("YDivCount", &P::YDivCount, kLeastDivCount, kMostDivCount),
                      StoredFlag("WithSubdiv", &P::WithSubdiv),
                      StoredField("SubdivThreshold10", &P::SubdivThreshold10, -anyLength, anyLength),
                      StoredField("SubdivThreshold5", &P::SubdivThreshold5, -anyLength, anyLength),
                      StoredField("SubdivThreshold2", &P::SubdivThreshold2, -anyLength, anyLength),
                      StoredField("XMediumEvery", &P::XMediumEvery, 1, kMostLinesEvery),
                      StoredField("XMajorEvery", &P::XMajorEvery, 1, kMostLinesEvery),
                      StoredField("YMediumEvery", &P::YMediumEvery, 1, kMostLinesEvery),
                      StoredField("YMajorEvery", &P::YMajorEvery, 1, kMostLinesEvery),
                      StoredField("XStep", &P::XStep, 0.0L, kMaxDesignLength),
                      StoredField("YStep", &P::YStep, 0.0L, kMaxDesignLength),
                      StoredFlag("XGraduations", &P::XGraduations),
                      StoredFlag("YGraduations", &P::YGraduations),
                      StoredFlag("ExtraAxes", &P::ExtraAxes),
                      StoredFlag("MedianRanks", &P::MedianRanks)};
  }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

 protected:
  bool OwnValuesInRange() const override;
  struct Margins {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
  };
  // What one Draw lays out: the grid on the target and the tools it draws with.
  struct GridLayout {
    Canvas* canvas = nullptr;
    const LineSet* lineSet = nullptr;
    Extended XScale = 0, YScale = 0;
    Extended GridWidth = 0, GridHeight = 0;
    int32_t GridLeft = 0, GridRight = 0, GridTop = 0, GridBottom = 0;
    int32_t FontHeight = 0;
    int32_t LabelGap = 0;
    int32_t M = 0;  // binomial ordinate range in tens
  };

  // Lays out the grid for the area; leaves the graduation font selected.
  GridLayout SetUpGeometry(Canvas& c, int32_t width, int32_t height, const LineSet& ls) const;
  Margins LabelMargins(const GridLayout& g) const;
  // The usable length of an axis cut as its scale kind wants.
  Extended Trimmed(Extended usable, uint8_t kind, Extended step) const;
  void AxisLines(const GridLayout& g, bool abscissa, int level) const;
  void LinearLines(const GridLayout& g, bool abscissa, int level, Extended step, int32_t mediumEvery, int32_t majorEvery) const;
  void VerticalLine(const GridLayout& g, int level, const std::string* label, Extended x) const;
  void HorizontalLine(const GridLayout& g, int level, const std::string* label, Extended y) const;

  // The non-linear scales. pos maps a value of the scale variable to cm along the axis.
  using Position = std::function<Extended(Extended)>;
  void ScaleLine(const GridLayout& g, bool abscissa, int level, Extended pos, const std::string* label) const;
  void Subdivide(const GridLayout& g, bool abscissa, Extended u, Extended v, const Position& pos) const;
  void LogLines(const GridLayout& g, bool abscissa, int level) const;
  void PowerLines(const GridLayout& g, bool abscissa, int level, bool square) const;
  void QuadraticLines(const GridLayout& g, bool abscissa, int level) const { PowerLines(g, abscissa, level, true); }
  void SquareRootLines(const GridLayout& g, bool abscissa, int level) const { PowerLines(g, abscissa, level, false); }
  void ProbabilityLines(const GridLayout& g, bool abscissa, int level) const;
  void RayleighLines(const GridLayout& g, bool abscissa, int level) const;
  void RayleighScale(const GridLayout& g, bool abscissa, int level) const;
  void LogitLines(const GridLayout& g, bool abscissa, int level) const;
  void StepLines(const GridLayout& g, bool abscissa, int level) const;
  void MercatorLines(const GridLayout& g, bool abscissa, int level) const;
  void NoLines(const GridLayout&, bool, int) const {}
  using LinesFunction = void (CartesianPaper::*)(const GridLayout& g, bool abscissa, int level) const;
  // The line routine of each scale kind.
  static const LinesFunction kLines[kScaleKindCount];
  // The Weibull constructions over a Rayleigh ordinate, in the major pass.
  void RayleighExtras(const GridLayout& g) const;
};

// Grid trim length per linear kind (cm), and the division list sizes.
Extended UnitLength(uint8_t scaleKind);
// Division size of a metric or imperial list entry; the index is clamped into the list.
Extended DivisionSize(uint8_t scaleKind, int32_t divIndex);
