/*
 * Builds the controls of the Lego paper, loads them from the design and then connects them. Each
 * handler reads its control back, stores one field in design_ and then calls DesignChanged, so the
 * field is already new when the change is reported. The two pen editors are given
 * design_.LineStyles and have no handler here.
 */
#include "miscellaneous/LegoEditor.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "patterns/RadioGroupEditor.h"
#include "shared/PenEditor.h"

LegoEditor::LegoEditor(LegoPaper& design, QWidget* parent) : EditorOf(design, parent) {
  ScaleGroup = new RadioGroupEditor(" Scale ", {"100%", "75%", "50%"}, 1, this);
  ViewGroup = new RadioGroupEditor(" View ", {"Top", "Side"}, 1, this);
  auto* choices = new QWidget(this);
  auto* row = new QHBoxLayout(choices);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(ScaleGroup);
  row->addWidget(ViewGroup);
  AddToColumn(choices);

  auto* studs = new QWidget(this);
  auto* studRow = new QHBoxLayout(studs);
  studRow->setContentsMargins(0, 0, 0, 0);
  StudCountSpin = new QSpinBox(studs);
  StudCountSpin->setRange(1, 6);
  StudCountSpin->findChild<QLineEdit*>()->setReadOnly(true);  // arrows only
  studRow->addWidget(new QLabel("Studs in a brick", studs));
  studRow->addWidget(StudCountSpin);
  studRow->addStretch(1);
  AddToColumn(studs);

  Pen1 = AddPen(design_.LineStyles, 1, "Outline of bricks");
  Pen2 = AddPen(design_.LineStyles, 2, "Minor lines and studs");

  ScaleGroup->SetItemIndex(design_.ScaleIndex);
  ViewGroup->SetItemIndex(design_.TopView ? 0 : 1);
  // Set before the signal is connected, otherwise a StudCount other than the spin box's start
  // value of 1 would be written back and reported as a change.
  StudCountSpin->setValue(design_.StudCount);

  connect(ScaleGroup->Group, &QButtonGroup::idClicked, this, [this] { ScaleGroupClick(); });
  connect(ViewGroup->Group, &QButtonGroup::idClicked, this, [this] { ViewGroupClick(); });
  connect(StudCountSpin, &QSpinBox::valueChanged, this, [this] { StudCountSpinChange(); });
}

void LegoEditor::ScaleGroupClick() {
  design_.ScaleIndex = ScaleGroup->ItemIndex();
  DesignChanged(this);
}

void LegoEditor::ViewGroupClick() {
  // Index 0 is the "Top" button, the same pairing as in the constructor: 0 for the top view, 1 for
  // the side view.
  design_.TopView = ViewGroup->ItemIndex() == 0;
  DesignChanged(this);
}

void LegoEditor::StudCountSpinChange() {
  design_.StudCount = StudCountSpin->value();
  DesignChanged(this);
}

TESSELOR_EDITOR(LegoEditor, LegoPaper)
