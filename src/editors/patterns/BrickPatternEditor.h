#pragma once
// Editor frame of the brickwork: brick size, aligned or staggered rows, the pen.
#include "patterns/PatternEditor.h"
#include "designs/patterns/BrickPatternPaper.h"

class QLineEdit;
class QRadioButton;

class BrickPatternEditor : public PatternEditor<BrickPatternPaper> {
 public:
  BrickPatternEditor(BrickPatternPaper& design, QWidget* parent = nullptr);

  LengthsEditor* BrickLengths;
  QLineEdit* BrickHeightEdit;
  QLineEdit* BrickWidthEdit;
  QPushButton* ApplyBrickButton;
  QRadioButton* BrickAlignedRadio;
  QRadioButton* BrickStaggeredRadio;

  void ApplyBrickButtonClick();
  void BrickLayoutClicked();
};
