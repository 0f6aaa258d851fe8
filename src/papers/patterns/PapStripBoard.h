#pragma once
// Stripboard: a prototyping board with copper strips, holes, column letters
// and strip numbers, at true size or enlarged.
#include "papers/patterns/PatternPap.h"

class TPapStripBoard : public TPatternPap<TPapStripBoard> {
 public:
  int32_t ScaleIndex = 2;            // "x1" ... "x4"
  uint32_t StripColour = 0x00C0C0C0;  // silver
  uint32_t HoleColour = 0x00FFFFFF;   // white
  bool BlackOutlines = false;

  static auto Fields(auto& d) { return std::tie(d.ScaleIndex, d.StripColour, d.HoleColour, d.BlackOutlines); }
  void Create() override;
  bool ValuesInRange() const override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;

  // 1 ... 4.
  int32_t ScaleFactor() const;
};
