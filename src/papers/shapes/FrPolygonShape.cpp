/*
 * Edits a polygon through a side count, two check boxes and two pens, each acting on the design at
 * once. The constructor loads the controls before connecting them, so opening the frame reports no
 * change.
 */
#include "papers/shapes/FrPolygonShape.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "papers/shapes/FrShapeParts.h"
#include "toolkit/TraitSimple.h"

TFrPolygonShape::TFrPolygonShape(TPapPolygonShape& design, QWidget* parent) : TFrOf(design, parent) {
  GroupBox1 = new QGroupBox(" Polygon ", this);
  SENbSides = ArrowSpin(GroupBox1, 3, 30);
  // Two digits are enough for the upper limit of 30.
  if (auto* e = SENbSides->findChild<QLineEdit*>()) e->setMaxLength(2);
  CBRadii = new QCheckBox("Show radii", GroupBox1);
  CBCircle = new QCheckBox("Show circle round", GroupBox1);
  auto* g = new QGridLayout(GroupBox1);
  g->addWidget(new QLabel("Number of sides", GroupBox1), 0, 0);
  g->addWidget(SENbSides, 0, 1);
  g->addWidget(CBRadii, 1, 0, 1, 2);
  g->addWidget(CBCircle, 2, 0, 1, 2);
  AddToColumn(GroupBox1);
  // The editors stand in the reverse order of the pens: this one edits pen 1 and the next pen 0.
  FrTraitSimple1 = PenEditor(this, design_.LineSet, 1, "Radii and circle");
  FrTraitSimple2 = PenEditor(this, design_.LineSet, 0, "Sides");
  AddToColumn(FrTraitSimple1);
  AddToColumn(FrTraitSimple2);

  SENbSides->setValue(design_.SideCount);
  CBRadii->setChecked(design_.ShowRadii);
  CBCircle->setChecked(design_.ShowCircle);
  // Set here as well as in CBRadiiClick, because setChecked emits no clicked signal and a design
  // without radii must open with this editor hidden.
  FrTraitSimple1->setVisible(design_.ShowRadii);
  connect(SENbSides, &QSpinBox::valueChanged, this, [this](int v) { SENbSidesChange(v); });
  connect(CBRadii, &QCheckBox::clicked, this, [this] { CBRadiiClick(); });
  connect(CBCircle, &QCheckBox::clicked, this, [this] { CBCircleClick(); });
}

void TFrPolygonShape::SENbSidesChange(int value) {
  design_.SideCount = value;
  DesignChanged(this);
}

void TFrPolygonShape::CBRadiiClick() {
  design_.ShowRadii = CBRadii->isChecked();
  FrTraitSimple1->setVisible(design_.ShowRadii);
  DesignChanged(this);
}

void TFrPolygonShape::CBCircleClick() {
  design_.ShowCircle = CBCircle->isChecked();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrPolygonShape, TPapPolygonShape)
