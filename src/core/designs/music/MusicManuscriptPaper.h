#pragma once
// Music manuscript paper: scores of staves stacked down the page, with
// optional bar lines and a clef on each staff.
#include <algorithm>
#include <array>
#include <cstdint>

#include "model/Design.h"
#include "page/PreviewTools.h"

class MusicManuscriptPaper : public Design, public PreviewTools {
 public:
  static constexpr int kMaxStaves = 20;
  // Clef values, as the preview's clef menu numbers them.
  enum : uint8_t { kNoClef = 0, kGClef = 1, kFClef = 2, kC1Clef = 3, kC2Clef = 4, kC3Clef = 5, kC4Clef = 6 };

  int32_t StavesPerScore = 2;
  int32_t Staff12Gap = 4;     // line spaces from staff 1's bottom line to staff 2's top line
  int32_t NextStavesGap = 3;  // line spaces between the following staves
  int32_t ScoreGap = 5;       // line spaces from a score's last line to the next one's first
  int32_t BarsPerStaff = 4;   // 0: no bar lines
  int32_t KeySpace = 5;       // line spaces before the first bar, for clef and key
  Extended LineSpacing = 0.25L;  // cm between two lines of a staff
  int32_t LinesPerStaff = 5;
  std::array<uint8_t, kMaxStaves> Clefs{kGClef, kFClef, kC3Clef};  // by staff position within a score
  bool UniformLines = true;  // false: outer lines of each staff in the major pen

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  // In dmPreview the zones are the staves (Index: the staff's position in its score).
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;

  // The preview lets the user pick each staff's clef.
  PreviewTools* KindPreviewTools() override { return this; }
  bool ClefsChosenInPreview() const override { return true; }
  int32_t StaffOfZone(int32_t index) const override { return index % std::max(1, StavesPerScore); }
  bool ChooseClef(int32_t staff, uint8_t clef) override {
    if (staff < 0 || size_t(staff) >= Clefs.size()) return false;
    Clefs[size_t(staff)] = clef;
    return true;
  }

  // Height of one score in line spaces, from its first line to its last.
  int64_t ScoreHeight() const;
  // Scores that fit an area of that height (cm).
  int32_t ScoresThatFit(Extended areaHeight) const;

 private:
  // The streamed fields, as Assign copies them.
  void CopyOwn(const MusicManuscriptPaper& o);
};
