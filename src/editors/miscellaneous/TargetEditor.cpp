/*
 * Builds the controls of the target paper: number and relative size of the circles, how many are
 * filled and how, and a grid of scores. Most controls store their value at once and call
 * DesignChanged; the scores are stored only by Apply, which checks the rows in use first. FillGrid
 * rebuilds the grid from the design, so scores typed but not applied are lost when the number of
 * circles changes. Scores are indexed from 1, so circle r is in grid row r - 1.
 */
#include "miscellaneous/TargetEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <climits>
#include <cstdint>

#include "model/Entry.h"
#include "shapes/ShapeParts.h"
#include "shared/EntryEdit.h"
#include "shared/PenEditor.h"

namespace {
constexpr int kRows = 10;

// ItemIsEnabled alone leaves out the editable and selectable flags, so the circle numbers cannot
// be typed over even though the grid's edit triggers are all on.
QTableWidgetItem* FixedCell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(QColor(0xF0, 0xF0, 0xF0));
  return item;
}
}  // namespace

TargetEditor::TargetEditor(TargetPaper& design, QWidget* parent) : EditorOf(design, parent) {
  CirclesGroup = new QGroupBox(" Circles ", this);
  constexpr auto zones = FieldOf<&TargetPaper::ZoneCount>(), filled = FieldOf<&TargetPaper::FilledCount>(),
                 expo = FieldOf<&TargetPaper::Expo>();
  ZoneCountSpin = ArrowSpin(CirclesGroup, zones.Least, zones.Most);
  CenterCountSpin = ArrowSpin(CirclesGroup, filled.Least, filled.Most);
  SolidRadio = new QRadioButton("Solid", CirclesGroup);
  DiagonalRadio = new QRadioButton("Diagonal", CirclesGroup);
  ExponentSlider = TrackBar(CirclesGroup, expo.Least, expo.Most);
  auto* g1 = new QGridLayout(CirclesGroup);
  g1->addWidget(new QLabel("Number", CirclesGroup), 0, 0);
  g1->addWidget(ZoneCountSpin, 0, 1);
  g1->addWidget(new QLabel("Filled", CirclesGroup), 0, 2);
  g1->addWidget(CenterCountSpin, 0, 3);
  g1->addWidget(new QLabel("Filling style", CirclesGroup), 1, 0);
  g1->addWidget(SolidRadio, 1, 1);
  g1->addWidget(DiagonalRadio, 1, 2, 1, 2);
  g1->addWidget(new QLabel("Center circles", CirclesGroup), 2, 0, 1, 4);
  g1->addWidget(ExponentSlider, 3, 0, 1, 4);
  g1->addWidget(new QLabel("Larger", CirclesGroup), 4, 0, Qt::AlignLeft);
  g1->addWidget(new QLabel("Smaller", CirclesGroup), 4, 3, Qt::AlignRight);

  ScoresGroup = new QGroupBox(" Scores ", this);
  ShowScoreCheck = new QCheckBox("Show", ScoresGroup);
  ShowScoreCheck->setLayoutDirection(Qt::RightToLeft);  // text at the left
  FontSizeLabel = new QLabel("Font size", ScoresGroup);
  FontSpin = ArrowSpin(ScoresGroup, 2, 10);
  Grid = new QTableWidget(kRows, 2, ScoresGroup);
  Grid->setHorizontalHeaderLabels({"Circle", "Value"});
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->setDefaultSectionSize(40);
  Grid->verticalHeader()->setDefaultSectionSize(18);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // Room for the header and every row, two columns and the scroll bar.
  Grid->setFixedSize(2 * 40 + Grid->verticalScrollBar()->sizeHint().width() + 2 * Grid->frameWidth(),
                     Grid->horizontalHeader()->sizeHint().height() + kRows * 18 + 2 * Grid->frameWidth());
  ApplyButton = new QPushButton("Apply", ScoresGroup);
  auto* g2 = new QGridLayout(ScoresGroup);
  g2->addWidget(ShowScoreCheck, 0, 0);
  g2->addWidget(FontSizeLabel, 1, 0);
  g2->addWidget(FontSpin, 1, 1);
  g2->addWidget(Grid, 0, 2, 3, 1);
  g2->addWidget(ApplyButton, 2, 0, 1, 2);

  AddToColumn(CirclesGroup);
  AddToColumn(ScoresGroup);
  Pen1 = MakePenEditor(this, design_.LineStyles, 1, "Lines and center circles");
  AddToColumn(Pen1);

  ZoneCountSpin->setValue(design_.ZoneCount);
  // No more circles can be filled than exist, so the limit is set to the number of circles before
  // the value is loaded.
  CenterCountSpin->setMaximum(design_.ZoneCount);
  CenterCountSpin->setValue(design_.FilledCount);
  // FontSize is held in hundredths of the spin box unit: 500 shows as 5. The division drops the
  // rest, so 450 shows as 4, and the design keeps 450 until the spin box is changed.
  FontSpin->setValue(design_.FontSize / 100);
  ShowScoreCheck->setChecked(design_.ShowScores);
  // 0 is the solid style and 5 the diagonal one, the two values that ArrangementClicked stores;
  // with another value neither button is checked.
  SolidRadio->setChecked(design_.FillStyle == 0);
  DiagonalRadio->setChecked(design_.FillStyle == 5);
  ExponentSlider->setValue(design_.Expo);
  FillGrid();
  ShowScoreControls();

  connect(ZoneCountSpin, &QSpinBox::valueChanged, this, [this](int v) { ZoneCountSpinChange(v); });
  connect(CenterCountSpin, &QSpinBox::valueChanged, this, [this](int v) { CenterCountSpinChange(v); });
  connect(SolidRadio, &QRadioButton::clicked, this, [this] { ArrangementClicked(); });
  connect(DiagonalRadio, &QRadioButton::clicked, this, [this] { ArrangementClicked(); });
  connect(ExponentSlider, &QSlider::valueChanged, this, [this](int v) { ExponentSliderChange(v); });
  connect(ShowScoreCheck, &QCheckBox::clicked, this, [this] { ShowScoreCheckClick(); });
  connect(FontSpin, &QSpinBox::valueChanged, this, [this](int v) { FontSpinChange(v); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  // The colour also fills the centre circles, which the small preview shows.
  connect(Pen1, &PenEditor::ColorChanged, this, [this] { DesignChanged(this); });
}

// Writes all ten rows, leaving unused ones blank. A negative score means none and is shown as an
// empty cell. setItem deletes the item it replaces, so pointers to cells must not be kept across a
// call.
void TargetEditor::FillGrid() {
  for (int r = 1; r <= kRows; ++r) {
    const bool used = r <= design_.ZoneCount;
    const int32_t score = design_.Scores[size_t(r)];
    Grid->setItem(r - 1, 0, FixedCell(used ? QString::number(r) : QString()));
    Grid->setItem(r - 1, 1, new QTableWidgetItem(used && score >= 0 ? QString::number(score) : QString()));
  }
}

void TargetEditor::ShowScoreControls() {
  const bool on = ShowScoreCheck->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Grid), static_cast<QWidget*>(FontSizeLabel), static_cast<QWidget*>(FontSpin),
                     static_cast<QWidget*>(ApplyButton)})
    w->setVisible(on);
}

void TargetEditor::ZoneCountSpinChange(int value) {
  // Stored first because lowering the filled count runs CenterCountSpinChange at once, which
  // reports a change by itself. Going from 8 circles with 7 filled to 5, that first report already
  // finds 5 and 5.
  design_.ZoneCount = value;
  if (CenterCountSpin->value() > value) CenterCountSpin->setValue(value);  // stores FilledCount
  CenterCountSpin->setMaximum(value);
  FillGrid();
  DesignChanged(this);
}

void TargetEditor::CenterCountSpinChange(int value) {
  design_.FilledCount = value;
  DesignChanged(this);
}

void TargetEditor::ArrangementClicked() {
  design_.FillStyle = DiagonalRadio->isChecked() ? 5 : 0;
  DesignChanged(this);
}

void TargetEditor::ExponentSliderChange(int position) {
  design_.Expo = position;
  DesignChanged(this);
}

void TargetEditor::ShowScoreCheckClick() {
  design_.ShowScores = ShowScoreCheck->isChecked();
  ShowScoreControls();
  DesignChanged(this);
}

void TargetEditor::FontSpinChange(int value) {
  design_.FontSize = 100 * value;
  DesignChanged(this);
}

void TargetEditor::ApplyButtonClick() {
  // Work on a copy, so that one bad row leaves every stored score as it was. Rows beyond ZoneCount
  // keep their old scores in it, and these show again if the number of circles is raised.
  std::array<int32_t, 11> read = design_.Scores;
  for (int r = 1; r <= design_.ZoneCount && r <= kRows; ++r) {
    const QTableWidgetItem* cell = Grid->item(r - 1, 1);
    const std::string text = TrimText(cell ? cell->text().toStdString() : std::string());
    std::string message;
    if (text.empty()) {
      // -1 marks a circle without a score. Here it can only come from an empty cell, as a typed -1
      // is refused below.
      read[size_t(r)] = -1;
      continue;
    }
    // The full range is passed so that the tests below choose the message: 3000000000 does not fit
    // 32 bits and is called invalid, -5 is too low, 150 is too high.
    const EntryResult v = CheckInteger(text, LLONG_MIN, LLONG_MAX);
    if (!v.ok)
      message = v.message;
    else if (v.value < INT32_MIN || v.value > INT32_MAX)  // not an integer of the conversion
      message = "'" + text + "' is not a valid integer value";
    else if (v.value < 0)
      message = text + " is too low\n\rMinimum = 0";
    else if (v.value > 100)
      message = text + " is too high\n\rMaximum allowed = 100";
    if (!message.empty()) {
      ShowEntryError(nullptr, QString::fromStdString(message));
      Grid->setCurrentCell(r - 1, 1);
      Grid->setFocus(Qt::OtherFocusReason);
      DesignChanged(this);
      return;
    }
    read[size_t(r)] = static_cast<int32_t>(v.value);
  }
  // Clears anything typed in rows without a circle; the loop above did not read it.
  for (int r = design_.ZoneCount + 1; r <= kRows; ++r)
    if (QTableWidgetItem* cell = Grid->item(r - 1, 1)) cell->setText(QString());
  design_.Scores = read;
  DesignChanged(this);
}

TESSELOR_EDITOR(TargetEditor, TargetPaper)
