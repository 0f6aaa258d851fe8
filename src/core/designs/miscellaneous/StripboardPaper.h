#pragma once
// Stripboard: a prototyping board with copper strips, holes, column letters
// and strip numbers, at true size or enlarged.
#include "designs/patterns/PatternPaper.h"

class StripboardPaper : public PatternPaper<StripboardPaper> {
 public:
  int32_t ScaleIndex = 2;            // "x1" ... "x4"
  uint32_t StripColor = 0x00C0C0C0;  // silver
  uint32_t HoleColor = 0x00FFFFFF;   // white
  bool BlackOutlines = false;

  static constexpr auto FieldList() {
    return std::tuple{StoredField("ScaleIndex", &StripboardPaper::ScaleIndex, 0, 3),
                      StoredField("StripColor", &StripboardPaper::StripColor, 0u, 0xFFFFFFFFu),
                      StoredField("HoleColor", &StripboardPaper::HoleColor, 0u, 0xFFFFFFFFu),
                      StoredFlag("BlackOutlines", &StripboardPaper::BlackOutlines)};
  }
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

  // 1 ... 4.
  int32_t ScaleFactor() const;
};
