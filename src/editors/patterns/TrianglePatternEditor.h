#pragma once
// Editor frame of the triangle pattern: width, height or equilateral rows, the pen.
#include "patterns/PatternEditor.h"
#include "designs/patterns/TrianglePatternPaper.h"

class QCheckBox;
class QLineEdit;

class TrianglePatternEditor : public PatternEditor<TrianglePatternPaper> {
 public:
  TrianglePatternEditor(TrianglePatternPaper& design, QWidget* parent = nullptr);

  LengthsEditor* TriangleLengths;
  QLineEdit* WidthEdit;
  QWidget* HeightPanel;
  QLineEdit* HeightEdit;
  QCheckBox* EquilateralCheck;
  QPushButton* ApplyButton;

  void ApplyButtonClick();
  void EquilateralCheckClick();
};
