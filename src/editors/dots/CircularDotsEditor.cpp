/*
 * Joins a radial axis editor, a sector count editor and a dot editor over one design. Axis changes
 * arrive as signals and are read back into the design here, while the other two are handed their
 * fields at construction.
 */
#include "dots/CircularDotsEditor.h"

#include "shared/DotAxisEditor.h"
#include "shared/DotEditor.h"

CircularDotsEditor::CircularDotsEditor(CircularDotsPaper& design, QWidget* parent) : EditorOf(design, parent) {
  CircularDotsPaper& d = design_;
  RadiusAxisEditor = new DotAxisEditor(this);
  Sectors = new SectorsEditor(d.SectorCount, this);
  // These point at widgets inside Sectors and are not separate controls.
  NumberLabel = Sectors->NumberLabel, RadiusCountEdit = Sectors->RadiusCountEdit, ApplyRadiiButton = Sectors->ApplyRadiiButton;
  Dots = new DotEditor(this);
  AddToColumn(RadiusAxisEditor);
  AddToColumn(Sectors);
  AddToColumn(Dots);
  RadiusAxisEditor->BindDotAxis("Radial axis", d.ScaleKind, &d.DivCount, d.DivIndex);
  Dots->BindDot(&d.LineStyles, 0, "Dots");

  connect(RadiusAxisEditor, &DotAxisEditor::ScaleChanged, this, [this] { RScaleChange(); });
  connect(RadiusAxisEditor, &DotAxisEditor::DivChanged, this, [this] { RDivChange(); });
}

void CircularDotsEditor::RScaleChange() { RDivChange(); }

void CircularDotsEditor::RDivChange() {
  // ReadAxis writes through the three references; a false result leaves the change unreported.
  if (RadiusAxisEditor->ReadAxis(design_.ScaleKind, design_.DivIndex, design_.DivCount)) DesignChanged(this);
}

void CircularDotsEditor::ApplyRadiiButtonClick() { Sectors->Apply(); }

TESSELOR_EDITOR(CircularDotsEditor, CircularDotsPaper)
