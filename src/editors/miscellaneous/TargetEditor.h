#pragma once
// Editor frame of the concentric circles: circles, filling, ring widths,
// the score grid and the pen.
#include "designs/miscellaneous/TargetPaper.h"
#include "shared/DesignEditor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class PenEditor;

class TargetEditor : public EditorOf<TargetPaper> {
 public:
  TargetEditor(TargetPaper& design, QWidget* parent = nullptr);

  QGroupBox* CirclesGroup;
  QSpinBox* ZoneCountSpin;
  QSpinBox* CenterCountSpin;
  QRadioButton* SolidRadio;
  QRadioButton* DiagonalRadio;
  QSlider* ExponentSlider;
  QGroupBox* ScoresGroup;
  QCheckBox* ShowScoreCheck;
  QLabel* FontSizeLabel;
  QSpinBox* FontSpin;
  QTableWidget* Grid;
  QPushButton* ApplyButton;
  PenEditor* Pen1;

  void ZoneCountSpinChange(int value);
  void CenterCountSpinChange(int value);
  void ArrangementClicked();
  void ExponentSliderChange(int position);
  void ShowScoreCheckClick();
  void FontSpinChange(int value);
  void ApplyButtonClick();

 private:
  // Rows 1 to ZoneCount from the design, the others empty.
  void FillGrid();
  void ShowScoreControls();
};
