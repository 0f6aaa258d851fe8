#pragma once
// The margins and size panel at the bottom of the preview window, with the
// buttons whose actions the preview performs.
#include <QWidget>

#include "output/AreaDrag.h"
#include <functional>

#include "model/Extended.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TPap;

// A drawing area as the panel shows it: the design itself, or a scratch copy while the area is moved.

class TFrViewButtons : public QWidget {
 public:
  explicit TFrViewButtons(QWidget* parent = nullptr);

  // The margins and size of the area in the current unit; stores its width and height into it.
  void ShowArea(TPap& area);
  void ShowArea(TAreaBox& area);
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

  QGroupBox* GroupMargins = nullptr;
  QGroupBox* GroupSize = nullptr;
  QLineEdit* EditL = nullptr;
  QLineEdit* EditT = nullptr;
  QLineEdit* EditR = nullptr;
  QLineEdit* EditB = nullptr;
  QLineEdit* EditW = nullptr;
  QLineEdit* EditH = nullptr;
  QPushButton* BtApplyMargins = nullptr;
  QPushButton* BtApplySize = nullptr;
  QToolButton* BtText = nullptr;
  QToolButton* BtMargins = nullptr;
  QToolButton* BtZoom = nullptr;

 private:
  void ShowEdges(Extended left, Extended top, Extended right, Extended bottom);
  void EditEnter(int tag);
  void ApplyClicked(bool margins);
  // Reads one length entry, truncated to two decimals in the current unit, in cm.
  bool ReadEntry(QLineEdit* edit, Extended minCm, Extended maxCm, Extended& cm);
  QLineEdit* Edit(int tag) const;
  // Sets right (bottom) from left (top) and the size, pushed back inside the sheet; keeps the size.
  void PlaceWidth(TPap& d, Extended width);
  void PlaceHeight(TPap& d, Extended height);

  bool entryFailed_ = false;
  Extended placedWidth_ = 0, placedHeight_ = 0;  // as the last apply placed them, 0 for unchanged
};

// Truncated to two decimals in the current unit, then converted to cm.
Extended EntryToCm(long double value);
