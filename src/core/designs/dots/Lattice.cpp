/*
 * Turns a scale and a length into the step and step count of a lattice side, with n = -1 as the
 * sign that nothing can be drawn.
 */
#include "designs/dots/Lattice.h"

#include <cmath>

#include "model/Design.h"
#include "designs/rectangular/CartesianPaper.h"

Extended HalfRootThree() { return std::sqrt(3.0L) / 2; }

bool AreaDrawable(const Design& d) {
  return d.AreaWidth > 0 && d.AreaHeight > 0 && std::isfinite(d.AreaWidth) && std::isfinite(d.AreaHeight);
}

SideSteps SideStepsOf(uint8_t kind, int32_t divIndex, int32_t divCount, Extended length, int parts, bool wholeUnits) {
  SideSteps st;
  if (!(length > 0) || !std::isfinite(length) || parts < 1) return st;
  Extended n = 0;
  switch (kind) {
    case skMetric:
    case skImperial: {
      st.s = DivisionSize(kind, divIndex);
      if (wholeUnits) {
        const Extended u = UnitLength(kind);
        // Rounding the steps per unit keeps the side on whole units: with units of 1 cm and steps
        // of 0.2 cm, 7.5 cm gives 7 * 5 = 35 steps.
        n = WholeSteps(length / u / parts) * std::nearbyintl(u / st.s);
      } else {
        n = WholeSteps(length / st.s / parts);
      }
      break;
    }
    case skNDivided:
      if (divCount < 1) return {};
      n = divCount;
      st.s = length / divCount / parts;
      break;
    default: return {};
  }
  // Written as !(n >= 0) so that NaN fails too, before the cast to an integer.
  if (!(n >= 0) || n > kMaxSideSteps || !(st.s > 0)) return {};
  st.n = static_cast<int64_t>(n);
  return st;
}
