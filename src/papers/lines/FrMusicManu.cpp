/*
 * Builds the manuscript editor as a column of group boxes whose controls write into the design
 * object given to the frame. The spin boxes get their values before their signals are connected,
 * so filling the frame reports no change. Later steps are stored at once, while the line spacing
 * waits for Apply. ArrowSpin and BindLineSpacing also serve the percussion and tablature frames.
 */
#include "papers/lines/FrMusicManu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "model/Settings.h"
#include "papers/lines/FrTrackBar.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitMulti.h"

namespace {
constexpr long double kMinSpacing = 0.1L, kMaxSpacing = 0.5L;  // cm
}  // namespace

// The range goes in before the value because Qt clamps a value to the range in force. With 2 to
// 50, a value of 60 is shown as 50.
QSpinBox* ArrowSpin(QWidget* parent, int min, int max, int value) {
  auto* s = new QSpinBox(parent);
  s->setRange(min, max);
  s->setValue(value);
  // Typing is shut off in the inner line edit, so valueChanged does not carry a half-typed number,
  // such as 1 on the way to 12.
  if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
  return s;
}

void BindLineSpacing(QLineEdit* edit, QPushButton* apply, Extended& lineSpacing) {
  edit->setText(LengthText(lineSpacing));
  BindEntryKeys(edit, apply, [edit, &lineSpacing] {
    edit->setText(LengthText(lineSpacing));
    edit->selectAll();
  });
  // The lambda holds a reference to lineSpacing, not a copy, so the design that owns it must
  // outlive edit.
  QObject::connect(apply, &QPushButton::clicked, edit, [edit, &lineSpacing] {
    long double v = 0;
    // The limits are held in centimetres and the entry is in the display unit, so the limits are
    // scaled first. With a UnitFactor of 10 they become 1 and 5, and an entry of 3 is stored as
    // 0.3. A refused entry leaves the stored value alone.
    if (!CheckDecimalEdit(edit, -1, kMinSpacing * UnitFactor, kMaxSpacing * UnitFactor, v)) return;
    lineSpacing = v / UnitFactor;
    DesignChanged(edit);
  });
}

TFrMusicManu::TFrMusicManu(TPapMusicManu& design, QWidget* parent) : TFrOf(design, parent) {
  TPapMusicManu& d = design_;
  GBSpace = new QGroupBox(" Space between lines ", this);
  EditEcLi = new QLineEdit(GBSpace);
  EditEcLi->setMaxLength(8);
  LblUnit = new QLabel(QString::fromStdString(UnitName), GBSpace);
  BtApplyMusic = new QPushButton("Apply", GBSpace);
  BtApplyMusic->setFocusPolicy(Qt::NoFocus);
  auto* space = new QHBoxLayout(GBSpace);
  space->addWidget(EditEcLi);
  space->addWidget(LblUnit);
  space->addStretch(1);
  space->addWidget(BtApplyMusic);

  GBStructure = new QGroupBox(" Structure ", this);
  SEStavesOnScore = ArrowSpin(GBStructure, 1, TPapMusicManu::kMaxStaves, d.StavesPerScore);
  SEBars = ArrowSpin(GBStructure, 0, 20, d.BarsPerStaff);
  const TKeySpacePanel key = KeySpacePanel(GBStructure, d.KeySpace, [this] { DesignChanged(this); });
  PanelKeySpace = key.panel, TBKeySpace = key.bar;
  auto* structure = new QGridLayout(GBStructure);
  structure->addWidget(new QLabel("Staves/score", GBStructure), 0, 0);
  structure->addWidget(SEStavesOnScore, 0, 1);
  structure->addWidget(new QLabel("Bars/staff", GBStructure), 1, 0);
  structure->addWidget(SEBars, 1, 1);
  structure->addWidget(PanelKeySpace, 2, 0, 1, 2);

  GBDistances = new QGroupBox(" Distances ", this);
  SEDistScores = ArrowSpin(GBDistances, 2, 50, d.ScoreGap);
  LblStave12 = new QLabel("Staff 1- Staff 2", GBDistances);
  SEStave12 = ArrowSpin(GBDistances, 2, 40, d.Staff12Gap);
  LblStave23 = new QLabel("Next staves", GBDistances);
  SEStave23 = ArrowSpin(GBDistances, 2, 20, d.NextStavesGap);
  auto* dist = new QGridLayout(GBDistances);
  dist->addWidget(new QLabel("Unit = 1space between lines", GBDistances), 0, 0, 1, 2);
  dist->addWidget(new QLabel("Between scores", GBDistances), 1, 0);
  dist->addWidget(SEDistScores, 1, 1);
  dist->addWidget(LblStave12, 2, 0);
  dist->addWidget(SEStave12, 2, 1);
  dist->addWidget(LblStave23, 3, 0);
  dist->addWidget(SEStave23, 3, 1);

  LblClefs = new QLabel("Click on the staves to change the clefs.", this);
  AddToColumn(GBSpace);
  AddToColumn(GBStructure);
  AddToColumn(GBDistances);
  AddToColumn(LblClefs);
  FrTraitMulti1 = AddLineSet(d.LineSet);
  FrTraitMulti1->SetMinorVisible(false);
  BindLineSpacing(EditEcLi, BtApplyMusic, d.LineSpacing);
  ShowRows();

  // field refers to the design's own member, so the inner reference stays good after bind returns.
  // The value is stored before DesignChanged, so whoever reacts reads the new one.
  const auto bind = [this](QSpinBox* s, int32_t& field) {
    connect(s, &QSpinBox::valueChanged, this, [this, &field](int v) {
      field = v;
      ShowRows();
      DesignChanged(this);
    });
  };
  bind(SEStavesOnScore, d.StavesPerScore);
  bind(SEBars, d.BarsPerStaff);
  bind(SEDistScores, d.ScoreGap);
  bind(SEStave12, d.Staff12Gap);
  bind(SEStave23, d.NextStavesGap);
  // The clefs stand off the left edge by the major pen's width.
  connect(FrTraitMulti1, &TFrTraitMulti::LineSetChanged, this, [this] { DesignChanged(this); });
}

// Reads the spin boxes, not the design. Two staves show only the first gap, three show both, and
// the key space needs at least two bars. Hidden spin boxes keep their values.
void TFrMusicManu::ShowRows() {
  const int staves = SEStavesOnScore->value();
  LblStave12->setVisible(staves > 1);
  SEStave12->setVisible(staves > 1);
  LblStave23->setVisible(staves > 2);
  SEStave23->setVisible(staves > 2);
  PanelKeySpace->setVisible(SEBars->value() > 1);
}

TESSELOR_FRAME(TFrMusicManu, TPapMusicManu)
