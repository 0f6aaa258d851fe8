/*
 * Edits a spiral through two typed counts, three radio groups and two pens. The counts share one
 * Apply button and are stored together, while a radio choice takes effect at once. Controls are
 * loaded before their signals are connected, so opening the frame reports no change.
 */
#include "papers/shapes/FrSpiral.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "papers/shapes/FrShapeParts.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

TFrSpiral::TFrSpiral(TPapSpiral& design, QWidget* parent) : TFrOf(design, parent) {
  GroupBox1 = new QGroupBox(" Archimede's spiral ", this);
  EditNbSpi = new QLineEdit(GroupBox1);
  EditNbSecteurs = new QLineEdit(GroupBox1);
  BtApply = new QPushButton("Apply", GroupBox1);
  RGOutline = new QGroupBox("Outline", GroupBox1);
  OutlineItems = RadioItems(RGOutline, {"Ellipse", "Circle"});
  RGRotation = new QGroupBox(" Rotation ", GroupBox1);
  RotationItems = RadioItems(RGRotation, {"Clockwise", "Counter cw"});
  RGEnd = new QGroupBox(" End of spiral ", GroupBox1);
  // The ids are what EndSide stores. Items fill down the columns, so Right and Bottom share the
  // first one and Left and Top the second.
  EndItems = RadioItems(RGEnd, {"Right", "Bottom", "Left", "Top"}, 2);
  auto* g = new QGridLayout(GroupBox1);
  g->addWidget(new QLabel("Number of turns", GroupBox1), 0, 0);
  g->addWidget(EditNbSpi, 0, 1);
  g->addWidget(new QLabel("Number of sectors", GroupBox1), 1, 0);
  g->addWidget(EditNbSecteurs, 1, 1);
  g->addWidget(BtApply, 0, 2, 2, 1);
  g->addWidget(RGOutline, 2, 0);
  g->addWidget(RGRotation, 2, 1, 1, 2);
  g->addWidget(RGEnd, 3, 0, 1, 3);
  AddToColumn(GroupBox1);
  FrTraitSimple1 = PenEditor(this, design_.LineSet, 0, "Spiral");
  FrTraitSimple2 = PenEditor(this, design_.LineSet, 1, "Radii");
  AddToColumn(FrTraitSimple1);
  AddToColumn(FrTraitSimple2);

  BindCountEdit(EditNbSpi, BtApply, &design_.TurnCount);
  BindCountEdit(EditNbSecteurs, BtApply, &design_.SectorCount);
  // A Ratio of 0 is the ellipse; any other value shows as the circle.
  CheckItem(OutlineItems, design_.Ratio == 0 ? 0 : 1);
  CheckItem(RotationItems, design_.Clockwise ? 0 : 1);
  CheckItem(EndItems, design_.EndSide);
  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
  connect(OutlineItems, &QButtonGroup::idClicked, this, [this](int i) { RGOutlineClick(i); });
  connect(RotationItems, &QButtonGroup::idClicked, this, [this](int i) { RGRotationClick(i); });
  connect(EndItems, &QButtonGroup::idClicked, this, [this](int i) { RGEndClick(i); });
}

void TFrSpiral::BtApplyClick() {
  long long turns = 0, sectors = 0;
  // Both entries are checked before either is stored, so a wrong sector count does not leave a new
  // turn count behind. At least one turn is needed, but zero sectors are accepted.
  if (!CheckIntegerEdit(EditNbSpi, 1, 100, turns)) return;
  if (!CheckIntegerEdit(EditNbSecteurs, 0, 500, sectors)) return;
  design_.TurnCount = static_cast<int32_t>(turns);
  design_.SectorCount = static_cast<int32_t>(sectors);
  DesignChanged(this);
}

// Maps the button back to the ratio, 0 for the ellipse and 1 for the circle; ReplaceArea reports
// the change itself.
void TFrSpiral::RGOutlineClick(int index) { ReplaceArea(this, design_, index == 1 ? 1.0L : 0.0L); }

void TFrSpiral::RGRotationClick(int index) {
  // Id 0 is the clockwise button, matching how the group is loaded.
  design_.Clockwise = index == 0;
  DesignChanged(this);
}

void TFrSpiral::RGEndClick(int index) {
  design_.EndSide = index;
  DesignChanged(this);
}

TESSELOR_FRAME(TFrSpiral, TPapSpiral)
