/*
 * Edits the single length of a hexagon pattern, its diameter, which is stored on "Apply" if it
 * lies within 0.4 to 5 cm.
 */
#include "patterns/HexagonPatternEditor.h"

#include "shared/EntryEdit.h"

HexagonPatternEditor::HexagonPatternEditor(HexagonPatternPaper& design, QWidget* parent) : PatternEditor(design, parent) {
  HexagonLengths = new LengthsEditor(" Hexagons ", this);
  // The final true lets Escape bring back the stored diameter.
  HexagonLengths->AddLength("Diameter", HexagonDiameterEdit, design_.Diameter, true);
  ApplyHexagonDiameterButton = HexagonLengths->ApplyButton;
  AddGroup(HexagonLengths, [this] { ApplyHexagonDiameterButtonClick(); });
}

void HexagonPatternEditor::ApplyHexagonDiameterButtonClick() {
  if (CheckLengthEdit(HexagonDiameterEdit, 0.4L, 5, design_.Diameter)) DesignChanged(this);
}

TESSELOR_EDITOR(HexagonPatternEditor, HexagonPatternPaper)
