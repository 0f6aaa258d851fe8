#pragma once
// Concentric circles for shooting: rings whose inner circles may be filled,
// solid or hatched, with a score written in each ring.
#include <array>

#include "model/FieldList.h"

class TargetPaper : public DesignWithFields<TargetPaper> {
 public:
  int32_t ZoneCount = 5;    // circles
  int32_t FilledCount = 2;  // innermost circles filled, at most ZoneCount
  int32_t Expo = 3;         // radius factor (a / ZoneCount)^(1 + Expo / 10)
  int32_t FontSize = 500;   // score height, 0.01 mm
  uint8_t FillStyle = 0;    // 0 solid, 5 hatched with rising diagonals
  // Scores[k] is written in ring k counted from the outside; -1 none; [0] unused.
  std::array<int32_t, 11> Scores{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  bool ShowScores = true;

  // The scores and the flag after them follow these in the stream.
  static constexpr auto FieldList() {
    return std::tuple{StoredField("ZoneCount", &TargetPaper::ZoneCount, 3, 10),
                      StoredField("FilledCount", &TargetPaper::FilledCount, 0, 10),
                      StoredField("Expo", &TargetPaper::Expo, 0, 10),
                      StoredField("FillStyle", &TargetPaper::FillStyle, uint8_t{0}, uint8_t{255}),
                      StoredField("FontSize", &TargetPaper::FontSize, 200, 1000)};
  }

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;

  // Radius factor of circle a (1 innermost, ZoneCount outermost).
  Extended RadiusFactor(int32_t a) const;

 protected:
  bool OwnValuesInRange() const override;
};
