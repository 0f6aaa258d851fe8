/*
 * Builds the controls of a tablature design: lines per staff, their spacing, the gap between
 * staves and two pens. The two spin boxes write to the design and report at once, while the line
 * spacing goes through the shared BindLineSpacing and waits for "Apply" or Enter.
 */
#include "music/TablatureEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "model/Settings.h"
#include "music/MusicManuscriptEditor.h"
#include "shared/PenEditor.h"

TablatureEditor::TablatureEditor(TablaturePaper& design, QWidget* parent) : EditorOf(design, parent) {
  TablaturePaper& d = design_;
  TablatureGroup = new QGroupBox(" Tablature ", this);
  // The limits for the number of lines and for their spacing come from the manuscript's fields,
  // though the values belong to the tablature design. The staff gap has a range of its own,
  // kScoreGap.
  constexpr auto lines = FieldOf<&MusicManuscriptPaper::LinesPerStaff>();
  NumberSpin = ArrowSpin(TablatureGroup, lines.Least, lines.Most, d.LinesPerStaff);
  StringDistanceEdit = new QLineEdit(TablatureGroup);
  StringDistanceEdit->setMaxLength(8);
  UnitLabel = new QLabel(QString::fromStdString(UnitName), TablatureGroup);
  ApplyButton = new QPushButton("Apply", TablatureGroup);
  ApplyButton->setFocusPolicy(Qt::NoFocus);
  StaffDistanceSpin = ArrowSpin(TablatureGroup, TablaturePaper::kScoreGap.Least, TablaturePaper::kScoreGap.Most, d.ScoreGap);
  // The gap is a multiple of the line spacing, not a length, so it needs no unit conversion.
  StaffDistanceSpin->setSuffix(" x string space");
  auto* grid = new QGridLayout(TablatureGroup);
  grid->addWidget(new QLabel("Number of lines in a staff", TablatureGroup), 0, 0);
  grid->addWidget(NumberSpin, 0, 1, 1, 2);
  grid->addWidget(new QLabel("Distance between lines", TablatureGroup), 1, 0);
  grid->addWidget(StringDistanceEdit, 1, 1);
  grid->addWidget(UnitLabel, 1, 2);
  grid->addWidget(ApplyButton, 1, 3);
  grid->addWidget(new QLabel("Distance between staves", TablatureGroup), 2, 0);
  grid->addWidget(StaffDistanceSpin, 2, 1, 1, 3);

  Pen1 = new PenEditor(this);
  Pen2 = new PenEditor(this);
  AddToColumn(TablatureGroup);
  AddToColumn(Pen1);
  AddToColumn(Pen2);
  // The design's pens came from the multi-pen line set: changes go back there.
  Pen1->BindPen(&d.LineStyles, 1, "Center lines", &GlobalSettings.MultiLineSet);
  // Both pen editors work on the same LineStyles and are told apart by the index alone: 1 for the
  // center lines, 0 for the outer ones.
  Pen2->BindPen(&d.LineStyles, 0, "Top and bottom lines", &GlobalSettings.MultiLineSet);
  constexpr auto spacing = FieldOf<&MusicManuscriptPaper::LineSpacing>();
  BindLineSpacing(StringDistanceEdit, ApplyButton, d.LineSpacing, spacing.Least, spacing.Most);

  // Connected after ArrowSpin has set the value, so opening the frame does not count as a change.
  connect(NumberSpin, &QSpinBox::valueChanged, this, [this](int v) {
    design_.LinesPerStaff = v;
    DesignChanged(this);
  });
  connect(StaffDistanceSpin, &QSpinBox::valueChanged, this, [this](int v) {
    design_.ScoreGap = v;
    DesignChanged(this);
  });
}

TESSELOR_EDITOR(TablatureEditor, TablaturePaper)
