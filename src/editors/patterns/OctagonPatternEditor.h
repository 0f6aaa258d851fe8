#pragma once
// Editor frame of the octagon pattern: the cell width and the pen.
#include "patterns/PatternEditor.h"
#include "designs/patterns/OctagonPatternPaper.h"

class QLineEdit;

class OctagonPatternEditor : public PatternEditor<OctagonPatternPaper> {
 public:
  OctagonPatternEditor(OctagonPatternPaper& design, QWidget* parent = nullptr);

  LengthsEditor* OctagonLengths;
  QLineEdit* OctagonDiameterEdit;
  QPushButton* ApplyOctagonDiameterButton;

  void ApplyOctagonDiameterButtonClick();
};
