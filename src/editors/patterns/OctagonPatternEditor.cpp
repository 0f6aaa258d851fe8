/*
 * Edits the single length of an octagon pattern, its width, which is stored on "Apply" if it lies
 * within 0.4 to 5 cm.
 */
#include "patterns/OctagonPatternEditor.h"

#include "shared/EntryEdit.h"

OctagonPatternEditor::OctagonPatternEditor(OctagonPatternPaper& design, QWidget* parent) : PatternEditor(design, parent) {
  OctagonLengths = new LengthsEditor(" Octogons ", this);
  // The entry is named for a diameter but shows and sets the design's Width.
  OctagonLengths->AddLength("Width", OctagonDiameterEdit, design_.Width);
  ApplyOctagonDiameterButton = OctagonLengths->ApplyButton;
  AddGroup(OctagonLengths, [this] { ApplyOctagonDiameterButtonClick(); });
}

void OctagonPatternEditor::ApplyOctagonDiameterButtonClick() {
  if (CheckLengthEdit(OctagonDiameterEdit, 0.4L, 5, design_.Width)) DesignChanged(this);
}

TESSELOR_EDITOR(OctagonPatternEditor, OctagonPatternPaper)
