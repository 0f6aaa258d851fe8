/*
 * Edits the polygon's side count, radii, circle and two pens. The constructor loads the controls
 * from the design before connecting them; from then on each handler writes its one field at once,
 * with no Apply step, and calls DesignChanged. The radii box also decides whether Pen1 is on view.
 */
#include "shapes/PolygonShapeEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "shapes/ShapeParts.h"
#include "shared/PenEditor.h"

PolygonShapeEditor::PolygonShapeEditor(PolygonShapePaper& design, QWidget* parent) : EditorOf(design, parent) {
  PolygonGroup = new QGroupBox(" Polygon ", this);
  constexpr auto sides = FieldOf<&PolygonShapePaper::SideCount>();
  SideCountSpin = ArrowSpin(PolygonGroup, sides.Least, sides.Most);
  if (auto* e = SideCountSpin->findChild<QLineEdit*>()) e->setMaxLength(2);
  RadiiCheck = new QCheckBox("Show radii", PolygonGroup);
  CircleCheck = new QCheckBox("Show circle round", PolygonGroup);
  auto* g = new QGridLayout(PolygonGroup);
  g->addWidget(new QLabel("Number of sides", PolygonGroup), 0, 0);
  g->addWidget(SideCountSpin, 0, 1);
  g->addWidget(RadiiCheck, 1, 0, 1, 2);
  g->addWidget(CircleCheck, 2, 0, 1, 2);
  AddToColumn(PolygonGroup);
  // Pen1 takes level 1 of the line set and Pen2 level 0, so the member numbers run opposite to the
  // levels.
  Pen1 = MakePenEditor(this, design_.LineStyles, 1, "Radii and circle");
  Pen2 = MakePenEditor(this, design_.LineStyles, 0, "Sides");
  AddToColumn(Pen1);
  AddToColumn(Pen2);

  // setValue emits valueChanged, so the connection must come after it; otherwise opening the
  // editor could count as an edit. The check boxes use clicked, which setChecked does not emit.
  SideCountSpin->setValue(design_.SideCount);
  RadiiCheck->setChecked(design_.ShowRadii);
  CircleCheck->setChecked(design_.ShowCircle);
  Pen1->setVisible(design_.ShowRadii);
  connect(SideCountSpin, &QSpinBox::valueChanged, this, [this](int v) { SideCountSpinChange(v); });
  connect(RadiiCheck, &QCheckBox::clicked, this, [this] { RadiiCheckClick(); });
  connect(CircleCheck, &QCheckBox::clicked, this, [this] { CircleCheckClick(); });
}

void PolygonShapeEditor::SideCountSpinChange(int value) {
  design_.SideCount = value;
  DesignChanged(this);
}

void PolygonShapeEditor::RadiiCheckClick() {
  design_.ShowRadii = RadiiCheck->isChecked();
  Pen1->setVisible(design_.ShowRadii);
  DesignChanged(this);
}

void PolygonShapeEditor::CircleCheckClick() {
  design_.ShowCircle = CircleCheck->isChecked();
  DesignChanged(this);
}

TESSELOR_EDITOR(PolygonShapeEditor, PolygonShapePaper)
