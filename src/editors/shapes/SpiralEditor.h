#pragma once
// Editor frame of the spiral: turns, sectors, outline, rotation, end side and pens.
#include "designs/shapes/SpiralPaper.h"
#include "shared/DesignEditor.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PenEditor;

class SpiralEditor : public EditorOf<SpiralPaper> {
 public:
  SpiralEditor(SpiralPaper& design, QWidget* parent = nullptr);

  QGroupBox* SpiralGroup;
  QLineEdit* SpiralCountEdit;
  QLineEdit* SectorCountEdit;
  QPushButton* ApplyButton;
  QGroupBox* OutlineGroup;
  QButtonGroup* OutlineItems;  // "Ellipse", "Circle"
  QGroupBox* RotationGroup;
  QButtonGroup* RotationItems;  // "Clockwise", "Counter cw"
  QGroupBox* EndGroup;
  QButtonGroup* EndItems;  // "Right", "Bottom", "Left", "Top"
  PenEditor* Pen1;
  PenEditor* Pen2;

  void ApplyButtonClick();
  void OutlineGroupClick(int index);
  void RotationGroupClick(int index);
  void EndGroupClick(int index);
};
