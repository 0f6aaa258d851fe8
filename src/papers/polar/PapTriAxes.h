#pragma once
// Grids of three line families at 60 degrees: an equilateral triangle, and a
// regular hexagon made of six such triangles. One axis sets the step.
#include "papers/rectangular/PapCart.h"

// The step of a lattice side and how many steps it takes.
struct TSideSteps {
  int64_t n = 0;    // steps along one side; 0 when nothing can be drawn
  Extended s = 0;   // cm per step
};
// Steps for a length holding `parts` sides (1 triangle, 2 hexagon or circle
// diameter). wholeUnits: a metric or imperial side is a whole number of the
// scale's units, else a whole number of steps. Scale kinds other than the
// three linear ones, and non-positive or non-finite lengths, give n = 0.
TSideSteps SideSteps(uint8_t scaleKind, int32_t divIndex, int32_t divCount, Extended length, int parts,
                     bool wholeUnits);
// Whether i is a multiple of m (only 0 is a multiple of 0).
inline bool MultipleOf(int64_t i, int64_t m) { return m == 0 ? i == 0 : i % m == 0; }

class TPapTriAxes : public TPapCart {
 public:
  void Create() override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  bool ValuesInRange() const override;

 protected:
  // The grid lines at distance x (cm) from the origin of the families.
  struct TGrid;
  virtual TSideSteps Steps() const;
  virtual void DrawLines(TCanvas& c, const TGrid& g, Extended x) const;
  virtual TGrid Frame(int32_t width, int32_t height, const TSideSteps& st) const;
};

struct TPapTriAxes::TGrid {
  Extended sx = 0, sy = 0;
  int32_t left = 0, right = 0, top = 0, bottom = 0, middle = 0, apex = 0, quarter = 0;
};

class TPapHexAxes : public TPapTriAxes {
 public:
  void Create() override;

 protected:
  TSideSteps Steps() const override;
  void DrawLines(TCanvas& c, const TGrid& g, Extended x) const override;
  TGrid Frame(int32_t width, int32_t height, const TSideSteps& st) const override;
};

// sqrt(3) / 2: an equilateral triangle's height over its side.
Extended HalfRootThree();
