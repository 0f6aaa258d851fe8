/*
 * Edits the first month, the year and the number of month blocks on a page. Each change goes into
 * the design first; then the From and To labels are worked out again from it and DesignChanged is
 * called.
 */
#include "papers/calendars/FrMonthCal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "model/Holidays.h"
#include "papers/calendars/FrCalendarStyle.h"

// Ten years past the current one, but at least 2008: a clock at 2024 gives 2034, one at 1990 gives
// 2008.
int TFrMonthCal::LastListedYear() { return std::max(2008, DecodeDate(Today()).Year + 10); }

TFrMonthCal::TFrMonthCal(TPapMonthCal& design, QWidget* parent) : TFrOf(design, parent) {
  auto* top = new QWidget(this);
  CBMonth = new QComboBox(top);
  for (int m = 1; m <= 12; ++m) CBMonth->addItem(QString::fromStdString(LongMonthName(m)));
  CBYear = new QComboBox(top);
  for (int y = kFirstListedYear; y <= LastListedYear(); ++y) CBYear->addItem(QString::number(y));
  auto* grid = new QGridLayout(top);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel("First month", top), 0, 0);
  grid->addWidget(CBMonth, 1, 0);
  grid->addWidget(new QLabel("Year", top), 0, 1);
  grid->addWidget(CBYear, 1, 1);

  // ShowFromTo uses Count, so this must not run before Count is assigned; TFrPageCount keeps to
  // that by not calling it while it is built.
  const auto changed = [this] {
    ShowFromTo();
    DesignChanged(this);
  };
  Count = new TFrPageCount(" Number of months on a page ", 6, 4, design_.MonthCols, design_.MonthRows, changed, this);

  Style = new TFrCalendarStyle(design_, " Highlight holidays ", this);
  AddToColumn(top);
  AddToColumn(Count);
  AddToColumn(Style);

  {
    const QSignalBlocker b1(CBMonth), b2(CBYear);
    // FirstMonth counts from 0 for January; the clamp affects only what is shown.
    CBMonth->setCurrentIndex(std::clamp(design_.FirstMonth, 0, 11));
    // A year the list lacks shows the first item; the design keeps its year.
    const int yi = CBYear->findText(QString::number(design_.FirstYear));
    CBYear->setCurrentIndex(yi >= 0 ? yi : 0);
  }
  ShowFromTo();

  // activated comes only from a choice by the user, not from setCurrentIndex.
  connect(CBMonth, &QComboBox::activated, this, [this, changed](int i) {
    design_.FirstMonth = i;
    changed();
  });
  connect(CBYear, &QComboBox::activated, this, [this, changed](int i) {
    design_.FirstYear = CBYear->itemText(i).toInt();
    changed();
  });
}

void TFrMonthCal::ShowFromTo() {
  int32_t m = 0, y = 0;
  design_.MonthOfBlock(0, m, y);
  Count->LblFrom->setText("From : " + QString::fromStdString(MonthTitle(m, y)));
  // Blocks count from 0, so 3 rows of 4 columns end with block 11.
  design_.MonthOfBlock(design_.Rows() * design_.Cols() - 1, m, y);
  Count->LblTo->setText("To : " + QString::fromStdString(MonthTitle(m, y)));
}

TESSELOR_FRAME(TFrMonthCal, TPapMonthCal)
