#pragma once
// The editors both calendar frames end with: day names, font size, the
// highlighting of days, the holidays and the pen of the lines.
#include <QGroupBox>
#include <QWidget>
#include <functional>

#include "papers/calendars/PapCalendar.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QPushButton;
class TFrTraitSimple;

class TFrCalendarStyle : public QWidget {
  Q_OBJECT
 public:
  TFrCalendarStyle(TPapCalendar& design, const QString& highlightCaption, QWidget* parent);

  QRadioButton *RBInitials, *RBShort, *RBLong;
  QSpinBox* SEFontSize;
  QCheckBox *CBSaturdays, *CBSundays, *CBHolidays, *CBBold, *CBItalic;
  QToolButton* BtColor;
  QPushButton* BtHolidays;
  TFrTraitSimple* FrTraitSimple1;

  void RBShortLongClick(int tag);
  void BtColorClick();
  void BtHolidaysClick();

 private:
  void StyleBitsClick();
  TPapCalendar& design_;
};

// A spin edit that cannot be typed into.
QSpinBox* NewStepSpin(int min, int max, QWidget* parent);

// The group of the blocks on a page: columns, rows (each 1 ... its maximum)
// bound to the design's fields, and the From and To labels beside them.
class TFrPageCount : public QGroupBox {
 public:
  TFrPageCount(const QString& title, int maxCols, int maxRows, int32_t& cols, int32_t& rows,
               std::function<void()> changed, QWidget* parent);
  QSpinBox *SECol, *SERow;
  QLabel *LblFrom, *LblTo;
};
