/*
 * Builds the controls of a music manuscript design and writes their values into it. The spin boxes
 * and the key space slider store each change at once and then report it through DesignChanged,
 * while the line spacing waits for "Apply" and is stored only if it passes the range check. The
 * spin boxes and the slider get their values before their handlers are connected, so filling them
 * reports nothing. The spin box and line spacing helpers also serve the percussion and tablature
 * frames.
 */
#include "music/MusicManuscriptEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "model/Settings.h"
#include "music/LabelledSlider.h"
#include "shared/EntryEdit.h"
#include "shared/LineSetEditor.h"

QSpinBox* ArrowSpin(QWidget* parent, int min, int max, int value) {
  auto* s = new QSpinBox(parent);
  // The range goes in before the value, because a new spin box holds 0 to 99 and setValue clamps
  // to the current range.
  s->setRange(min, max);
  s->setValue(value);
  // Read-only stops typing in the inner edit, but the arrows still step the value.
  if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
  return s;
}

// Both handlers keep a reference to lineSpacing, so it must outlive edit. They are tied to edit
// and need no other object of the frame.
void BindLineSpacing(QLineEdit* edit, QPushButton* apply, Extended& lineSpacing, long double least, long double most) {
  edit->setText(LengthText(lineSpacing));
  // The stored length is read when the key is pressed, so what comes back is the last applied
  // value, not the one shown at the start.
  BindEntryKeys(edit, apply, [edit, &lineSpacing] {
    edit->setText(LengthText(lineSpacing));
    edit->selectAll();
  });
  QObject::connect(apply, &QPushButton::clicked, edit, [edit, &lineSpacing, least, most] {
    long double v = 0;
    // The entry is in the display unit and the limits in cm, so the limits are multiplied by
    // UnitFactor and the result divided by it. With a factor of 10, a least of 0.5 cm is checked
    // as 5, and an entry of 8 is stored as 0.8. A refused entry leaves lineSpacing as it was.
    if (!CheckDecimalEdit(edit, -1, least * UnitFactor, most * UnitFactor, v)) return;
    lineSpacing = v / UnitFactor;
    DesignChanged(edit);
  });
}

MusicManuscriptEditor::MusicManuscriptEditor(MusicManuscriptPaper& design, QWidget* parent) : EditorOf(design, parent) {
  MusicManuscriptPaper& d = design_;
  SpaceGroup = new QGroupBox(" Space between lines ", this);
  LineSpacingEdit = new QLineEdit(SpaceGroup);
  LineSpacingEdit->setMaxLength(8);
  UnitLabel = new QLabel(QString::fromStdString(UnitName), SpaceGroup);
  ApplyMusicButton = new QPushButton("Apply", SpaceGroup);
  // Without focus of its own, the button leaves the cursor in the entry when it is clicked.
  ApplyMusicButton->setFocusPolicy(Qt::NoFocus);
  auto* space = new QHBoxLayout(SpaceGroup);
  space->addWidget(LineSpacingEdit);
  space->addWidget(UnitLabel);
  space->addStretch(1);
  space->addWidget(ApplyMusicButton);

  StructureGroup = new QGroupBox(" Structure ", this);
  using M = MusicManuscriptPaper;
  constexpr auto staves = FieldOf<&M::StavesPerScore>(), bars = FieldOf<&M::BarsPerStaff>(),
                 keySpace = FieldOf<&M::KeySpace>();
  StavesOnScoreSpin = ArrowSpin(StructureGroup, staves.Least, staves.Most, d.StavesPerScore);
  BarsSpin = ArrowSpin(StructureGroup, bars.Least, bars.Most, d.BarsPerStaff);
  const KeySpacePanel key =
      MakeKeySpacePanel(StructureGroup, d.KeySpace, keySpace.Least, keySpace.Most, [this] { DesignChanged(this); });
  KeySpaceBox = key.panel, KeySpaceSlider = key.bar;
  auto* structure = new QGridLayout(StructureGroup);
  structure->addWidget(new QLabel("Staves/score", StructureGroup), 0, 0);
  structure->addWidget(StavesOnScoreSpin, 0, 1);
  structure->addWidget(new QLabel("Bars/staff", StructureGroup), 1, 0);
  structure->addWidget(BarsSpin, 1, 1);
  structure->addWidget(KeySpaceBox, 2, 0, 1, 2);

  DistancesGroup = new QGroupBox(" Distances ", this);
  constexpr auto scoreGap = FieldOf<&M::ScoreGap>(), staff12 = FieldOf<&M::Staff12Gap>(),
                 nextStaves = FieldOf<&M::NextStavesGap>();
  ScoreDistanceSpin = ArrowSpin(DistancesGroup, scoreGap.Least, scoreGap.Most, d.ScoreGap);
  Staff12Label = new QLabel("Staff 1- Staff 2", DistancesGroup);
  Staff12Spin = ArrowSpin(DistancesGroup, staff12.Least, staff12.Most, d.Staff12Gap);
  Staff23Label = new QLabel("Next staves", DistancesGroup);
  Staff23Spin = ArrowSpin(DistancesGroup, nextStaves.Least, nextStaves.Most, d.NextStavesGap);
  auto* dist = new QGridLayout(DistancesGroup);
  dist->addWidget(new QLabel("Unit = 1space between lines", DistancesGroup), 0, 0, 1, 2);
  dist->addWidget(new QLabel("Between scores", DistancesGroup), 1, 0);
  dist->addWidget(ScoreDistanceSpin, 1, 1);
  dist->addWidget(Staff12Label, 2, 0);
  dist->addWidget(Staff12Spin, 2, 1);
  dist->addWidget(Staff23Label, 3, 0);
  dist->addWidget(Staff23Spin, 3, 1);

  ClefsLabel = new QLabel("Click on the staves to change the clefs.", this);
  AddToColumn(SpaceGroup);
  AddToColumn(StructureGroup);
  AddToColumn(DistancesGroup);
  AddToColumn(ClefsLabel);
  LineSetPanel = AddLineSet(d.LineStyles);
  LineSetPanel->SetMinorVisible(false);
  constexpr auto spacing = FieldOf<&M::LineSpacing>();
  BindLineSpacing(LineSpacingEdit, ApplyMusicButton, d.LineSpacing, spacing.Least, spacing.Most);
  ShowRows();

  // field is itself a reference, so the inner capture refers to the design's member and stays
  // valid after bind returns. The design must outlive the frame's connections.
  const auto bind = [this](QSpinBox* s, int32_t& field) {
    connect(s, &QSpinBox::valueChanged, this, [this, &field](int v) {
      field = v;
      ShowRows();
      DesignChanged(this);
    });
  };
  bind(StavesOnScoreSpin, d.StavesPerScore);
  bind(BarsSpin, d.BarsPerStaff);
  bind(ScoreDistanceSpin, d.ScoreGap);
  bind(Staff12Spin, d.Staff12Gap);
  bind(Staff23Spin, d.NextStavesGap);
  // The clefs stand off the left edge by the major pen's width.
  connect(LineSetPanel, &LineSetEditor::LineSetChanged, this, [this] { DesignChanged(this); });
}

// Works from the spin boxes, not the design, so they must hold their values before the first call.
// With 2 staves the "Staff 1- Staff 2" row shows and "Next staves" is hidden; with 3 both show. A
// hidden row keeps its value in the design.
void MusicManuscriptEditor::ShowRows() {
  const int staves = StavesOnScoreSpin->value();
  Staff12Label->setVisible(staves > 1);
  Staff12Spin->setVisible(staves > 1);
  Staff23Label->setVisible(staves > 2);
  Staff23Spin->setVisible(staves > 2);
  KeySpaceBox->setVisible(BarsSpin->value() > 1);
}

TESSELOR_EDITOR(MusicManuscriptEditor, MusicManuscriptPaper)
