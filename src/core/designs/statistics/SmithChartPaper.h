#pragma once
// The impedance Smith chart: unit circle, constant-resistance circles and
// constant-reactance arcs at three weights, value labels, and the scales of
// wavelengths and of the reflection angle round it.
#include <string>

#include "model/FieldList.h"

// Text at (x, y) turned by angle tenths of a degree, clockwise on the page
// for a positive angle; align names the point of the turned text box. The
// canvas font is restored afterwards.
void RotatedText(Canvas& c, int32_t x, int32_t y, int32_t angle, int32_t align, const std::string& text);

class SmithChartPaper : public DesignWithFields<SmithChartPaper> {
 public:
  // Nothing of its own is stored: the chart has no parameter but its size and pens.
  static constexpr auto FieldList() { return std::tuple{}; }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
