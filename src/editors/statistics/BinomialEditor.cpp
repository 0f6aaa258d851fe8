/*
 * Ties a set of controls to one binomial design, which is edited in place. The constructor builds
 * and arranges the widgets, loads them from the design's fields and connects the signals last, so
 * loading is not reported as a change. After that each handler copies one choice into one field
 * and calls DesignChanged. The subdivision, graduation colour and line set panels receive their
 * fields when they are added, and no handler here deals with them.
 */
#include "statistics/BinomialEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "designs/statistics/BinomialPaper.h"
#include "shared/SubdivisionEditor.h"
#include "shared/LineSetEditor.h"

BinomialEditor::BinomialEditor(BinomialPaper& design, QWidget* parent) : EditorOf(design, parent) {
  RangeGroup = new QGroupBox(" Range of axes ", this);
  DivisionCombo = new QComboBox(RangeGroup);
  // The design stores the position in this list, not the number shown, so the order must stay as
  // it is: index 0 is "0 to 100", and index 6 is "0 to 800" because 700 is skipped.
  for (int n : {100, 200, 300, 400, 500, 600, 800}) DivisionCombo->addItem(QString("0 to %1").arg(n));
  Range10Radio = new QRadioButton("10", RangeGroup);
  Range50Radio = new QRadioButton("50", RangeGroup);
  Range100Radio = new QRadioButton("100", RangeGroup);
  auto* rounding = new QHBoxLayout;
  for (QRadioButton* rb : {Range10Radio, Range50Radio, Range100Radio}) rounding->addWidget(rb);
  rounding->addStretch(1);
  auto* range = new QGridLayout(RangeGroup);
  range->addWidget(new QLabel("Abscissa", RangeGroup), 0, 0);
  range->addWidget(DivisionCombo, 0, 1);
  range->addWidget(new QLabel("Ordinate range rounded down to the nearest", RangeGroup), 1, 0, 1, 2);
  range->addLayout(rounding, 2, 0, 1, 2);
  range->setColumnStretch(1, 1);

  CircleGroup = new QGroupBox(" 1/4 circle", this);
  ShowCircleCheck = new QCheckBox("Show", CircleGroup);
  Circle90Radio = new QRadioButton("0 to 90", CircleGroup);
  Circle100Radio = new QRadioButton("0 to 100", CircleGroup);
  auto* circle = new QHBoxLayout(CircleGroup);
  circle->addWidget(ShowCircleCheck);
  circle->addSpacing(12);
  circle->addWidget(new QLabel("Graduations", CircleGroup));
  circle->addWidget(Circle90Radio);
  circle->addWidget(Circle100Radio);
  circle->addStretch(1);
  // Both radio sets share a group box parent with nothing else in common.
  auto* roundingGroup = new QButtonGroup(this);
  for (QRadioButton* rb : {Range10Radio, Range50Radio, Range100Radio}) roundingGroup->addButton(rb);
  auto* circleGroup = new QButtonGroup(this);
  circleGroup->addButton(Circle90Radio);
  circleGroup->addButton(Circle100Radio);

  BinomialPaper& d = design_;
  AddToColumn(RangeGroup);
  AddToColumn(CircleGroup);
  Subdivisions = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  GraduationColors = AddColorOfGraduations(d.BlackGraduations);
  ColorGraduationRadio = GraduationColors->ColorGraduationRadio;
  BlackGraduationRadio = GraduationColors->BlackGraduationRadio;
  LineSetPanel = AddLineSet(d.LineStyles);
  // Must come before the connect below: currentIndexChanged also fires when code sets the index,
  // and would report a change on opening.
  DivisionCombo->setCurrentIndex(d.XDivIndex);
  // Only 1, 5 and 10 have a button. Another stored value leaves all three unchecked and stays in
  // the design until one is clicked.
  if (d.YDivIndex == 1) Range10Radio->setChecked(true);
  if (d.YDivIndex == 5) Range50Radio->setChecked(true);
  if (d.YDivIndex == 10) Range100Radio->setChecked(true);
  ShowCircleCheck->setChecked(d.ExtraAxes);
  if (d.XDivCount == 90) Circle90Radio->setChecked(true);
  if (d.XDivCount == 100) Circle100Radio->setChecked(true);

  connect(DivisionCombo, &QComboBox::currentIndexChanged, this, [this] { DivisionComboChange(); });
  // The clicked signal ignores setChecked and comes only from the button the user picks; toggled
  // would also fire for the button being released.
  for (QRadioButton* rb : {Range10Radio, Range50Radio, Range100Radio})
    connect(rb, &QRadioButton::clicked, this, [this] { RoundingClicked(); });
  connect(ShowCircleCheck, &QCheckBox::clicked, this, [this] { ShowCircleCheckClick(); });
  for (QRadioButton* rb : {Circle90Radio, Circle100Radio})
    connect(rb, &QRadioButton::clicked, this, [this] { CircleScaleClicked(); });
}

void BinomialEditor::DivisionComboChange() {
  // The index is -1 when nothing is selected, which must not reach the design.
  if (DivisionCombo->currentIndex() < 0) return;
  design_.XDivIndex = DivisionCombo->currentIndex();
  DesignChanged(this);
}

void BinomialEditor::RoundingClicked() {
  // The button group is exclusive, so one test at most holds; "50" stores 5.
  if (Range10Radio->isChecked()) design_.YDivIndex = 1;
  if (Range50Radio->isChecked()) design_.YDivIndex = 5;
  if (Range100Radio->isChecked()) design_.YDivIndex = 10;
  DesignChanged(this);
}

void BinomialEditor::ShowCircleCheckClick() {
  design_.ExtraAxes = ShowCircleCheck->isChecked();
  DesignChanged(this);
}

void BinomialEditor::CircleScaleClicked() {
  // Unlike the rounding step, the range is stored as the number itself, 90 or 100.
  if (Circle90Radio->isChecked()) design_.XDivCount = 90;
  if (Circle100Radio->isChecked()) design_.XDivCount = 100;
  DesignChanged(this);
}

TESSELOR_EDITOR(BinomialEditor, BinomialPaper)
