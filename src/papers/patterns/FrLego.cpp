/*
 * Builds the brick editor from two radio groups, a stud counter and two pen editors. Controls are
 * filled from the design first and connected afterwards; from then on each change is written
 * straight to the design and reported, without an Apply button.
 */
#include "papers/patterns/FrLego.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "papers/patterns/FrRadioGroup.h"
#include "toolkit/TraitSimple.h"

TFrLego::TFrLego(TPapLego& design, QWidget* parent) : TFrOf(design, parent) {
  RGScale = new TFrRadioGroup(" Scale ", {"100%", "75%", "50%"}, 1, this);
  RGView = new TFrRadioGroup(" View ", {"Top", "Side"}, 1, this);
  auto* choices = new QWidget(this);
  auto* row = new QHBoxLayout(choices);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(RGScale);
  row->addWidget(RGView);
  AddToColumn(choices);

  auto* studs = new QWidget(this);
  auto* studRow = new QHBoxLayout(studs);
  studRow->setContentsMargins(0, 0, 0, 0);
  SENbStuds = new QSpinBox(studs);
  SENbStuds->setRange(1, 6);
  SENbStuds->findChild<QLineEdit*>()->setReadOnly(true);  // arrows only
  studRow->addWidget(new QLabel("Studs in a brick", studs));
  studRow->addWidget(SENbStuds);
  studRow->addStretch(1);
  AddToColumn(studs);

  FrTraitSimple1 = AddPen(design_.LineSet, 1, "Outline of bricks");
  FrTraitSimple2 = AddPen(design_.LineSet, 2, "Minor lines and studs");

  // Must stay ahead of the connections: setValue on the spin box emits valueChanged, which would
  // otherwise report a change while the frame is only being built.
  RGScale->SetItemIndex(design_.ScaleIndex);
  // Index 0 is "Top" and 1 is "Side"; RGViewClick reverses the same mapping, so the captions'
  // order matters to both.
  RGView->SetItemIndex(design_.TopView ? 0 : 1);
  SENbStuds->setValue(design_.StudCount);

  connect(RGScale->Group, &QButtonGroup::idClicked, this, [this] { RGScaleClick(); });
  connect(RGView->Group, &QButtonGroup::idClicked, this, [this] { RGViewClick(); });
  connect(SENbStuds, &QSpinBox::valueChanged, this, [this] { SENbStudsChange(); });
}

void TFrLego::RGScaleClick() {
  design_.ScaleIndex = RGScale->ItemIndex();
  DesignChanged(this);
}

void TFrLego::RGViewClick() {
  design_.TopView = RGView->ItemIndex() == 0;
  DesignChanged(this);
}

void TFrLego::SENbStudsChange() {
  design_.StudCount = SENbStuds->value();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrLego, TPapLego)
