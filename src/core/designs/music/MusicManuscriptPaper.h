#pragma once
// Music manuscript paper: scores of staves stacked down the page, with
// optional bar lines and a clef on each staff.
#include <algorithm>
#include <array>
#include <cstdint>

#include "model/FieldList.h"
#include "page/PreviewTools.h"

class MusicManuscriptPaper : public DesignWithFields<MusicManuscriptPaper>, public PreviewTools {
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

  // The widest each editor allows: the manuscript's structure, the tablature's line count. The
  // clef bytes and the flag after them are streamed by hand; any clef byte is kept, as one that
  // names no clef draws none.
  static constexpr auto FieldList() {
    using M = MusicManuscriptPaper;
    return std::tuple{StoredField("StavesPerScore", &M::StavesPerScore, 1, kMaxStaves),
                      StoredField("Staff12Gap", &M::Staff12Gap, 2, 40),
                      StoredField("NextStavesGap", &M::NextStavesGap, 2, 20),
                      StoredField("ScoreGap", &M::ScoreGap, 2, 50),
                      StoredField("BarsPerStaff", &M::BarsPerStaff, 0, 20),
                      StoredField("KeySpace", &M::KeySpace, 0, 10),
                      ComputedLength("LineSpacing", &M::LineSpacing, 0.1L, 0.5L),
                      StoredField("LinesPerStaff", &M::LinesPerStaff, 4, 8)};
  }

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  // In dmPreview the zones are the staves (Index: the staff's position in its score).
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;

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
  // The streamed fields the list leaves out, as Assign copies them.
  void CopyUnlisted(const MusicManuscriptPaper& o);
};
