/*
 * Builds the shared calendar editors and writes each change straight into the design. The controls
 * are first filled from the design and only then connected, so showing the stored values does not
 * count as a change. From then on a handler stores the new value first and calls DesignChanged
 * last. The handlers hold references to the design and its fields, so the design must outlive
 * these widgets.
 */
#include "papers/calendars/FrCalendarStyle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Canvas.h"
#include "toolkit/ColourSwatch.h"
#include "toolkit/FrameRegistry.h"
#include "toolkit/TraitSimple.h"
#include "toolkit/WinDefJFeries.h"

QSpinBox* NewStepSpin(int min, int max, QWidget* parent) {
  auto* s = new QSpinBox(parent);
  s->setRange(min, max);
  // Only the inner line edit is made read-only; the arrows still step the value within min and
  // max.
  if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
  return s;
}

// cols and rows are kept by reference and written on every later step, so they must be fields that
// outlive the group, not locals of the caller.
TFrPageCount::TFrPageCount(const QString& title, int maxCols, int maxRows, int32_t& cols, int32_t& rows,
                           std::function<void()> changed, QWidget* parent)
    : QGroupBox(title, parent) {
  SECol = NewStepSpin(1, maxCols, this);
  SERow = NewStepSpin(1, maxRows, this);
  LblFrom = new QLabel(this);
  LblTo = new QLabel(this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Columns", this), 0, 0);
  grid->addWidget(SECol, 0, 1);
  grid->addWidget(new QLabel("Rows", this), 1, 0);
  grid->addWidget(SERow, 1, 1);
  grid->addWidget(LblFrom, 0, 2);
  grid->addWidget(LblTo, 1, 2);
  // Set before the connections below, so changed is not called during construction. A value
  // outside the range is shown clamped while the field keeps its own.
  SECol->setValue(cols);
  SERow->setValue(rows);
  connect(SECol, &QSpinBox::valueChanged, this, [&cols, changed](int v) {
    // The field is stored before the callback, which can then read the new count from the design.
    cols = v;
    changed();
  });
  connect(SERow, &QSpinBox::valueChanged, this, [&rows, changed](int v) {
    rows = v;
    changed();
  });
}

TFrCalendarStyle::TFrCalendarStyle(TPapCalendar& design, const QString& highlightCaption, QWidget* parent)
    : QWidget(parent), design_(design) {
  auto* days = new QGroupBox(" Days of week ", this);
  RBInitials = new QRadioButton("Initials", days);
  RBShort = new QRadioButton("Short names", days);
  RBLong = new QRadioButton("Long names", days);
  auto* drow = new QHBoxLayout(days);
  drow->addWidget(RBInitials);
  drow->addWidget(RBShort);
  drow->addWidget(RBLong);

  SEFontSize = NewStepSpin(1, design.MaxFontSize(), this);
  auto* frow = new QHBoxLayout;
  frow->addWidget(new QLabel("Font size", this));
  frow->addWidget(SEFontSize);
  frow->addStretch(1);

  auto* hl = new QGroupBox(highlightCaption, this);
  CBSaturdays = new QCheckBox("Saturdays", hl);
  CBSundays = new QCheckBox("Sundays", hl);
  CBHolidays = new QCheckBox("Holidays", hl);
  CBBold = new QCheckBox("Bold", hl);
  CBItalic = new QCheckBox("Italic", hl);
  BtColor = new QToolButton(hl);
  BtColor->setText("Color");
  BtColor->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  BtColor->setFixedSize(60, 48);
  BtHolidays = new QPushButton("Define holidays", hl);
  auto* hgrid = new QGridLayout(hl);
  hgrid->addWidget(CBSaturdays, 0, 0);
  hgrid->addWidget(CBSundays, 1, 0);
  hgrid->addWidget(CBHolidays, 2, 0);
  hgrid->addWidget(CBBold, 0, 1);
  hgrid->addWidget(CBItalic, 1, 1);
  hgrid->addWidget(BtColor, 0, 2, 3, 1, Qt::AlignVCenter);
  hgrid->addWidget(BtHolidays, 3, 0, 1, 3);

  FrTraitSimple1 = new TFrTraitSimple(this);
  FrTraitSimple1->BindPen(&design_.LineSet, 1, "Lines");

  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->addWidget(days);
  col->addLayout(frow);
  col->addWidget(hl);
  col->addWidget(FrTraitSimple1);

  // What the design holds; showing it is no change.
  (design_.DayNameStyle == 0 ? RBInitials : design_.DayNameStyle == 2 ? RBLong : RBShort)->setChecked(true);
  {
    QSignalBlocker b(SEFontSize);
    // The spin shows the size as drawn, which need not be the stored FontSize; that field is
    // written only once the spin changes.
    SEFontSize->setValue(design_.DrawnFontSize());
  }
  CBSaturdays->setChecked(design_.MarkSaturdays);
  CBSundays->setChecked(design_.MarkSundays);
  CBHolidays->setChecked(design_.MarkHolidays);
  CBBold->setChecked(design_.HighlightStyle & fsBold);
  CBItalic->setChecked(design_.HighlightStyle & fsItalic);
  ColourSwatch(BtColor, design_.HighlightColor);

  // Uses clicked, not toggled: choosing one button also unchecks another, and toggled would report
  // both. The tags are the DayNameStyle values; when the design is shown, a value other than 0 or
  // 2 selects Short names.
  const auto radio = [this](QRadioButton* rb, int tag) {
    connect(rb, &QRadioButton::clicked, this, [this, tag] { RBShortLongClick(tag); });
  };
  radio(RBInitials, 0);
  radio(RBShort, 1);
  radio(RBLong, 2);
  connect(SEFontSize, &QSpinBox::valueChanged, this, [this](int v) {
    design_.FontSize = v;
    DesignChanged(this);
  });
  // The inner handler captures field by reference, which reaches the design's own member and so
  // stays valid after this helper returns.
  const auto option = [this](QCheckBox* cb, bool& field) {
    connect(cb, &QCheckBox::toggled, this, [this, &field](bool on) {
      field = on;
      DesignChanged(this);
    });
  };
  option(CBSaturdays, design_.MarkSaturdays);
  option(CBSundays, design_.MarkSundays);
  option(CBHolidays, design_.MarkHolidays);
  // Bold and Italic are bits of one byte, so they cannot use the helper for plain bool fields.
  connect(CBBold, &QCheckBox::toggled, this, [this] { StyleBitsClick(); });
  connect(CBItalic, &QCheckBox::toggled, this, [this] { StyleBitsClick(); });
  connect(BtColor, &QToolButton::clicked, this, [this] { BtColorClick(); });
  connect(BtHolidays, &QPushButton::clicked, this, [this] { BtHolidaysClick(); });
}

void TFrCalendarStyle::RBShortLongClick(int tag) {
  design_.DayNameStyle = tag;
  DesignChanged(this);
}

// Builds the whole byte anew from both boxes: with only Bold checked it becomes fsBold, and bits
// other than these two are not carried over.
void TFrCalendarStyle::StyleBitsClick() {
  design_.HighlightStyle = static_cast<uint8_t>((CBBold->isChecked() ? fsBold : 0) | (CBItalic->isChecked() ? fsItalic : 0));
  DesignChanged(this);
}

void TFrCalendarStyle::BtColorClick() {
  // The picker works on a copy, so when it returns false the design and the swatch stay as they
  // were.
  uint32_t c = design_.HighlightColor;
  if (!PickColour(this, c)) return;
  design_.HighlightColor = c;
  ColourSwatch(BtColor, c);
  Settings.SingleLineSet = design_.LineSet;
  DesignChanged(this);
}

// No field of the design is written here; a true result alone makes the design count as changed.
void TFrCalendarStyle::BtHolidaysClick() {
  if (DefineHolidays(this)) DesignChanged(this);
}
