#pragma once
// The editors both calendar frames end with: day names, font size, the
// highlighting of days, the holidays and the pen of the lines.
#include <QGroupBox>
#include <QWidget>
#include <functional>
#include <utility>

#include "designs/calendars/CalendarPaper.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QPushButton;
class PenEditor;

class CalendarStyleEditor : public QWidget {
  Q_OBJECT
 public:
  CalendarStyleEditor(CalendarPaper& design, const QString& highlightCaption, QWidget* parent);

  QRadioButton *InitialsRadio, *ShortRadio, *LongRadio;
  QSpinBox* FontSizeSpin;
  QCheckBox *SaturdaysCheck, *SundaysCheck, *HolidaysCheck, *BoldCheck, *ItalicCheck;
  QToolButton* ColorButton;
  QPushButton* HolidaysButton;
  PenEditor* Pen1;

  void ShortRadioLongClick(int tag);
  void ColorButtonClick();
  void HolidaysButtonClick();

 private:
  void StyleBitsClick();
  CalendarPaper& design_;
};

// A spin edit that cannot be typed into.
QSpinBox* NewStepSpin(int min, int max, QWidget* parent);

// The group of the blocks on a page: columns, rows (each in its field's range)
// bound to the design's fields, and the From and To labels beside them.
class PageCountEditor : public QGroupBox {
 public:
  template <class D>
  PageCountEditor(const QString& title, D& design, Field<D, int32_t> cols, Field<D, int32_t> rows,
                  std::function<void()> changed, QWidget* parent)
      : PageCountEditor(title, design.*cols.Member, cols.Least, cols.Most, design.*rows.Member, rows.Least, rows.Most,
                        std::move(changed), parent) {}
  PageCountEditor(const QString& title, int32_t& cols, int leastCols, int mostCols, int32_t& rows, int leastRows,
                  int mostRows, std::function<void()> changed, QWidget* parent);
  QSpinBox *ColumnSpin, *RowSpin;
  QLabel *FromLabel, *ToLabel;
};
