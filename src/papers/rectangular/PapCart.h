#pragma once
// The rectangular grid, and base of every design with two scaled axes.
#include <functional>

#include "model/Pap.h"

// Scale kinds of an axis.
enum : uint8_t {
  skMetric = 0, skImperial = 1, skNDivided = 2, skLog = 3, skQuadratic = 4, skSquareRoot = 5,
  skProbability = 6, skRayleigh = 7, skCustomStep = 8, skLogit = 9, skNone = 10, skMercator = 11,
};

class TPapCart : public TPap {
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

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  void SaveToStream(TWriter& w) const override;

 protected:
  struct TMargins {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
  };
  // Drawing state of one Draw (to move into a per-call layout).
  mutable TCanvas* canvas_ = nullptr;
  mutable const TLineSet* lineSet_ = nullptr;
  mutable Extended XScale = 0, YScale = 0;
  mutable Extended GridWidth = 0, GridHeight = 0;
  mutable int32_t GridLeft = 0, GridRight = 0, GridTop = 0, GridBottom = 0;
  mutable int32_t FontHeight = 0;
  mutable int32_t LabelGap = 0;

  // Lays out the grid for the area; leaves the graduation font selected.
  void SetUpGeometry(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls) const;
  TMargins LabelMargins() const;
  void AxisLines(bool abscissa, int level) const;
  void LinearLines(bool abscissa, int level, Extended step, int32_t mediumEvery, int32_t majorEvery) const;
  void VerticalLine(int level, const std::string* label, Extended x) const;
  void HorizontalLine(int level, const std::string* label, Extended y) const;

  // The non-linear scales. pos maps a value of the scale variable to cm along the axis.
  using TPosition = std::function<Extended(Extended)>;
  void ScaleLine(bool abscissa, int level, Extended pos, const std::string* label) const;
  void Subdivide(bool abscissa, Extended u, Extended v, const TPosition& pos) const;
  void LogLines(bool abscissa, int level) const;
  void PowerLines(bool abscissa, int level, bool square) const;
  void ProbabilityLines(bool abscissa, int level) const;
  void RayleighLines(bool abscissa, int level) const;
  void LogitLines(int level) const;
  // The Weibull constructions over a Rayleigh ordinate, in the major pass.
  void RayleighExtras() const;
};

// Grid trim length per linear kind (cm), and the division list sizes.
Extended UnitLength(uint8_t scaleKind);
// Division size of a metric or imperial list entry; the index is clamped into the list.
Extended DivisionSize(uint8_t scaleKind, int32_t divIndex);
