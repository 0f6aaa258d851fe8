#pragma once
// Editor frame of the axonometric paper: the horizontal spacing, the two
// perspective angles, the vertical lines and the line set.
#include "designs/perspective/PerspectivePaper.h"
#include "shared/DesignEditor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CartesianAxisEditor;
class LineSetEditor;

class PerspectiveEditor : public EditorOf<PerspectivePaper> {
 public:
  PerspectiveEditor(PerspectivePaper& design, QWidget* parent = nullptr);

  CartesianAxisEditor* AxisEditor;
  QGroupBox* PerspectiveAnglesGroup;
  QLabel* LeftLabel;
  QLineEdit* LeftAngleEdit;
  QLabel* RightLabel;
  QLineEdit* RightAngleEdit;
  QPushButton* ApplyButton;
  QPushButton* IsometricButton;
  QGroupBox* VerticalLinesGroup;
  QRadioButton* WithVerticalsRadio;
  QRadioButton* WithoutVerticalsRadio;
  LineSetEditor* LineSetPanel;

  // Handlers; the axis editor has done its own handling before these run.
  void AxisEditorScaleComboChange();
  void DivChange();
  void ApplyButtonClick();
  void IsometricButtonClick();
  void VerticalsClicked();
};
