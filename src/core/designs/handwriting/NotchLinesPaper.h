#pragma once
// Notch paper: rows of small open-topped boxes.
#include "model/Design.h"

class NotchLinesPaper : public Design {
 public:
  Extended NotchWidth = 0.8L;  // cm
  int32_t NotchGapX = 5;       // tenths of the notch width between two notches
  int32_t NotchGapY = 4;       // notch heights between two rows
  int32_t NotchHeight = 3;     // tenths of the notch width

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;
};
