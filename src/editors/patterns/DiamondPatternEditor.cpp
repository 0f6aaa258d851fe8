/*
 * Edits the height and width of a diamond pattern, with the frame option added by the base class.
 */
#include "patterns/DiamondPatternEditor.h"

DiamondPatternEditor::DiamondPatternEditor(DiamondPatternPaper& design, QWidget* parent) : FramedCellEditor(design, parent) {
  DiamondLengths = new LengthsEditor(" Diamonds ", this);
  DiamondLengths->AddLength("Height", DiamondHeightEdit, design_.Height);
  DiamondLengths->AddLength("Width", DiamondWidthEdit, design_.Width);
  ApplyDiamondButton = DiamondLengths->ApplyButton;
  AddGroupWithFrame(DiamondLengths, [this] { ApplyDiamondButtonClick(); });
}

void DiamondPatternEditor::ApplyDiamondButtonClick() {
  // The width goes first in both pairs of arguments, although its row is the second. Each must lie
  // within 0.3 to 5 cm.
  if (CheckCellEdits(DiamondWidthEdit, DiamondHeightEdit, 0.3L, 5, design_.Width, design_.Height)) DesignChanged(this);
}

TESSELOR_EDITOR(DiamondPatternEditor, DiamondPatternPaper)
