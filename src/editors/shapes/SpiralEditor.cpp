/*
 * Edits the spiral's turns, sectors, outline, rotation, end side and pens. The two counts wait for
 * the shared Apply button, while a click in a radio group takes effect at once. Radio ids are the
 * item positions, and the handlers turn them back into the design's values. The outline goes
 * through ReplaceArea, because it changes the shape of the drawing area and not just what is drawn
 * in it.
 */
#include "shapes/SpiralEditor.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shapes/ShapeParts.h"
#include "shared/EntryEdit.h"
#include "shared/PenEditor.h"

SpiralEditor::SpiralEditor(SpiralPaper& design, QWidget* parent) : EditorOf(design, parent) {
  SpiralGroup = new QGroupBox(" Archimede's spiral ", this);
  SpiralCountEdit = new QLineEdit(SpiralGroup);
  SectorCountEdit = new QLineEdit(SpiralGroup);
  ApplyButton = new QPushButton("Apply", SpiralGroup);
  OutlineGroup = new QGroupBox("Outline", SpiralGroup);
  OutlineItems = RadioItems(OutlineGroup, {"Ellipse", "Circle"});
  RotationGroup = new QGroupBox(" Rotation ", SpiralGroup);
  RotationItems = RadioItems(RotationGroup, {"Clockwise", "Counter cw"});
  EndGroup = new QGroupBox(" End of spiral ", SpiralGroup);
  // Two columns filled downwards: Right (0) and Bottom (1) on the left, Left (2) and Top (3) on
  // the right.
  EndItems = RadioItems(EndGroup, {"Right", "Bottom", "Left", "Top"}, 2);
  auto* g = new QGridLayout(SpiralGroup);
  g->addWidget(new QLabel("Number of turns", SpiralGroup), 0, 0);
  g->addWidget(SpiralCountEdit, 0, 1);
  g->addWidget(new QLabel("Number of sectors", SpiralGroup), 1, 0);
  g->addWidget(SectorCountEdit, 1, 1);
  g->addWidget(ApplyButton, 0, 2, 2, 1);
  g->addWidget(OutlineGroup, 2, 0);
  g->addWidget(RotationGroup, 2, 1, 1, 2);
  g->addWidget(EndGroup, 3, 0, 1, 3);
  AddToColumn(SpiralGroup);
  Pen1 = MakePenEditor(this, design_.LineStyles, 0, "Spiral");
  Pen2 = MakePenEditor(this, design_.LineStyles, 1, "Radii");
  AddToColumn(Pen1);
  AddToColumn(Pen2);

  BindCountEdit(SpiralCountEdit, ApplyButton, &design_.TurnCount);
  BindCountEdit(SectorCountEdit, ApplyButton, &design_.SectorCount);
  // Any ratio other than 0 shows as Circle. These checks raise no idClicked, so loading the groups
  // changes nothing in the design.
  CheckItem(OutlineItems, design_.Ratio == 0 ? 0 : 1);
  CheckItem(RotationItems, design_.Clockwise ? 0 : 1);
  CheckItem(EndItems, design_.EndSide);
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(OutlineItems, &QButtonGroup::idClicked, this, [this](int i) { OutlineGroupClick(i); });
  connect(RotationItems, &QButtonGroup::idClicked, this, [this](int i) { RotationGroupClick(i); });
  connect(EndItems, &QButtonGroup::idClicked, this, [this](int i) { EndGroupClick(i); });
}

// Both edits are checked before either field is written, so a good turn count next to a bad sector
// count stores neither. One DesignChanged then covers both.
void SpiralEditor::ApplyButtonClick() {
  long long turns = 0, sectors = 0;
  constexpr auto turnRange = FieldOf<&SpiralPaper::TurnCount>(), sectorRange = FieldOf<&SpiralPaper::SectorCount>();
  if (!CheckIntegerEdit(SpiralCountEdit, turnRange.Least, turnRange.Most, turns)) return;
  if (!CheckIntegerEdit(SectorCountEdit, sectorRange.Least, sectorRange.Most, sectors)) return;
  design_.TurnCount = static_cast<int32_t>(turns);
  design_.SectorCount = static_cast<int32_t>(sectors);
  DesignChanged(this);
}

// Ratio 1 makes the area as wide as it is high for the circle; 0 is the value the constructor
// shows as Ellipse. ReplaceArea already calls DesignChanged.
void SpiralEditor::OutlineGroupClick(int index) { ReplaceArea(this, design_, index == 1 ? 1.0L : 0.0L); }

void SpiralEditor::RotationGroupClick(int index) {
  design_.Clockwise = index == 0;
  DesignChanged(this);
}

// The id is stored as it is, so the order of the captions in EndItems fixes the meaning of
// EndSide.
void SpiralEditor::EndGroupClick(int index) {
  design_.EndSide = index;
  DesignChanged(this);
}

TESSELOR_EDITOR(SpiralEditor, SpiralPaper)
