/*
 * Gives each axis of the dot grid its own step editor, above the stagger box and the dot editor.
 * The axis editors signal a change, and the handlers then pull kind, index and count back into the
 * fields of that axis. The two axes share no fields, so they can be changed independently.
 */
#include "dots/RectangularDotsEditor.h"

#include <QCheckBox>

#include "shared/DotAxisEditor.h"
#include "shared/DotEditor.h"

RectangularDotsEditor::RectangularDotsEditor(RectangularDotsPaper& design, QWidget* parent) : EditorOf(design, parent) {
  RectangularDotsPaper& d = design_;
  XAxisEditor = new DotAxisEditor(this);
  YAxisEditor = new DotAxisEditor(this);
  StaggeredCheck = new QCheckBox("Staggered dots", this);
  Dots = new DotEditor(this);
  // The casts give the braced list a single element type, which the loop needs to deduce it. The
  // list order is the order in the column.
  for (QWidget* w : {static_cast<QWidget*>(XAxisEditor), static_cast<QWidget*>(YAxisEditor),
                     static_cast<QWidget*>(StaggeredCheck), static_cast<QWidget*>(Dots)})
    AddToColumn(w);
  XAxisEditor->BindDotAxis("Abscissa", d.XScaleKind, &d.XDivCount, d.XDivIndex);
  YAxisEditor->BindDotAxis("Ordinate", d.YScaleKind, &d.YDivCount, d.YDivIndex);
  StaggeredCheck->setChecked(d.WithSubdiv);
  Dots->BindDot(&d.LineStyles, 0, "Dots");

  connect(XAxisEditor, &DotAxisEditor::ScaleChanged, this, [this] { ScaleXChange(); });
  connect(XAxisEditor, &DotAxisEditor::DivChanged, this, [this] { DivXChange(); });
  connect(YAxisEditor, &DotAxisEditor::ScaleChanged, this, [this] { ScaleYChange(); });
  connect(YAxisEditor, &DotAxisEditor::DivChanged, this, [this] { DivYChange(); });
  // clicked is not emitted by setChecked, so filling the box from the design never reports a
  // change.
  connect(StaggeredCheck, &QCheckBox::clicked, this, [this] { StaggeredCheckClick(); });
}

// A new scale may bring another division with it, so kind, index and count are read together,
// whichever signal came.
void RectangularDotsEditor::ScaleXChange() { DivXChange(); }

void RectangularDotsEditor::DivXChange() {
  if (XAxisEditor->ReadAxis(design_.XScaleKind, design_.XDivIndex, design_.XDivCount)) DesignChanged(this);
}

void RectangularDotsEditor::ScaleYChange() { DivYChange(); }

void RectangularDotsEditor::DivYChange() {
  if (YAxisEditor->ReadAxis(design_.YScaleKind, design_.YDivIndex, design_.YDivCount)) DesignChanged(this);
}

void RectangularDotsEditor::StaggeredCheckClick() {
  design_.WithSubdiv = StaggeredCheck->isChecked();
  DesignChanged(this);
}

TESSELOR_EDITOR(RectangularDotsEditor, RectangularDotsPaper)
