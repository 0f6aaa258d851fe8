/*
 * Builds the controls of a percussion design: general staff settings on the left, a scrolling
 * table with two spin boxes per staff row on the right, and the line set below. Each spin box of
 * the table carries a number that packs its row and column, and RowChange unpacks it to find the
 * field to write. Bars, key space and table values are stored as they change, whereas the line
 * spacing waits for "Apply". Stored changes are reported through DesignChanged.
 */
#include "music/PercussionEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include "model/Settings.h"
#include "music/MusicManuscriptEditor.h"
#include "music/LabelledSlider.h"
#include "shared/LineSetEditor.h"

PercussionEditor::PercussionEditor(PercussionPaper& design, QWidget* parent) : EditorOf(design, parent) {
  PercussionPaper& d = design_;
  StavesGroup = new QGroupBox(" Staves ", this);
  LineSpacingEdit = new QLineEdit(StavesGroup);
  LineSpacingEdit->setMaxLength(10);
  UnitLabel = new QLabel(QString::fromStdString(UnitName), StavesGroup);
  ApplyButton = new QPushButton("Apply", StavesGroup);
  ApplyButton->setFocusPolicy(Qt::NoFocus);
  // A plain spin box, so the number of bars can be typed as well as stepped, unlike the values in
  // the staff table.
  BarsSpin = new QSpinBox(StavesGroup);
  constexpr auto bars = FieldOf<&PercussionPaper::BarsPerStaff>(), keySpace = FieldOf<&PercussionPaper::KeySpace>();
  BarsSpin->setRange(bars.Least, bars.Most);
  BarsSpin->setValue(d.BarsPerStaff);
  const KeySpacePanel key =
      MakeKeySpacePanel(StavesGroup, d.KeySpace, keySpace.Least, keySpace.Most, [this] { DesignChanged(this); });
  KeySpaceBox = key.panel, KeySpaceSlider = key.bar;
  auto* g = new QGridLayout(StavesGroup);
  g->addWidget(new QLabel("Space between lines", StavesGroup), 0, 0, 1, 3);
  g->addWidget(LineSpacingEdit, 1, 0);
  g->addWidget(UnitLabel, 1, 1);
  g->addWidget(ApplyButton, 1, 2);
  g->addWidget(new QLabel("Bars/staff", StavesGroup), 2, 0);
  g->addWidget(BarsSpin, 2, 1, 1, 2);
  g->addWidget(KeySpaceBox, 3, 0, 1, 3);
  // The empty row 4 takes up the spare height and keeps the rows above it together.
  g->setRowStretch(4, 1);

  // The staff rows, 22 pixels each at 96 pixels per inch.
  const QScreen* screen = this->screen();
  // At 120 pixels per inch the scale is 1.25, which gives rows of 28 pixels (27.5 rounded), a
  // number column of 38 and spin boxes of 56. Without a screen the sizes stay at 22, 30 and 45.
  const qreal scale = screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
  const int rowH = qRound(22 * scale), numW = qRound(30 * scale), spinW = qRound(45 * scale);
  // Created without a parent because setWidget below hands it to the scroll area, which then owns
  // it.
  auto* rows = new QWidget;
  auto* rg = new QGridLayout(rows);
  rg->setContentsMargins(0, 0, 0, 0);
  rg->setSpacing(0);
  constexpr auto lineCount = FieldOf<&PercussionStaff::LineCount>(), spaceAfter = FieldOf<&PercussionStaff::SpaceAfter>();
  for (int r = 0; r < PercussionPaper::kStaffRows; ++r) {
    auto* num = new QLabel(QString::number(r + 1), rows);
    num->setAlignment(Qt::AlignCenter);
    num->setFrameShape(QFrame::Panel);
    num->setFixedSize(numW, rowH);
    const PercussionStaff& s = d.Staves[size_t(r)];
    LineCountSpins[size_t(r)] = ArrowSpin(rows, lineCount.Least, lineCount.Most, s.LineCount);
    SpaceAfterSpins[size_t(r)] = ArrowSpin(rows, spaceAfter.Least, spaceAfter.Most, s.SpaceAfter);
    rg->addWidget(num, r, 0);
    for (int c = 0; c < 2; ++c) {
      QSpinBox* sp = c == 0 ? LineCountSpins[size_t(r)] : SpaceAfterSpins[size_t(r)];
      sp->setFixedSize(spinW, rowH);
      // Row index 3 gets 3 for its line count and 1003 for its space after. The handler captures
      // this number by value, so each spin box keeps its own.
      const int tag = r + 1000 * c;
      sp->setProperty("tag", tag);
      rg->addWidget(sp, r, c + 1);
      connect(sp, &QSpinBox::valueChanged, this, [this, tag](int v) { RowChange(tag, v); });
    }
  }
  PercussionScroll = new QScrollArea(this);
  // The layout must be on the widget before this call, or the scroll area does not show the rows.
  PercussionScroll->setWidget(rows);
  PercussionScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PercussionScroll->verticalScrollBar()->setSingleStep(rowH);
  // Horizontal scrolling is off, so the width must hold all three columns and the vertical bar. At
  // scale 1 that is 30 + 2 x 45 + 4 = 124 pixels plus the bar.
  PercussionScroll->setFixedWidth(numW + 2 * spinW + PercussionScroll->verticalScrollBar()->sizeHint().width() + 4);
  auto* right = new QWidget(this);
  auto* rv = new QGridLayout(right);
  rv->setContentsMargins(0, 0, 0, 0);
  rv->addWidget(new QLabel("Staff", right), 0, 0);
  rv->addWidget(new QLabel("Nb lines", right), 0, 1);
  rv->addWidget(new QLabel("Space after", right), 0, 2);
  rv->addWidget(PercussionScroll, 1, 0, 1, 3);

  auto* top = new QWidget(this);
  auto* h = new QHBoxLayout(top);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(StavesGroup, 1);
  h->addWidget(right);
  AddToColumn(top);
  LineSetPanel = AddLineSet(d.LineStyles);
  LineSetPanel->SetMinorVisible(false);

  constexpr auto spacing = FieldOf<&PercussionPaper::LineSpacing>();
  BindLineSpacing(LineSpacingEdit, ApplyButton, d.LineSpacing, spacing.Least, spacing.Most);
  // Sets the first state by hand, since the handler that keeps it up to date is connected only
  // afterwards.
  KeySpaceBox->setVisible(d.BarsPerStaff > 1);
  connect(BarsSpin, &QSpinBox::valueChanged, this, [this] { BarsSpinChange(); });
}

void PercussionEditor::BarsSpinChange() {
  design_.BarsPerStaff = BarsSpin->value();
  KeySpaceBox->setVisible(design_.BarsPerStaff > 1);
  DesignChanged(this);
}

// Splits the tag by remainder and quotient: 1003 gives row 3 and column 1, the space after. This
// works only while there are at most 1000 rows. A row outside the table is ignored without a
// report, and a column other than 0 counts as the space after.
void PercussionEditor::RowChange(int tag, int value) {
  const int row = tag % 1000, column = tag / 1000;
  if (row < 0 || row >= PercussionPaper::kStaffRows) return;
  PercussionStaff& s = design_.Staves[size_t(row)];
  (column == 0 ? s.LineCount : s.SpaceAfter) = value;
  DesignChanged(this);
}

TESSELOR_EDITOR(PercussionEditor, PercussionPaper)
