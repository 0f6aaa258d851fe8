/*
 * Builds the editing panel of the binomial paper and writes each choice straight into the design.
 * The constructor creates the controls, fills them from the design's fields and only then connects
 * the signals. From there each handler stores its own field and calls DesignChanged. The panels
 * for subdivisions, graduation colour and line set come from shared helpers and have no handler
 * here.
 */
#include "papers/rectangular/FrBinomial.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "papers/rectangular/PapBinomial.h"
#include "toolkit/Subdivision.h"
#include "toolkit/TraitMulti.h"

TFrBinomial::TFrBinomial(TPapBinomial& design, QWidget* parent) : TFrOf(design, parent) {
  GBRange = new QGroupBox(" Range of axes ", this);
  CBDiv = new QComboBox(GBRange);
  // The design stores the position in this list, not the number shown: 5 means "0 to 600" and 6
  // means "0 to 800". Inserting or reordering entries would change the meaning of stored designs.
  for (int n : {100, 200, 300, 400, 500, 600, 800}) CBDiv->addItem(QString("0 to %1").arg(n));
  RB10 = new QRadioButton("10", GBRange);
  RB50 = new QRadioButton("50", GBRange);
  RB100 = new QRadioButton("100", GBRange);
  auto* rounding = new QHBoxLayout;
  // The layouts only place the buttons; their parent widgets own them, so nothing here has to
  // delete them.
  for (QRadioButton* rb : {RB10, RB50, RB100}) rounding->addWidget(rb);
  rounding->addStretch(1);
  auto* range = new QGridLayout(GBRange);
  range->addWidget(new QLabel("Abscissa", GBRange), 0, 0);
  range->addWidget(CBDiv, 0, 1);
  range->addWidget(new QLabel("Ordinate range rounded down to the nearest", GBRange), 1, 0, 1, 2);
  range->addLayout(rounding, 2, 0, 1, 2);
  range->setColumnStretch(1, 1);

  GBCircle = new QGroupBox(" 1/4 circle", this);
  CBShowCircle = new QCheckBox("Show", GBCircle);
  RBCircle90 = new QRadioButton("0 to 90", GBCircle);
  RBCircle100 = new QRadioButton("0 to 100", GBCircle);
  auto* circle = new QHBoxLayout(GBCircle);
  circle->addWidget(CBShowCircle);
  circle->addSpacing(12);
  circle->addWidget(new QLabel("Graduations", GBCircle));
  circle->addWidget(RBCircle90);
  circle->addWidget(RBCircle100);
  circle->addStretch(1);
  // Both radio sets share a group box parent with nothing else in common.
  auto* roundingGroup = new QButtonGroup(this);
  // Explicit groups make each set exclusive in itself, whatever other radio buttons share its
  // parent.
  for (QRadioButton* rb : {RB10, RB50, RB100}) roundingGroup->addButton(rb);
  auto* circleGroup = new QButtonGroup(this);
  circleGroup->addButton(RBCircle90);
  circleGroup->addButton(RBCircle100);

  TPapBinomial& d = design_;
  AddToColumn(GBRange);
  AddToColumn(GBCircle);
  FrSubdiv = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  GBColorGradu = AddColourOfGraduations(d.BlackGraduations);
  // These point to the buttons inside the helper's box; they aren't separate controls.
  RBColorGradu = GBColorGradu->RBColorGradu;
  RBBlackGradu = GBColorGradu->RBBlackGradu;
  FrTraitMulti1 = AddLineSet(d.LineSet);
  CBDiv->setCurrentIndex(d.XDivIndex);
  // The field holds the rounding in tens: 1, 5 and 10 stand for 10, 50 and 100. With another value
  // no button is checked, and the field stays as it is until the user picks one.
  if (d.YDivIndex == 1) RB10->setChecked(true);
  if (d.YDivIndex == 5) RB50->setChecked(true);
  if (d.YDivIndex == 10) RB100->setChecked(true);
  CBShowCircle->setChecked(d.ExtraAxes);
  // For this paper XDivCount carries the graduation of the quarter circle, 90 or 100.
  if (d.XDivCount == 90) RBCircle90->setChecked(true);
  if (d.XDivCount == 100) RBCircle100->setChecked(true);

  // Connected after the controls are filled, because this signal also fires when the index is set
  // from code and would otherwise report a change while the panel is being built. The buttons use
  // clicked, which setChecked doesn't emit.
  connect(CBDiv, &QComboBox::currentIndexChanged, this, [this] { CBDivChange(); });
  for (QRadioButton* rb : {RB10, RB50, RB100})
    connect(rb, &QRadioButton::clicked, this, [this] { RBRoundingClick(); });
  connect(CBShowCircle, &QCheckBox::clicked, this, [this] { CBShowCircleClick(); });
  for (QRadioButton* rb : {RBCircle90, RBCircle100})
    connect(rb, &QRadioButton::clicked, this, [this] { RBCircleClick(); });
}

void TFrBinomial::CBDivChange() {
  // Qt gives -1 when nothing is selected, which must not be stored as a list position.
  if (CBDiv->currentIndex() < 0) return;
  design_.XDivIndex = CBDiv->currentIndex();
  DesignChanged(this);
}

void TFrBinomial::RBRoundingClick() {
  // The group leaves one button checked after a click, so just one of these tests holds; the
  // numbers must agree with those the constructor reads back.
  if (RB10->isChecked()) design_.YDivIndex = 1;
  if (RB50->isChecked()) design_.YDivIndex = 5;
  if (RB100->isChecked()) design_.YDivIndex = 10;
  DesignChanged(this);
}

void TFrBinomial::CBShowCircleClick() {
  // ExtraAxes serves here as the switch for the quarter circle. The graduation is kept in its own
  // field, so it survives hiding and showing the circle.
  design_.ExtraAxes = CBShowCircle->isChecked();
  DesignChanged(this);
}

void TFrBinomial::RBCircleClick() {
  if (RBCircle90->isChecked()) design_.XDivCount = 90;
  if (RBCircle100->isChecked()) design_.XDivCount = 100;
  DesignChanged(this);
}

TESSELOR_FRAME(TFrBinomial, TPapBinomial)
