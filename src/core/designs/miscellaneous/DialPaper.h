#pragma once
// A graduated dial round a circle or an ellipse: main and secondary ticks,
// numbers on the main ticks, a gap centred on one side, an outline and a
// centre cross.
#include <cstdint>
#include <string>

#include "model/FieldList.h"

class DialPaper : public DesignWithFields<DialPaper> {
 public:
  int32_t OriginSide = 3;      // side of the gap: 0 right, 1 top, 2 left, 3 bottom
  int32_t MainCount = 50;
  int32_t SecondaryCount = 5;  // per main division
  int32_t LabelEvery = 3;      // 0 none, then every 1, 2 or 5 main ticks (above 3 counts as 3)
  bool Clockwise = true;
  bool ShowCenter = true;
  bool HideOutline = false;
  Extended FontHeight = 600;   // 0.01 mm
  Extended DeadAngle = 0;      // radians, 0 to 3 pi / 2; set by Create
  int32_t TickSize = 5;        // main tick length in mm, 1 to 10
  uint32_t FontColor = 0;  // stored as FontColour
  uint8_t FontStyle = 0;
  std::string FontName = "Arial";

  // The name, which the list cannot hold, and the fields after it follow these in the stream.
  static constexpr auto FieldList() {
    return std::tuple{StoredField("OriginSide", &DialPaper::OriginSide, 0, 3),
                      StoredField("MainCount", &DialPaper::MainCount, 0, 500),
                      StoredField("SecondaryCount", &DialPaper::SecondaryCount, 1, 12),
                      StoredFlag("Clockwise", &DialPaper::Clockwise),
                      // One of four radio buttons; a higher one counts as the last.
                      StoredField("LabelEvery", &DialPaper::LabelEvery, 0, INT32_MAX),
                      StoredFlag("ShowCenter", &DialPaper::ShowCenter),
                      StoredField("FontHeight", &DialPaper::FontHeight, 0.0L, 100000.0L),  // up to 1 m
                      StoredField("FontColour", &DialPaper::FontColor, uint32_t{0}, UINT32_MAX),
                      StoredField("FontStyle", &DialPaper::FontStyle, uint8_t{0}, uint8_t{15})};
  }

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;

  // Every how many main ticks a number stands; 0 for none.
  int32_t LabelDivisor() const;

 protected:
  bool OwnValuesInRange() const override;
};
