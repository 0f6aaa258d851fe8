#include "papers/calendars/FrMonthCal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "papers/calendars/FrCalendarStyle.h"
#include "model/Holidays.h"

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

  auto* count = new QGroupBox(" Number of months on a page ", this);
  SECol = NewStepSpin(1, 6, count);
  SERow = NewStepSpin(1, 4, count);
  LblFrom = new QLabel(count);
  LblTo = new QLabel(count);
  auto* cgrid = new QGridLayout(count);
  cgrid->addWidget(new QLabel("Columns", count), 0, 0);
  cgrid->addWidget(SECol, 0, 1);
  cgrid->addWidget(new QLabel("Rows", count), 1, 0);
  cgrid->addWidget(SERow, 1, 1);
  cgrid->addWidget(LblFrom, 0, 2);
  cgrid->addWidget(LblTo, 1, 2);

  Style = new TFrCalendarStyle(design_, 5, " Highlight holidays ", this);
  AddToColumn(top);
  AddToColumn(count);
  AddToColumn(Style);

  {
    const QSignalBlocker b1(CBMonth), b2(CBYear), b3(SECol), b4(SERow);
    CBMonth->setCurrentIndex(std::clamp(design_.FirstMonth, 0, 11));
    // A year the list lacks shows the first item; the design keeps its year.
    const int yi = CBYear->findText(QString::number(design_.FirstYear));
    CBYear->setCurrentIndex(yi >= 0 ? yi : 0);
    SECol->setValue(design_.MonthCols);
    SERow->setValue(design_.MonthRows);
  }
  ShowFromTo();

  const auto changed = [this] {
    ShowFromTo();
    DesignChanged(this);
  };
  connect(CBMonth, &QComboBox::activated, this, [this, changed](int i) {
    design_.FirstMonth = i;
    changed();
  });
  connect(CBYear, &QComboBox::activated, this, [this, changed](int i) {
    design_.FirstYear = CBYear->itemText(i).toInt();
    changed();
  });
  connect(SECol, &QSpinBox::valueChanged, this, [this, changed](int v) {
    design_.MonthCols = v;
    changed();
  });
  connect(SERow, &QSpinBox::valueChanged, this, [this, changed](int v) {
    design_.MonthRows = v;
    changed();
  });
}

void TFrMonthCal::ShowFromTo() {
  int32_t m = 0, y = 0;
  design_.MonthOfBlock(0, m, y);
  LblFrom->setText("From : " + QString::fromStdString(MonthTitle(m, y)));
  design_.MonthOfBlock(design_.MonthRows * design_.MonthCols - 1, m, y);
  LblTo->setText("To : " + QString::fromStdString(MonthTitle(m, y)));
}

TESSELOR_FRAME(TFrMonthCal, TPapMonthCal)
