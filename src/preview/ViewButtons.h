#pragma once
// The margins and size panel at the bottom of the preview window, with the
// buttons whose actions the preview performs.
#include <QWidget>

#include "page/AreaDrag.h"
#include <functional>

#include "model/Extended.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class Design;

// A drawing area as the panel shows it: the design itself, or a scratch copy while the area is moved.

class ViewButtons : public QWidget {
 public:
  explicit ViewButtons(QWidget* parent = nullptr);

  // The margins and size of the area in the current unit; stores its width and height into it.
  void ShowArea(Design& area);
  void ShowArea(AreaBox& area);
  // Everything but "Zoom" is disabled while the preview is locked.
  void SetButtonsLocked(bool locked);
  // On CurrentDesign; true when its area changed. An entry error has shown its message.
  bool ApplyMargins();
  bool ApplySize();
  bool FitAspect(Extended width, Extended height);
  // Escape: the edit shows the design's value again.
  void RestoreEdit(QLineEdit* edit);
  // " Margins (" + UnitName + ")", " Size (" + UnitName + ")".
  void SetUnitCaptions();
  // The last apply stopped on a refused entry.
  bool EntryFailed() const { return entryFailed_; }

  // The preview's side of the frame's events.
  std::function<void()> OnAreaChanged;  // after an apply that changed the area
  std::function<void()> OnInsertText, OnAutoMargins, OnZoom;

  QGroupBox* MarginsGroup = nullptr;
  QGroupBox* SizeGroup = nullptr;
  QLineEdit* LeftEdit = nullptr;
  QLineEdit* TopEdit = nullptr;
  QLineEdit* RightEdit = nullptr;
  QLineEdit* BottomEdit = nullptr;
  QLineEdit* WidthEdit = nullptr;
  QLineEdit* HeightEdit = nullptr;
  QPushButton* ApplyMarginsButton = nullptr;
  QPushButton* ApplySizeButton = nullptr;
  QToolButton* TextButton = nullptr;
  QToolButton* MarginsButton = nullptr;
  QToolButton* ZoomButton = nullptr;

 private:
  void ShowEdges(Extended left, Extended top, Extended right, Extended bottom);
  void EditEnter(int tag);
  void ApplyClicked(bool margins);
  // Reads one length entry, truncated to two decimals in the current unit, in cm.
  bool ReadEntry(QLineEdit* edit, Extended minCm, Extended maxCm, Extended& cm);
  QLineEdit* Edit(int tag) const;
  // Sets right (bottom) from left (top) and the size, pushed back inside the sheet; keeps the size.
  void PlaceWidth(Design& d, Extended width);
  void PlaceHeight(Design& d, Extended height);

  bool entryFailed_ = false;
  Extended placedWidth_ = 0, placedHeight_ = 0;  // as the last apply placed them, 0 for unchanged
};

// Truncated to two decimals in the current unit, then converted to cm.
Extended EntryToCm(long double value);
