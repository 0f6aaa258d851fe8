#pragma once
// Editor frame of the diamond pattern: the diagonals, the frame and their pens.
#include "patterns/FramedCellEditor.h"
#include "designs/patterns/DiamondPatternPaper.h"

class QLineEdit;
class QPushButton;

class DiamondPatternEditor : public FramedCellEditor<DiamondPatternPaper> {
 public:
  DiamondPatternEditor(DiamondPatternPaper& design, QWidget* parent = nullptr);

  LengthsEditor* DiamondLengths;
  QLineEdit* DiamondHeightEdit;
  QLineEdit* DiamondWidthEdit;
  QPushButton* ApplyDiamondButton;

  void ApplyDiamondButtonClick();
};
