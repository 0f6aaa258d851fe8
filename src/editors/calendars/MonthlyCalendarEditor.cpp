/*
 * Edits the first month, the year and the number of months on a page. The lists and the count
 * group write into the design and then share one closure, which refreshes the From and To labels
 * before it reports the change. The style group works on the same design but reports for itself,
 * since nothing it edits is shown in those labels.
 */
#include "calendars/MonthlyCalendarEditor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "model/Holidays.h"
#include "calendars/CalendarStyleEditor.h"

// Ten years past the current one, but at least 2008: in 2025 the list ends at 2035. The lower
// limit keeps the list from being empty if the clock is set far back.
int MonthlyCalendarEditor::LastListedYear() { return std::max(2008, DecodeDate(Today()).Year + 10); }

MonthlyCalendarEditor::MonthlyCalendarEditor(MonthlyCalendarPaper& design, QWidget* parent) : EditorOf(design, parent) {
  auto* top = new QWidget(this);
  MonthCombo = new QComboBox(top);
  for (int m = 1; m <= 12; ++m) MonthCombo->addItem(QString::fromStdString(LongMonthName(m)));
  YearCombo = new QComboBox(top);
  for (int y = kFirstListedYear; y <= LastListedYear(); ++y) YearCombo->addItem(QString::number(y));
  auto* grid = new QGridLayout(top);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel("First month", top), 0, 0);
  grid->addWidget(MonthCombo, 1, 0);
  grid->addWidget(new QLabel("Year", top), 0, 1);
  grid->addWidget(YearCombo, 1, 1);

  // Count receives a copy of this closure before Count itself is assigned. That works because the
  // closure runs on a later user change, when ShowFromTo can already use the labels.
  const auto changed = [this] {
    ShowFromTo();
    DesignChanged(this);
  };
  Count = new PageCountEditor(" Number of months on a page ", design_, FieldOf<&MonthlyCalendarPaper::MonthCols>(),
                              FieldOf<&MonthlyCalendarPaper::MonthRows>(), changed, this);

  Style = new CalendarStyleEditor(design_, " Highlight holidays ", this);
  AddToColumn(top);
  AddToColumn(Count);
  AddToColumn(Style);

  {
    const QSignalBlocker b1(MonthCombo), b2(YearCombo);
    // The stored month is the zero-based list index, so 0 selects the item made from month 1.
    MonthCombo->setCurrentIndex(FieldOf<&MonthlyCalendarPaper::FirstMonth>().Clamp(design_.FirstMonth));
    // A year the list lacks shows the first item; the design keeps its year.
    const int yi = YearCombo->findText(QString::number(design_.FirstYear));
    YearCombo->setCurrentIndex(yi >= 0 ? yi : 0);
  }
  ShowFromTo();

  connect(MonthCombo, &QComboBox::activated, this, [this, changed](int i) {
    design_.FirstMonth = i;
    changed();
  });
  // activated also fires when the shown item is picked again. A design whose year is not listed
  // can thus take the first year, although the index does not change.
  connect(YearCombo, &QComboBox::activated, this, [this, changed](int i) {
    design_.FirstYear = YearCombo->itemText(i).toInt();
    changed();
  });
}

// Blocks are numbered from 0, so the last is one less than the count: 4 rows of 3 columns end at
// block 11.
void MonthlyCalendarEditor::ShowFromTo() {
  int32_t m = 0, y = 0;
  design_.MonthOfBlock(0, m, y);
  Count->FromLabel->setText("From : " + QString::fromStdString(MonthTitle(m, y)));
  design_.MonthOfBlock(design_.Rows() * design_.Cols() - 1, m, y);
  Count->ToLabel->setText("To : " + QString::fromStdString(MonthTitle(m, y)));
}

TESSELOR_EDITOR(MonthlyCalendarEditor, MonthlyCalendarPaper)
