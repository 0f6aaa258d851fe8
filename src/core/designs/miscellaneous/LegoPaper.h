#pragma once
// Lego paper: toy bricks seen from the top (studs) or from the side (plates).
#include "designs/patterns/PatternPaper.h"

class LegoPaper : public PatternPaper<LegoPaper> {
 public:
  int32_t ScaleIndex = 0;  // 0 = 100 %, 1 = 75 %, 2 = 50 %
  int32_t StudCount = 3;   // studs along one brick, 1 ... 6
  bool TopView = true;     // not kept: every design opens in the top view

  // What a copy takes; the stream has a layout of its own.
  static constexpr auto FieldList() {
    return std::tuple{StoredField("ScaleIndex", &LegoPaper::ScaleIndex, 0, 2), StoredField("StudCount", &LegoPaper::StudCount, 1, 6)};
  }
  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void SaveToStream(StreamWriter& w) const override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

  // 1, 0.75 or 0.5.
  Extended ScaleFactor() const;
};
