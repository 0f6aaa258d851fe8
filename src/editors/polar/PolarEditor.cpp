/*
 * Connects the radial axis, the direction and the sector count to one polar design. The scale kind
 * steers the frame: once ReadAxis has stored it, ApplyVisibility shows or hides the groups that
 * depend on it, and then the change is announced. The sectors group stores and announces its own
 * count, so this frame merely places it and exposes its controls.
 */
#include "polar/PolarEditor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "designs/rectangular/CartesianPaper.h"
#include "shared/CartesianAxisEditor.h"
#include "shared/SubdivisionEditor.h"
#include "shared/LineSetEditor.h"

PolarEditor::PolarEditor(PolarPaper& design, QWidget* parent) : EditorOf(design, parent) {
  PolarPaper& d = design_;
  RadiusAxisEditor = new CartesianAxisEditor(this);
  // "Probability" and "Rayleigh" have no meaning along a radius.
  RadiusAxisEditor->ScaleCombo->removeItem(RadiusAxisEditor->ScaleCombo->count() - 1);
  // Same call again on purpose: count() has dropped by one, so this takes the entry that was last
  // but one.
  RadiusAxisEditor->ScaleCombo->removeItem(RadiusAxisEditor->ScaleCombo->count() - 1);
  RadiusAxisEditor->AllowGraduations = false;

  IncreasingValuesGroup = new QGroupBox(" Increasing values ", this);
  OutwardsRadio = new QRadioButton("Outwards", IncreasingValuesGroup);
  InwardsRadio = new QRadioButton("Inwards", IncreasingValuesGroup);
  OutwardsRadio->setChecked(true);
  auto* direction = new QHBoxLayout(IncreasingValuesGroup);
  direction->addWidget(OutwardsRadio);
  direction->addWidget(InwardsRadio);
  direction->addStretch(1);

  Sectors = new SectorsEditor(d.SectorCount, this);
  // Second names for the group's own widgets, not extra controls.
  NumberLabel = Sectors->NumberLabel, RadiusCountEdit = Sectors->RadiusCountEdit, ApplyRadiiButton = Sectors->ApplyRadiiButton;

  AddToColumn(RadiusAxisEditor);
  AddToColumn(IncreasingValuesGroup);
  Subdivisions = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  AddToColumn(Sectors);
  LineSetPanel = AddLineSet(d.LineStyles);

  RadiusAxisEditor->BindAxis("Radial axis", d.ScaleKind, false, &d.MediumEvery, &d.MajorEvery, &d.DivCount, d.DivIndex);
  (d.IncreasingOutwards ? OutwardsRadio : InwardsRadio)->setChecked(true);
  // Needs Subdivisions to be created and the stored scale kind to be in place, as it uses both.
  ApplyVisibility();

  connect(RadiusAxisEditor, &CartesianAxisEditor::ScaleChanged, this, [this] { ScaleChange(); });
  connect(RadiusAxisEditor, &CartesianAxisEditor::DivChanged, this, [this] { DivChange(); });
  for (QRadioButton* rb : {OutwardsRadio, InwardsRadio})
    connect(rb, &QRadioButton::clicked, this, [this] { DirectionClicked(); });
}

void PolarEditor::ScaleChange() { DivChange(); }

void PolarEditor::DivChange() {
  if (!RadiusAxisEditor->ReadAxis(design_.ScaleKind, design_.DivIndex, design_.DivCount)) return;
  // Runs after ReadAxis, since it reads the new kind from the design, not from the combo.
  ApplyVisibility();
  DesignChanged(this);
}

void PolarEditor::ApplyRadiiButtonClick() { Sectors->Apply(); }

void PolarEditor::DirectionClicked() {
  design_.IncreasingOutwards = OutwardsRadio->isChecked();
  DesignChanged(this);
}

void PolarEditor::ApplyVisibility() {
  const uint8_t k = design_.ScaleKind;
  // The range test relies on the kinds from skLog to skSquareRoot having consecutive values.
  Subdivisions->setVisible(k >= skLog && k <= skSquareRoot);
  IncreasingValuesGroup->setVisible(k == skLog);
}

TESSELOR_EDITOR(PolarEditor, PolarPaper)
