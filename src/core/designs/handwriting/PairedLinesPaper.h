#pragma once
// Handwriting papers: horizontal writing lines, single or in pairs, with an
// optional field of slanted guide lines.
#include "model/FieldList.h"

class PairedLinesPaper : public DesignWithFields<PairedLinesPaper> {
 public:
  Extended GroupGap = 0.7L;  // between two groups of lines, cm
  Extended PairGap = 0.3L;   // between the two lines of a pair; 0 = single lines
  Extended SlantGap = 0.5L;  // horizontal distance between two inclined lines
  Extended SlantAngle = 75;  // degrees from the horizontal
  bool ShowSlant = true;

  // Paired lines keep their pair gap from this up to the list's most; single lines keep it 0.
  static constexpr Extended kLeastPairGap = 0.1L;

  // The angle is whole degrees, checked with the slack of the lengths.
  static constexpr auto FieldList() {
    return std::tuple{ComputedLength("GroupGap", &PairedLinesPaper::GroupGap, 0.1L, 5.0L),
                      ComputedLength("PairGap", &PairedLinesPaper::PairGap, 0.0L, 1.0L),
                      ComputedLength("SlantGap", &PairedLinesPaper::SlantGap, 0.1L, 5.0L),
                      ComputedLength("SlantAngle", &PairedLinesPaper::SlantAngle, 45.0L, 90.0L),
                      StoredFlag("ShowSlant", &PairedLinesPaper::ShowSlant)};
  }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

 protected:
  bool OwnValuesInRange() const override;
};

// The same paper with the pair gap 0.
class SingleLinesPaper : public PairedLinesPaper {
 public:
  void Create() override;

 protected:
  bool OwnValuesInRange() const override;
};

// The inclined guide lines between yBottom and yTop across the area from xL to xR
// (0.01 mm, y upwards), spaced sx apart along the bottom edge; the pen is the caller's.
void DrawSlantLines(Canvas& c, int32_t xL, int32_t xR, int32_t yTop, int32_t yBottom, Extended sx,
                    int32_t verticalCount, Extended angle);
