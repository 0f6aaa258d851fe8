/*
 * Edits a Weibull design in place through combos, check boxes and a typed point count. The
 * constructor loads every control before connecting any signal, so opening the editor reports no
 * change. Combos and check boxes write their field at once, whereas the point count is stored only
 * when Apply is clicked and the number passes its range check. The median ranks box also decides
 * whether the point count can be seen.
 */
#include "statistics/WeibullEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "designs/statistics/WeibullPaper.h"
#include "shared/EntryEdit.h"
#include "shared/SubdivisionEditor.h"
#include "shared/LineSetEditor.h"

WeibullEditor::WeibullEditor(WeibullPaper& design, QWidget* parent) : EditorOf(design, parent) {
  AxesGroup = new QGroupBox(" Axes  ", this);
  XDivisionCombo = new QComboBox(AxesGroup);
  // The list starts at 2 cycles, so item 0 stands for XDivIndex 1; loading subtracts one and the
  // handler adds it back.
  for (int i = 2; i <= 6; ++i) XDivisionCombo->addItem(QString("%1 cycles").arg(i));
  YDivisionCombo = new QComboBox(AxesGroup);
  // The position is what YDivIndex stores, so the order of these two must not change.
  YDivisionCombo->addItems({"1% to 99%", "0.1% to 99.8%"});
  auto* axes = new QGridLayout(AxesGroup);
  axes->addWidget(new QLabel("Abscissa", AxesGroup), 0, 0);
  axes->addWidget(XDivisionCombo, 0, 1);
  axes->addWidget(new QLabel(" Ordinate ", AxesGroup), 1, 0);
  axes->addWidget(YDivisionCombo, 1, 1);
  axes->setColumnStretch(1, 1);

  FeaturesGroup = new QGroupBox(" Additional features ", this);
  MoreAxesCheck = new QCheckBox("Axes to calculate the scale and shape parameters", FeaturesGroup);
  MedianRanksCheck = new QCheckBox("Median ranks scale", FeaturesGroup);
  // A widget of its own lets the label, edit and button be shown or hidden in one call.
  PointCountPanel = new QWidget(FeaturesGroup);
  PointCountEdit = new QLineEdit(PointCountPanel);
  ApplyPointCountButton = new QPushButton("Apply", PointCountPanel);
  ApplyPointCountButton->setFocusPolicy(Qt::NoFocus);
  auto* npt = new QHBoxLayout(PointCountPanel);
  npt->setContentsMargins(0, 0, 0, 0);
  npt->addWidget(new QLabel("Nb of Points", PointCountPanel));
  npt->addWidget(PointCountEdit);
  npt->addWidget(ApplyPointCountButton);
  npt->addStretch(1);
  auto* features = new QVBoxLayout(FeaturesGroup);
  features->addWidget(MoreAxesCheck);
  features->addWidget(MedianRanksCheck);
  features->addWidget(PointCountPanel);

  WeibullPaper& d = design_;
  AddToColumn(AxesGroup);
  AddToColumn(FeaturesGroup);
  Subdivisions = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  GraduationColors = AddColorOfGraduations(d.BlackGraduations);
  ColorGraduationRadio = GraduationColors->ColorGraduationRadio;
  BlackGraduationRadio = GraduationColors->BlackGraduationRadio;
  LineSetPanel = AddLineSet(d.LineStyles);
  // A stored 3 selects item 2, "4 cycles". A stored 0 would give -1, which leaves the combo
  // without a selection.
  XDivisionCombo->setCurrentIndex(d.XDivIndex - 1);
  YDivisionCombo->setCurrentIndex(d.YDivIndex);
  MoreAxesCheck->setChecked(d.ExtraAxes);
  MedianRanksCheck->setChecked(d.MedianRanks);
  PointCountPanel->setVisible(d.MedianRanks);
  // YDivCount holds the number of points here; it is loaded even while the panel is hidden, ready
  // for when the box is checked.
  PointCountEdit->setText(QString::number(d.YDivCount));

  connect(XDivisionCombo, &QComboBox::currentIndexChanged, this, [this] { XDivisionComboChange(); });
  connect(YDivisionCombo, &QComboBox::currentIndexChanged, this, [this] { YDivisionComboChange(); });
  connect(MoreAxesCheck, &QCheckBox::clicked, this, [this] { MoreAxesCheckClick(); });
  connect(MedianRanksCheck, &QCheckBox::clicked, this, [this] { MedianRanksCheckClick(); });
  // The callback replaces unapplied text with the stored count and selects it.
  BindEntryKeys(PointCountEdit, ApplyPointCountButton, [this] {
    PointCountEdit->setText(QString::number(design_.YDivCount));
    PointCountEdit->selectAll();
  });
  connect(ApplyPointCountButton, &QPushButton::clicked, this, [this] { ApplyPointCountButtonClick(); });
}

void WeibullEditor::XDivisionComboChange() {
  // Without this an empty selection, -1, would be stored as 0, an index with no item in the list.
  if (XDivisionCombo->currentIndex() < 0) return;
  design_.XDivIndex = XDivisionCombo->currentIndex() + 1;
  DesignChanged(this);
}

void WeibullEditor::YDivisionComboChange() {
  if (YDivisionCombo->currentIndex() < 0) return;
  design_.YDivIndex = YDivisionCombo->currentIndex();
  DesignChanged(this);
}

void WeibullEditor::MoreAxesCheckClick() {
  design_.ExtraAxes = MoreAxesCheck->isChecked();
  DesignChanged(this);
}

void WeibullEditor::MedianRanksCheckClick() {
  design_.MedianRanks = MedianRanksCheck->isChecked();
  // Only the panel's visibility changes: the point count stays in the design and is back when the
  // box is checked again.
  PointCountPanel->setVisible(design_.MedianRanks);
  DesignChanged(this);
}

void WeibullEditor::ApplyPointCountButtonClick() {
  long long n = 0;
  constexpr auto points = WeibullPaper::kMedianRankPoints;
  // On a refused entry neither the field nor the drawing is touched. The check runs on the wide
  // integer, before the value is narrowed to 32 bits.
  if (!CheckIntegerEdit(PointCountEdit, points.Least, points.Most, n)) return;
  design_.YDivCount = static_cast<int32_t>(n);
  DesignChanged(this);
}

TESSELOR_EDITOR(WeibullEditor, WeibullPaper)
