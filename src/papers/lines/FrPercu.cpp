/*
 * Edits a percussion score whose staves are set one by one in a scrolling table of spin boxes. The
 * boxes of the table all report to RowChange, which uses the number given to each box to find the
 * staff and field to store in. The bar count goes through SEBarsChange and the line spacing
 * through the row shared with the music frame.
 */
#include "papers/lines/FrPercu.h"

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
#include "papers/lines/FrMusicManu.h"
#include "papers/lines/FrTrackBar.h"
#include "toolkit/TraitMulti.h"

TFrPercu::TFrPercu(TPapPercu& design, QWidget* parent) : TFrOf(design, parent) {
  TPapPercu& d = design_;
  GBStaves = new QGroupBox(" Staves ", this);
  EditEcLi = new QLineEdit(GBStaves);
  EditEcLi->setMaxLength(10);
  LblUnit = new QLabel(QString::fromStdString(UnitName), GBStaves);
  BtApply = new QPushButton("Apply", GBStaves);
  BtApply->setFocusPolicy(Qt::NoFocus);
  // Unlike the ArrowSpin boxes this one can be typed in, so entering 12 stores 1 on the way.
  SEBars = new QSpinBox(GBStaves);
  SEBars->setRange(0, 20);
  SEBars->setValue(d.BarsPerStaff);
  const TKeySpacePanel key = KeySpacePanel(GBStaves, d.KeySpace, [this] { DesignChanged(this); });
  PanelKeySpace = key.panel, TBKeySpace = key.bar;
  auto* g = new QGridLayout(GBStaves);
  g->addWidget(new QLabel("Space between lines", GBStaves), 0, 0, 1, 3);
  g->addWidget(EditEcLi, 1, 0);
  g->addWidget(LblUnit, 1, 1);
  g->addWidget(BtApply, 1, 2);
  g->addWidget(new QLabel("Bars/staff", GBStaves), 2, 0);
  g->addWidget(SEBars, 2, 1, 1, 2);
  g->addWidget(PanelKeySpace, 3, 0, 1, 3);
  g->setRowStretch(4, 1);

  // The staff rows, 22 pixels each at 96 pixels per inch.
  const QScreen* screen = this->screen();
  // Sizes follow the screen's logical density: at 144 dots per inch scale is 1.5, which makes a
  // row 33 pixels high and a spin box 68 wide (67.5 rounded).
  const qreal scale = screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
  const int rowH = qRound(22 * scale), numW = qRound(30 * scale), spinW = qRound(45 * scale);
  // Made without a parent, since setWidget below hands it to the scroll area, which then owns it.
  auto* rows = new QWidget;
  auto* rg = new QGridLayout(rows);
  rg->setContentsMargins(0, 0, 0, 0);
  rg->setSpacing(0);
  for (int r = 0; r < TPapPercu::kStaffRows; ++r) {
    auto* num = new QLabel(QString::number(r + 1), rows);
    num->setAlignment(Qt::AlignCenter);
    num->setFrameShape(QFrame::Panel);
    num->setFixedSize(numW, rowH);
    const TPercuStaff& s = d.Staves[size_t(r)];
    SELines[size_t(r)] = ArrowSpin(rows, 0, 5, s.LineCount);
    SESpace[size_t(r)] = ArrowSpin(rows, 2, 20, s.SpaceAfter);
    rg->addWidget(num, r, 0);
    for (int c = 0; c < 2; ++c) {
      QSpinBox* sp = c == 0 ? SELines[size_t(r)] : SESpace[size_t(r)];
      sp->setFixedSize(spinW, rowH);
      // Row index 3 gives tag 3 for the line count and 1003 for the space after. RowChange splits
      // it with % and / by 1000, which works while there are fewer than 1000 rows.
      const int tag = r + 1000 * c;
      sp->setProperty("tag", tag);
      rg->addWidget(sp, r, c + 1);
      connect(sp, &QSpinBox::valueChanged, this, [this, tag](int v) { RowChange(tag, v); });
    }
  }
  SBPercus = new QScrollArea(this);
  SBPercus->setWidget(rows);
  SBPercus->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SBPercus->verticalScrollBar()->setSingleStep(rowH);
  // The width is added up by hand with room for the vertical scroll bar, because the horizontal
  // one is off and could not bring a cut-off part into view.
  SBPercus->setFixedWidth(numW + 2 * spinW + SBPercus->verticalScrollBar()->sizeHint().width() + 4);
  auto* right = new QWidget(this);
  auto* rv = new QGridLayout(right);
  rv->setContentsMargins(0, 0, 0, 0);
  rv->addWidget(new QLabel("Staff", right), 0, 0);
  rv->addWidget(new QLabel("Nb lines", right), 0, 1);
  rv->addWidget(new QLabel("Space after", right), 0, 2);
  rv->addWidget(SBPercus, 1, 0, 1, 3);

  auto* top = new QWidget(this);
  auto* h = new QHBoxLayout(top);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(GBStaves, 1);
  h->addWidget(right);
  AddToColumn(top);
  FrTraitMulti1 = AddLineSet(d.LineSet);
  FrTraitMulti1->SetMinorVisible(false);

  BindLineSpacing(EditEcLi, BtApply, d.LineSpacing);
  PanelKeySpace->setVisible(d.BarsPerStaff > 1);
  connect(SEBars, &QSpinBox::valueChanged, this, [this] { SEBarsChange(); });
}

void TFrPercu::SEBarsChange() {
  design_.BarsPerStaff = SEBars->value();
  PanelKeySpace->setVisible(design_.BarsPerStaff > 1);
  DesignChanged(this);
}

void TFrPercu::RowChange(int tag, int value) {
  const int row = tag % 1000, column = tag / 1000;
  // A tag whose row lies outside the array is dropped, so the index below stays within Staves.
  if (row < 0 || row >= TPapPercu::kStaffRows) return;
  TPercuStaff& s = design_.Staves[size_t(row)];
  (column == 0 ? s.LineCount : s.SpaceAfter) = value;
  DesignChanged(this);
}

TESSELOR_FRAME(TFrPercu, TPapPercu)
