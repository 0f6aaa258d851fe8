#pragma once
// Polar papers: concentric circles on a radial scale and a fan of radii, over
// a full, half or quarter circle. The half and quarter kinds only change the
// defaults; all three are stored as the full circle's kind. The circle of
// dots keeps these fields and their stream too.
#include <cstdint>
#include <limits>
#include <vector>

#include "model/FieldList.h"
#include "model/ScaleKinds.h"

enum : uint8_t { psFull = 0, psHalf = 1, psQuarter = 2 };

// Where the circles go on the canvas for one drawing: centre in logical
// units, radius in cm, the canvas scales.
struct PolarFrame {
  int32_t cx = 0, cy = 0;
  Extended R = 0;
  Extended sx = 0, sy = 0;
};

// One circle of the radial scale: radius in cm and pen level (0 major, 1 medium, 2 minor).
struct PolarCircle {
  Extended r;
  int level;
};

class PolarPaper : public DesignWithFields<PolarPaper> {
 public:
  // The defaults; Create takes the subdivision choice and thresholds from the settings.
  uint8_t ScaleKind = 0;
  int32_t DivIndex = 1;
  int32_t DivCount = 10;
  int32_t SectorCount = 8;
  bool WithSubdiv = true;
  uint8_t PolarShape = psFull;
  Extended SubdivThreshold10 = 1.0L, SubdivThreshold5 = 0.5L, SubdivThreshold2 = 0.2L;
  int32_t MediumEvery = 5;
  int32_t MajorEvery = 2;
  bool IncreasingOutwards = true;

  // The division index depends on the scale kind and the thresholds on one
  // another (a shared rule): OwnValuesInRange holds them. The sectors are
  // what the editor accepts.
  static constexpr auto FieldList() {
    constexpr Extended any = std::numeric_limits<Extended>::max();
    return std::tuple{StoredField("ScaleKind", &PolarPaper::ScaleKind, uint8_t{skMetric}, uint8_t{skSquareRoot}),
                      StoredField("DivIndex", &PolarPaper::DivIndex, INT32_MIN, INT32_MAX),
                      StoredField("DivCount", &PolarPaper::DivCount, kLeastDivCount, kMostDivCount),
                      StoredField("SectorCount", &PolarPaper::SectorCount, 0, 500),
                      StoredField("PolarShape", &PolarPaper::PolarShape, uint8_t{psFull}, uint8_t{psQuarter}),
                      StoredFlag("WithSubdiv", &PolarPaper::WithSubdiv),
                      StoredField("SubdivThreshold10", &PolarPaper::SubdivThreshold10, -any, any),
                      StoredField("SubdivThreshold5", &PolarPaper::SubdivThreshold5, -any, any),
                      StoredField("SubdivThreshold2", &PolarPaper::SubdivThreshold2, -any, any),
                      StoredField("MediumEvery", &PolarPaper::MediumEvery, 1, kMostLinesEvery),
                      StoredField("MajorEvery", &PolarPaper::MajorEvery, 1, kMostLinesEvery),
                      StoredFlag("IncreasingOutwards", &PolarPaper::IncreasingOutwards)};
  }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

  // Centre, radius and scales for a drawing area of width x height (height
  // negative) at the current origin; R is 0 when nothing can be drawn.
  PolarFrame Frame(const Canvas& c, int32_t width, int32_t height) const;
  // The circles of the radial scale over radius R, in drawing order.
  std::vector<PolarCircle> Circles(Extended R) const;

 protected:
  // The part of Create shared by the three shapes and the circle of dots.
  void CreateShape(const char* name, uint8_t shape, Extended ratio, uint8_t orientation);
  bool OwnValuesInRange() const override;
  // The scale kind and division index; the circle of dots holds them to its shorter list.
  virtual bool AxisInRange() const;

 private:
  // 10, 5, 2 or 1 parts for an interval w cm wide.
  int SubdivisionsOf(Extended w) const;
  void EqualSteps(std::vector<PolarCircle>& out, Extended R, Extended s) const;
  void LogCircles(std::vector<PolarCircle>& out, Extended R) const;
  void PowerCircles(std::vector<PolarCircle>& out, Extended R) const;
  void Radii(Canvas& c, const PolarFrame& f, const LineSet& ls) const;
};

class HalfPolarPaper : public PolarPaper {
 public:
  void Create() override;
};

class QuarterPolarPaper : public PolarPaper {
 public:
  void Create() override;
};
