#pragma once
// Percussion score paper: a stack of staves of 1 to 5 lines each, as many
// scores as fit, with bar lines and a double line at the left of each score.
#include <array>

#include "model/FieldList.h"

struct PercussionStaff {
  int32_t LineCount = 0;   // 0 = row not used
  int32_t SpaceAfter = 5;  // line spaces to the next used staff
  bool operator==(const PercussionStaff&) const = default;

  // Each row of the design's array, streamed in this order.
  static constexpr auto FieldList() {
    return std::tuple{StoredField("LineCount", &PercussionStaff::LineCount, 0, 5),
                      StoredField("SpaceAfter", &PercussionStaff::SpaceAfter, 2, 20)};
  }
};

class PercussionPaper : public DesignWithFields<PercussionPaper> {
 public:
  static constexpr int kStaffRows = 15;

  Extended LineSpacing = 0.25L;  // cm
  int32_t BarsPerStaff = 4;      // 0 = no bar lines
  int32_t KeySpace = 5;          // line spaces before the first bar
  std::array<PercussionStaff, kStaffRows> Staves{};

  // The staff rows follow these, read and written by hand through their own list.
  static constexpr auto FieldList() {
    return std::tuple{ComputedLength("LineSpacing", &PercussionPaper::LineSpacing, 0.1L, 0.5L),
                      StoredField("BarsPerStaff", &PercussionPaper::BarsPerStaff, 0, 20),
                      StoredField("KeySpace", &PercussionPaper::KeySpace, 0, 10)};
  }

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;

  // Line spaces from one score to the next (E), and the space after the last used staff (S).
  int32_t ScorePitch() const;
  int32_t LastSpace() const;
  // Scores that fit in an area height (cm).
  int32_t ScoreCount(Extended areaHeight) const;

 protected:
  bool OwnValuesInRange() const override;
};
