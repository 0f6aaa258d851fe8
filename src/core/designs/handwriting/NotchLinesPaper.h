#pragma once
// Notch paper: rows of small open-topped boxes.
#include "model/FieldList.h"

class NotchLinesPaper : public DesignWithFields<NotchLinesPaper> {
 public:
  Extended NotchWidth = 0.8L;  // cm
  int32_t NotchGapX = 5;       // tenths of the notch width between two notches
  int32_t NotchGapY = 4;       // notch heights between two rows
  int32_t NotchHeight = 3;     // tenths of the notch width

  static constexpr auto FieldList() {
    return std::tuple{ComputedLength("NotchWidth", &NotchLinesPaper::NotchWidth, 0.4L, 5.0L),
                      StoredField("NotchGapX", &NotchLinesPaper::NotchGapX, 0, 10),
                      StoredField("NotchGapY", &NotchLinesPaper::NotchGapY, 2, 10),
                      StoredField("NotchHeight", &NotchLinesPaper::NotchHeight, 1, 10)};
  }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
