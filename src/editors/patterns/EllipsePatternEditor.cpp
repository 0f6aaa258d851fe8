/*
 * Edits the cell size of an ellipse pattern and, in the plain form, the choice between crossed and
 * tangential grids. The protected constructor builds both this frame and the fish-scale one, with
 * its flag selecting title, least size, Escape handling and radio buttons.
 */
#include "patterns/EllipsePatternEditor.h"

#include <QRadioButton>

EllipsePatternEditor::EllipsePatternEditor(EllipsePatternPaper& design, QWidget* parent) : EllipsePatternEditor(design, parent, false) {}

EllipsePatternEditor::EllipsePatternEditor(EllipsePatternPaper& design, QWidget* parent, bool fishScales)
    : FramedCellEditor(design, parent) {
  minimum_ = fishScales ? 0.5L : 0.3L;
  EllipseLengths = new LengthsEditor(fishScales ? " Fish scales " : " Ellipses ", this);
  EllipseLengths->AddLength("Height", HeightEdit, design_.Height, !fishScales);
  EllipseLengths->AddLength("Width", WidthEdit, design_.Width, !fishScales);
  // Without this block both radio pointers stay null, so ArrangementClicked must not be called in
  // a fish-scale frame.
  if (!fishScales) {
    CrossedRadio = new QRadioButton("Crossed", EllipseLengths);
    TangentRadio = new QRadioButton("Tangential", EllipseLengths);
    EllipseLengths->AddControl(CrossedRadio);
    EllipseLengths->AddControl(TangentRadio);
    (design_.Crossed ? CrossedRadio : TangentRadio)->setChecked(true);
    connect(CrossedRadio, &QRadioButton::clicked, this, [this] { ArrangementClicked(); });
    connect(TangentRadio, &QRadioButton::clicked, this, [this] { ArrangementClicked(); });
  }
  ApplyButton = EllipseLengths->ApplyButton;
  // Comes after the radio buttons because it adds "With frame" as the next control of the group.
  AddGroupWithFrame(EllipseLengths, [this] { ApplyButtonClick(); });
}

void EllipsePatternEditor::ApplyButtonClick() {
  // Neither length changes nor is a change reported unless both entries pass.
  if (CheckCellEdits(WidthEdit, HeightEdit, minimum_, 5, design_.Width, design_.Height)) DesignChanged(this);
}

void EllipsePatternEditor::ArrangementClicked() {
  design_.Crossed = CrossedRadio->isChecked();
  DesignChanged(this);
}

TESSELOR_EDITOR(EllipsePatternEditor, EllipsePatternPaper)
