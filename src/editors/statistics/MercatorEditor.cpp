/*
 * Edits the longitude axis, latitude and line set of a Mercator design in place. Axis changes are
 * read back as soon as the axis editor signals them, while a typed latitude waits for the Apply
 * button and a range check. Both paths end in DesignChanged, but only when a value was accepted.
 */
#include "statistics/MercatorEditor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Entry.h"
#include "designs/statistics/MercatorPaper.h"
#include "shared/CartesianAxisEditor.h"
#include "shared/EntryEdit.h"
#include "shared/LineSetEditor.h"

MercatorEditor::MercatorEditor(MercatorPaper& design, QWidget* parent) : EditorOf(design, parent) {
  YAxisEditor = new CartesianAxisEditor(this);
  // The longitudes follow the ordinate's metric or imperial divisions.
  while (YAxisEditor->ScaleCombo->count() > 2) YAxisEditor->ScaleCombo->removeItem(YAxisEditor->ScaleCombo->count() - 1);
  YAxisEditor->AllowGraduations = false;

  LatitudeGroup = new QGroupBox(" Latitude ", this);
  LatitudeEdit = new QLineEdit(LatitudeGroup);
  ApplyLatitudeButton = new QPushButton("Apply", LatitudeGroup);
  // Clicking Apply leaves the keyboard focus in the edit.
  ApplyLatitudeButton->setFocusPolicy(Qt::NoFocus);
  auto* row = new QHBoxLayout(LatitudeGroup);
  row->addWidget(LatitudeEdit);
  row->addWidget(new QLabel("(0 to 80°)", LatitudeGroup));
  row->addStretch(1);
  row->addWidget(ApplyLatitudeButton);
  MercatorPaper& d = design_;
  AddToColumn(YAxisEditor);
  AddToColumn(LatitudeGroup);
  LineSetPanel = AddLineSet(d.LineStyles);
  // Bound only after the scale list was cut to two entries, and before the signals are connected.
  YAxisEditor->BindAxis("Longitude", d.YScaleKind, d.YGraduations, &d.YMediumEvery, &d.YMajorEvery, &d.YDivCount,
                       d.YDivIndex);
  ShowLatitude();

  connect(YAxisEditor, &CartesianAxisEditor::ScaleChanged, this, [this] { YScaleChange(); });
  connect(YAxisEditor, &CartesianAxisEditor::DivChanged, this, [this] { YAxisChange(); });
  // The callback drops what was typed and shows the stored latitude again, selected for
  // overtyping.
  BindEntryKeys(LatitudeEdit, ApplyLatitudeButton, [this] {
    ShowLatitude();
    LatitudeEdit->selectAll();
  });
  connect(ApplyLatitudeButton, &QPushButton::clicked, this, [this] { ApplyLatitudeButtonClick(); });
}

void MercatorEditor::ShowLatitude() {
  // The latitude is kept in XStep.
  LatitudeEdit->setText(QString::fromStdString(FormatFixed(design_.XStep, 1, LocaleDecimalSeparator())));
}

void MercatorEditor::YScaleChange() { YAxisChange(); }

void MercatorEditor::YAxisChange() {
  // Scale and division changes both come here, since the three fields are read together; a false
  // result reports no change.
  if (YAxisEditor->ReadAxis(design_.YScaleKind, design_.YDivIndex, design_.YDivCount))
    DesignChanged(this);
}

void MercatorEditor::ApplyLatitudeButtonClick() {
  long double v = 0;
  constexpr auto latitude = MercatorPaper::kLatitude;
  // A refused entry leaves the design as it was. The limits come from kLatitude, while the label
  // beside the edit has its range as fixed text.
  if (!CheckDecimalEdit(LatitudeEdit, -1, latitude.Least, latitude.Most, v)) return;
  design_.XStep = v;
  DesignChanged(this);
}

TESSELOR_EDITOR(MercatorEditor, MercatorPaper)
