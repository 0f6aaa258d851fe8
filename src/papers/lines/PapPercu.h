#pragma once
// Percussion score paper: a stack of staves of 1 to 5 lines each, as many
// scores as fit, with bar lines and a double line at the left of each score.
#include <array>

#include "model/Pap.h"

struct TPercuStaff {
  int32_t LineCount = 0;   // 0 = row not used
  int32_t SpaceAfter = 5;  // line spaces to the next used staff
  bool operator==(const TPercuStaff&) const = default;
};

class TPapPercu : public TPap {
 public:
  static constexpr int kStaffRows = 15;

  Extended LineSpacing = 0.25L;  // cm
  int32_t BarsPerStaff = 4;      // 0 = no bar lines
  int32_t KeySpace = 5;          // line spaces before the first bar
  std::array<TPercuStaff, kStaffRows> Staves{};

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;

  // Line spaces from one score to the next (E), and the space after the last used staff (S).
  int32_t ScorePitch() const;
  int32_t LastSpace() const;
  // Scores that fit in an area height (cm).
  int32_t ScoreCount(Extended areaHeight) const;
};
