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

namespace {
constexpr long double kMinSpacing = 0.1L, kMaxSpacing = 0.5L;  // cm
}  // namespace

QSpinBox* ArrowSpin(QWidget* parent, int min, int max, int value) {
  auto* s = new QSpinBox(parent);
  s->setRange(min, max);
  s->setValue(value);
  if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
  return s;
}

void BindLineSpacing(QLineEdit* edit, QPushButton* apply, Extended& lineSpacing) {
  edit->setText(LengthText(lineSpacing));
  BindEntryKeys(edit, apply, [edit, &lineSpacing] {
    edit->setText(LengthText(lineSpacing));
    edit->selectAll();
  });
  QObject::connect(apply, &QPushButton::clicked, edit, [edit, &lineSpacing] {
    long double v = 0;
    if (!CheckDecimalEdit(edit, -1, kMinSpacing * UnitFactor, kMaxSpacing * UnitFactor, v)) return;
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
  ApplyMusicButton->setFocusPolicy(Qt::NoFocus);
  auto* space = new QHBoxLayout(SpaceGroup);
  space->addWidget(LineSpacingEdit);
  space->addWidget(UnitLabel);
  space->addStretch(1);
  space->addWidget(ApplyMusicButton);

  StructureGroup = new QGroupBox(" Structure ", this);
  StavesOnScoreSpin = ArrowSpin(StructureGroup, 1, MusicManuscriptPaper::kMaxStaves, d.StavesPerScore);
  BarsSpin = ArrowSpin(StructureGroup, 0, 20, d.BarsPerStaff);
  const KeySpacePanel key = MakeKeySpacePanel(StructureGroup, d.KeySpace, [this] { DesignChanged(this); });
  KeySpaceBox = key.panel, KeySpaceSlider = key.bar;
  auto* structure = new QGridLayout(StructureGroup);
  structure->addWidget(new QLabel("Staves/score", StructureGroup), 0, 0);
  structure->addWidget(StavesOnScoreSpin, 0, 1);
  structure->addWidget(new QLabel("Bars/staff", StructureGroup), 1, 0);
  structure->addWidget(BarsSpin, 1, 1);
  structure->addWidget(KeySpaceBox, 2, 0, 1, 2);

  DistancesGroup = new QGroupBox(" Distances ", this);
  ScoreDistanceSpin = ArrowSpin(DistancesGroup, 2, 50, d.ScoreGap);
  Staff12Label = new QLabel("Staff 1- Staff 2", DistancesGroup);
  Staff12Spin = ArrowSpin(DistancesGroup, 2, 40, d.Staff12Gap);
  Staff23Label = new QLabel("Next staves", DistancesGroup);
  Staff23Spin = ArrowSpin(DistancesGroup, 2, 20, d.NextStavesGap);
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
  BindLineSpacing(LineSpacingEdit, ApplyMusicButton, d.LineSpacing);
  ShowRows();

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

void MusicManuscriptEditor::ShowRows() {
  const int staves = StavesOnScoreSpin->value();
  Staff12Label->setVisible(staves > 1);
  Staff12Spin->setVisible(staves > 1);
  Staff23Label->setVisible(staves > 2);
  Staff23Spin->setVisible(staves > 2);
  KeySpaceBox->setVisible(BarsSpin->value() > 1);
}

TESSELOR_EDITOR(MusicManuscriptEditor, MusicManuscriptPaper)
