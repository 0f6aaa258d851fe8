/*
 * Edits one axis setting shared by the sides of the figure. The X fields of the design hold it:
 * BindAxis shows them at the start, and both axis signals end in DivChange, which reads them back
 * and announces an accepted change.
 */
#include "polygonal/TriangularAxesEditor.h"

#include <QComboBox>

#include "shared/CartesianAxisEditor.h"
#include "shared/LineSetEditor.h"

TriangularAxesEditor::TriangularAxesEditor(TriangularAxesPaper& design, QWidget* parent) : EditorOf(design, parent) {
  TriangularAxesPaper& d = design_;
  AxisEditor = new CartesianAxisEditor(this);
  // Only the linear scales make sides of equal steps.
  while (AxisEditor->ScaleCombo->count() > 3) AxisEditor->ScaleCombo->removeItem(3);
  AxisEditor->AllowGraduations = false;
  AddToColumn(AxisEditor);
  LineSetPanel = AddLineSet(d.LineStyles);
  AxisEditor->BindAxis("Sides", d.XScaleKind, false, &d.XMediumEvery, &d.XMajorEvery, &d.XDivCount, d.XDivIndex);

  connect(AxisEditor, &CartesianAxisEditor::ScaleChanged, this, [this] { ScaleChange(); });
  connect(AxisEditor, &CartesianAxisEditor::DivChanged, this, [this] { DivChange(); });
}

void TriangularAxesEditor::ScaleChange() { DivChange(); }

void TriangularAxesEditor::DivChange() {
  // When ReadAxis returns false, nothing is announced.
  if (AxisEditor->ReadAxis(design_.XScaleKind, design_.XDivIndex, design_.XDivCount)) DesignChanged(this);
}

TESSELOR_EDITOR(TriangularAxesEditor, TriangularAxesPaper)
