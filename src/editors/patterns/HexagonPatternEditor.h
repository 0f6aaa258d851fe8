#pragma once
// Editor frame of the hex paper: the hexagons' diameter and the pen.
#include "patterns/PatternEditor.h"
#include "designs/patterns/HexagonPatternPaper.h"

class QLineEdit;

class HexagonPatternEditor : public PatternEditor<HexagonPatternPaper> {
 public:
  HexagonPatternEditor(HexagonPatternPaper& design, QWidget* parent = nullptr);

  LengthsEditor* HexagonLengths;
  QLineEdit* HexagonDiameterEdit;
  QPushButton* ApplyHexagonDiameterButton;

  void ApplyHexagonDiameterButtonClick();
};
