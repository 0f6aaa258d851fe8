/*
 * Edits a single axis and the dot of a grid design. Only the X fields are bound and read back, so
 * the design's Y fields are left untouched by this frame's handlers.
 */
#include "dots/TriangularDotsEditor.h"

#include "shared/DotAxisEditor.h"
#include "shared/DotEditor.h"

TriangularDotsEditor::TriangularDotsEditor(CartesianPaper& design, QWidget* parent) : EditorOf(design, parent) {
  CartesianPaper& d = design_;
  AxisEditor = new DotAxisEditor(this);
  Dots = new DotEditor(this);
  AddToColumn(AxisEditor);
  AddToColumn(Dots);
  AxisEditor->BindDotAxis("Horizontal axis", d.XScaleKind, &d.XDivCount, d.XDivIndex);
  Dots->BindDot(&d.LineStyles, 0, "Dots");

  connect(AxisEditor, &DotAxisEditor::ScaleChanged, this, [this] { ScaleXChange(); });
  connect(AxisEditor, &DotAxisEditor::DivChanged, this, [this] { DivXChange(); });
}

void TriangularDotsEditor::ScaleXChange() { DivXChange(); }

// Serves both signals of the axis editor; the change is reported when ReadAxis returns true.
void TriangularDotsEditor::DivXChange() {
  if (AxisEditor->ReadAxis(design_.XScaleKind, design_.XDivIndex, design_.XDivCount)) DesignChanged(this);
}

TESSELOR_EDITOR(TriangularDotsEditor, CartesianPaper)
