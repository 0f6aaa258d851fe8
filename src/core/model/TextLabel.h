#pragma once
// Free text labels ("captions") of a design, positioned by their centre on the sheet.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/Extended.h"
#include "model/PixelRegion.h"
#include "canvas/Canvas.h"

class StreamReader;
class StreamWriter;
enum DrawMode : int;

class TextLabel {
 public:
  Extended LabelFontSize;  // cell height, 0.01 mm on paper
  uint32_t LabelColor;
  uint8_t LabelStyle;
  int32_t LabelAngle;  // degrees, counter-clockwise on the page
  Extended LabelX = 0;  // centre, cm from the sheet's left edge
  Extended LabelY = 0;  // centre, cm below the sheet's top edge
  std::string LabelFontName;
  std::string LabelText;
  int32_t CellColumn = -1, CellRow = -1;

  // Screen outline in preview pixels: four corners and the first again.
  std::array<Point, 5> Outline{};
  Rect Bounds{};
  PixelRegion Region;

  TextLabel();  // the label defaults of the settings
  void AssignLabel(const TextLabel& other);
  void ReadLabel(StreamReader& r);
  void WriteLabel(StreamWriter& w) const;
  // Values the label dialog and the preview can produce, the table cell aside.
  bool ValuesInRange() const;
  // A cell the preview can give: none (-1, -1), or one of a table's at most 100 columns and rows.
  bool CellInRange() const;

  void MoveBy(int dx, int dy);
  void UpdatePosition();
  void KeepInside(int w, int h);
  void CentreH(int w);
  void CentreV(int h);
  void DrawOutline(Canvas& c) const;
  void DrawSelected(Canvas& c) const;
  // Draws the label; returns its outline in preview pixels (what the preview's hit tests use).
  std::array<Point, 5> DrawLabel(Canvas& c, Extended sx, Extended sy, DrawMode mode) const;
  void SetOutline(const std::array<Point, 5>& pts);
};

// A label position, in cm, brought within what a file may hold.
Extended FitLabelPosition(Extended cm);

class TextLabelList {
 public:
  size_t Count() const { return items_.size(); }
  TextLabel& operator[](size_t i) { return *items_[i]; }
  const TextLabel& operator[](size_t i) const { return *items_[i]; }
  TextLabel& Append(std::unique_ptr<TextLabel> e);
  void Delete(size_t i);
  void Clear() { items_.clear(); }

  void ReadLabels(StreamReader& r);
  void WriteLabels(StreamWriter& w) const;
  void AppendCopies(const TextLabelList& other);
  void DrawLabels(Canvas& c, Extended sx, Extended sy, DrawMode mode) const;
  // The same on the preview, which keeps each label's outline for its hit tests.
  void DrawLabelsOutlined(Canvas& c, Extended sx, Extended sy, DrawMode mode);

 private:
  std::vector<std::unique_ptr<TextLabel>> items_;
};
