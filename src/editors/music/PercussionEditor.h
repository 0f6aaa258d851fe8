#pragma once
// Editor frame of the percussion paper: line spacing, bars, key space, the
// fifteen staff rows of a score and the line set.
#include <array>

#include "designs/music/PercussionPaper.h"
#include "shared/DesignEditor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class LabelledSlider;
class LineSetEditor;

class PercussionEditor : public EditorOf<PercussionPaper> {
 public:
  PercussionEditor(PercussionPaper& design, QWidget* parent = nullptr);

  QGroupBox* StavesGroup;
  QLineEdit* LineSpacingEdit;
  QLabel* UnitLabel;
  QPushButton* ApplyButton;
  QSpinBox* BarsSpin;
  QWidget* KeySpaceBox;
  LabelledSlider* KeySpaceSlider;
  QScrollArea* PercussionScroll;
  // Per staff row: lines, then space after; tagged row + 1000 x column.
  std::array<QSpinBox*, PercussionPaper::kStaffRows> LineCountSpins{}, SpaceAfterSpins{};
  LineSetEditor* LineSetPanel;

  void BarsSpinChange();
  void RowChange(int tag, int value);
};
