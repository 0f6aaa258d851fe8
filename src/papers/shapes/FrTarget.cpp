/*
 * Builds the editor panel of the concentric circles and writes the user's changes to design_, each
 * followed by DesignChanged. Spin boxes, slider, radio buttons and check box take effect at once;
 * scores typed in the grid reach the design only through BtApplyClick. The number of circles
 * governs the rest: it limits how many can be filled and how many grid rows are in use. FillGrid
 * rebuilds the grid from the design whenever that number changes.
 */
#include "papers/shapes/FrTarget.h"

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
#include "papers/shapes/FrShapeParts.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

namespace {
// Equals the upper limit given to SENbZones, so each circle has a row. Scores holds 11 entries
// because it is indexed by circle number from 1; the grid does not use entry 0.
constexpr int kRows = 10;

// Without the editable and selectable flags the cell can't be changed by the user, even though the
// grid opens an editor on all triggers. The caller hands the item to the grid, which then owns it.
QTableWidgetItem* FixedCell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(QColor(0xF0, 0xF0, 0xF0));
  return item;
}
}  // namespace

TFrTarget::TFrTarget(TPapTarget& design, QWidget* parent) : TFrOf(design, parent) {
  GroupBox1 = new QGroupBox(" Circles ", this);
  SENbZones = ArrowSpin(GroupBox1, 3, 10);
  SENbCenter = ArrowSpin(GroupBox1, 0, 10);
  RB0 = new QRadioButton("Solid", GroupBox1);
  RB1 = new QRadioButton("Diagonal", GroupBox1);
  TBExpo = TrackBar(GroupBox1, 0, 10);
  auto* g1 = new QGridLayout(GroupBox1);
  g1->addWidget(new QLabel("Number", GroupBox1), 0, 0);
  g1->addWidget(SENbZones, 0, 1);
  g1->addWidget(new QLabel("Filled", GroupBox1), 0, 2);
  g1->addWidget(SENbCenter, 0, 3);
  g1->addWidget(new QLabel("Filling style", GroupBox1), 1, 0);
  g1->addWidget(RB0, 1, 1);
  g1->addWidget(RB1, 1, 2, 1, 2);
  g1->addWidget(new QLabel("Center circles", GroupBox1), 2, 0, 1, 4);
  g1->addWidget(TBExpo, 3, 0, 1, 4);
  g1->addWidget(new QLabel("Larger", GroupBox1), 4, 0, Qt::AlignLeft);
  g1->addWidget(new QLabel("Smaller", GroupBox1), 4, 3, Qt::AlignRight);

  GroupBox2 = new QGroupBox(" Scores ", this);
  CBShowScore = new QCheckBox("Show", GroupBox2);
  CBShowScore->setLayoutDirection(Qt::RightToLeft);  // text at the left
  Label9 = new QLabel("Font size", GroupBox2);
  SEFont = ArrowSpin(GroupBox2, 2, 10);
  Grid = new QTableWidget(kRows, 2, GroupBox2);
  Grid->setHorizontalHeaderLabels({"Circle", "Value"});
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->setDefaultSectionSize(40);
  Grid->verticalHeader()->setDefaultSectionSize(18);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // Room for the header and every row, two columns and the scroll bar.
  Grid->setFixedSize(2 * 40 + Grid->verticalScrollBar()->sizeHint().width() + 2 * Grid->frameWidth(),
                     Grid->horizontalHeader()->sizeHint().height() + kRows * 18 + 2 * Grid->frameWidth());
  BtApply = new QPushButton("Apply", GroupBox2);
  auto* g2 = new QGridLayout(GroupBox2);
  g2->addWidget(CBShowScore, 0, 0);
  g2->addWidget(Label9, 1, 0);
  g2->addWidget(SEFont, 1, 1);
  g2->addWidget(Grid, 0, 2, 3, 1);
  g2->addWidget(BtApply, 2, 0, 1, 2);

  AddToColumn(GroupBox1);
  AddToColumn(GroupBox2);
  FrTraitSimple1 = PenEditor(this, design_.LineSet, 1, "Lines and center circles");
  AddToColumn(FrTraitSimple1);

  SENbZones->setValue(design_.ZoneCount);
  // The maximum is set before the value, so the box cannot show more filled circles than there are
  // circles.
  SENbCenter->setMaximum(design_.ZoneCount);
  SENbCenter->setValue(design_.FilledCount);
  // The design holds the font size times 100: 400 shows as 4, and SEFontChange turns 4 back into
  // 400.
  SEFont->setValue(design_.FontSize / 100);
  CBShowScore->setChecked(design_.ShowScores);
  // Only styles 0 and 5 have a button; with another value both stay unchecked until the user picks
  // one.
  RB0->setChecked(design_.FillStyle == 0);
  RB1->setChecked(design_.FillStyle == 5);
  TBExpo->setValue(design_.Expo);
  FillGrid();
  ShowScoreControls();

  // Connected after the controls are loaded, so that the setValue calls above do not write back to
  // the design or report changes.
  connect(SENbZones, &QSpinBox::valueChanged, this, [this](int v) { SENbZonesChange(v); });
  connect(SENbCenter, &QSpinBox::valueChanged, this, [this](int v) { SENbCenterChange(v); });
  connect(RB0, &QRadioButton::clicked, this, [this] { RBClick(); });
  connect(RB1, &QRadioButton::clicked, this, [this] { RBClick(); });
  connect(TBExpo, &QSlider::valueChanged, this, [this](int v) { TBExpoChange(v); });
  connect(CBShowScore, &QCheckBox::clicked, this, [this] { CBShowScoreClick(); });
  connect(SEFont, &QSpinBox::valueChanged, this, [this](int v) { SEFontChange(v); });
  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
  // The colour also fills the centre circles, which the small preview shows.
  connect(FrTraitSimple1, &TFrTraitSimple::ColourChanged, this, [this] { DesignChanged(this); });
}

// Circle r sits in row r - 1. A negative score means none and shows as an empty cell. With 4
// circles, rows 0 to 3 are numbered and rows 4 to 9 are blank. setItem deletes the item it
// replaces, so text typed but not yet applied is lost here.
void TFrTarget::FillGrid() {
  for (int r = 1; r <= kRows; ++r) {
    const bool used = r <= design_.ZoneCount;
    const int32_t score = design_.Scores[size_t(r)];
    Grid->setItem(r - 1, 0, FixedCell(used ? QString::number(r) : QString()));
    Grid->setItem(r - 1, 1, new QTableWidgetItem(used && score >= 0 ? QString::number(score) : QString()));
  }
}

// Goes by the check box itself, so the constructor must set it before calling this. The check box
// stays visible, or the scores could not be turned on again.
void TFrTarget::ShowScoreControls() {
  const bool on = CBShowScore->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Grid), static_cast<QWidget*>(Label9), static_cast<QWidget*>(SEFont),
                     static_cast<QWidget*>(BtApply)})
    w->setVisible(on);
}

// ZoneCount is stored first because FillGrid reads it. Going from 8 circles to 5 with 7 filled,
// setValue(5) runs SENbCenterChange, which stores FilledCount = 5 and reports a change; the
// maximum then drops to 5, and the final DesignChanged reports the new circle count.
void TFrTarget::SENbZonesChange(int value) {
  design_.ZoneCount = value;
  if (SENbCenter->value() > value) SENbCenter->setValue(value);  // stores FilledCount
  SENbCenter->setMaximum(value);
  FillGrid();
  DesignChanged(this);
}

void TFrTarget::SENbCenterChange(int value) {
  design_.FilledCount = value;
  DesignChanged(this);
}

void TFrTarget::RBClick() {
  design_.FillStyle = RB1->isChecked() ? 5 : 0;
  DesignChanged(this);
}

void TFrTarget::TBExpoChange(int position) {
  design_.Expo = position;
  DesignChanged(this);
}

void TFrTarget::CBShowScoreClick() {
  design_.ShowScores = CBShowScore->isChecked();
  ShowScoreControls();
  DesignChanged(this);
}

void TFrTarget::SEFontChange(int value) {
  design_.FontSize = 100 * value;
  DesignChanged(this);
}

// Reads the scores into a copy and stores it only after every used row has passed, so one bad cell
// leaves all the design's scores as they were.
void TFrTarget::BtApplyClick() {
  std::array<int32_t, 11> read = design_.Scores;
  for (int r = 1; r <= design_.ZoneCount && r <= kRows; ++r) {
    const QTableWidgetItem* cell = Grid->item(r - 1, 1);
    const std::string text = TrimText(cell ? cell->text().toStdString() : std::string());
    std::string message;
    if (text.empty()) {
      // An empty cell is valid and stands for no score; FillGrid shows -1 as empty again.
      read[size_t(r)] = -1;
      continue;
    }
    // Parsed with the widest limits so that the tests below choose the message: 101 gives \"too
    // high\", -1 gives \"too low\", and a number beyond 32 bits counts as no valid integer.
    const TEntryResult v = CheckInteger(text, LLONG_MIN, LLONG_MAX);
    if (!v.ok)
      message = v.message;
    else if (v.value < INT32_MIN || v.value > INT32_MAX)  // not an integer of the conversion
      message = "'" + text + "' is not a valid integer value";
    else if (v.value < 0)
      message = text + " is too low\n\rMinimum = 0";
    else if (v.value > 100)
      message = text + " is too high\n\rMaximum allowed = 100";
    // Stops at the first bad cell and puts the cursor there for correction.
    if (!message.empty()) {
      ShowEntryError(nullptr, QString::fromStdString(message));
      Grid->setCurrentCell(r - 1, 1);
      Grid->setFocus(Qt::OtherFocusReason);
      DesignChanged(this);
      return;
    }
    read[size_t(r)] = static_cast<int32_t>(v.value);
  }
  // Clears text typed beside unused rows. Their scores stay in the copy, so going from 8 circles
  // to 5 and back to 8 shows the old scores of circles 6 to 8 again.
  for (int r = design_.ZoneCount + 1; r <= kRows; ++r)
    if (QTableWidgetItem* cell = Grid->item(r - 1, 1)) cell->setText(QString());
  design_.Scores = read;
  DesignChanged(this);
}

TESSELOR_FRAME(TFrTarget, TPapTarget)
