#pragma once
// Free text labels ("captions") of a design, positioned by their centre on the sheet.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/Extended.h"
#include "model/Region.h"
#include "platform/Canvas.h"

class TReader;
class TWriter;
enum TDrawMode : int;

class TEtiquette {
 public:
  Extended LabelFontSize;  // cell height, 0.01 mm on paper
  uint32_t LabelColour;
  uint8_t LabelStyle;
  int32_t LabelAngle;  // degrees, counter-clockwise on the page
  Extended LabelX = 0;  // centre, cm from the sheet's left edge
  Extended LabelY = 0;  // centre, cm below the sheet's top edge
  std::string LabelFontName;
  std::string LabelText;
  int32_t CellColumn = -1, CellRow = -1;

  // Screen outline in preview pixels: four corners and the first again.
  std::array<TPoint, 5> Outline{};
  TRect Bounds{};
  TRegion Region;

  TEtiquette();  // the label defaults of the settings
  void AssignLabel(const TEtiquette& other);
  void ReadLabel(TReader& r);
  void WriteLabel(TWriter& w) const;
  // Values the label dialog and the preview can produce, the table cell aside.
  bool ValuesInRange() const;
  // A cell the preview can give: none (-1, -1), or one of a table's at most 100 columns and rows.
  bool CellInRange() const;

  void MoveBy(int dx, int dy);
  void UpdatePosition();
  void KeepInside(int w, int h);
  void CentreH(int w);
  void CentreV(int h);
  void DrawOutline(TCanvas& c) const;
  void DrawSelected(TCanvas& c) const;
  // Draws the label; returns its outline in preview pixels (what the preview's hit tests use).
  std::array<TPoint, 5> DrawLabel(TCanvas& c, Extended sx, Extended sy, TDrawMode mode) const;
  void SetOutline(const std::array<TPoint, 5>& pts);
};

// A label position, in cm, brought within what a file may hold.
Extended FitLabelPosition(Extended cm);

class TListEtiquettes {
 public:
  size_t Count() const { return items_.size(); }
  TEtiquette& operator[](size_t i) { return *items_[i]; }
  const TEtiquette& operator[](size_t i) const { return *items_[i]; }
  TEtiquette& Append(std::unique_ptr<TEtiquette> e);
  void Delete(size_t i);
  void Clear() { items_.clear(); }

  void ReadLabels(TReader& r);
  void WriteLabels(TWriter& w) const;
  void AppendCopies(const TListEtiquettes& other);
  void DrawLabels(TCanvas& c, Extended sx, Extended sy, TDrawMode mode) const;
  // The same on the preview, which keeps each label's outline for its hit tests.
  void DrawLabelsOutlined(TCanvas& c, Extended sx, Extended sy, TDrawMode mode);

 private:
  std::vector<std::unique_ptr<TEtiquette>> items_;
};
