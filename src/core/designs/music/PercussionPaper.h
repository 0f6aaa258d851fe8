#pragma once
// Percussion score paper: a stack of staves of 1 to 5 lines each, as many
// scores as fit, with bar lines and a double line at the left of each score.
#include <array>

#include "model/Design.h"

struct PercussionStaff {
  int32_t LineCount = 0;   // 0 = row not used
  int32_t SpaceAfter = 5;  // line spaces to the next used staff
  bool operator==(const PercussionStaff&) const = default;
};

class PercussionPaper : public Design {
 public:
  static constexpr int kStaffRows = 15;

  Extended LineSpacing = 0.25L;  // cm
  int32_t BarsPerStaff = 4;      // 0 = no bar lines
  int32_t KeySpace = 5;          // line spaces before the first bar
  std::array<PercussionStaff, kStaffRows> Staves{};

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;

  // Line spaces from one score to the next (E), and the space after the last used staff (S).
  int32_t ScorePitch() const;
  int32_t LastSpace() const;
  // Scores that fit in an area height (cm).
  int32_t ScoreCount(Extended areaHeight) const;
};
