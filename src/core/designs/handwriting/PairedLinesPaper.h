#pragma once
// Handwriting papers: horizontal writing lines, single or in pairs, with an
// optional field of slanted guide lines.
#include "model/Design.h"

class PairedLinesPaper : public Design {
 public:
  Extended GroupGap = 0.7L;  // between two groups of lines, cm
  Extended PairGap = 0.3L;   // between the two lines of a pair; 0 = single lines
  Extended SlantGap = 0.5L;  // horizontal distance between two inclined lines
  Extended SlantAngle = 75;  // degrees from the horizontal
  bool ShowSlant = true;

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;
};

// The same paper with the pair gap 0.
class SingleLinesPaper : public PairedLinesPaper {
 public:
  void Create() override;
  bool ValuesInRange() const override;
};

// The inclined guide lines between yBottom and yTop across the area from xL to xR
// (0.01 mm, y upwards), spaced sx apart along the bottom edge; the pen is the caller's.
void DrawSlantLines(Canvas& c, int32_t xL, int32_t xR, int32_t yTop, int32_t yBottom, Extended sx,
                    int32_t verticalCount, Extended angle);
