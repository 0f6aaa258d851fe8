/*
 * Builds the controls that calendar frames share and ties them directly to the design's fields.
 * CalendarStyleEditor holds the design by reference: each handler writes its field first and then
 * calls DesignChanged. PageCountEditor knows no design, just two integers and a callback that its
 * owner supplies. In both classes the controls are filled before their signals are connected, so
 * opening an editor does not count as an edit.
 */
#include "calendars/CalendarStyleEditor.h"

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

#include "canvas/Canvas.h"
#include "shared/ColorSwatch.h"
#include "shared/DesignEditor.h"
#include "shared/PenEditor.h"
#include "shared/HolidayDialog.h"

// Makes the inner line edit read-only rather than the spin box itself, so the arrows and keys
// still step the value while typing is blocked.
QSpinBox* NewStepSpin(int min, int max, QWidget* parent) {
  auto* s = new QSpinBox(parent);
  s->setRange(min, max);
  if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
  return s;
}

PageCountEditor::PageCountEditor(const QString& title, int32_t& cols, int leastCols, int mostCols, int32_t& rows,
                                 int leastRows, int mostRows, std::function<void()> changed, QWidget* parent)
    : QGroupBox(title, parent) {
  ColumnSpin = NewStepSpin(leastCols, mostCols, this);
  RowSpin = NewStepSpin(leastRows, mostRows, this);
  FromLabel = new QLabel(this);
  ToLabel = new QLabel(this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Columns", this), 0, 0);
  grid->addWidget(ColumnSpin, 0, 1);
  grid->addWidget(new QLabel("Rows", this), 1, 0);
  grid->addWidget(RowSpin, 1, 1);
  grid->addWidget(FromLabel, 0, 2);
  grid->addWidget(ToLabel, 1, 2);
  // Set before the connections below, so the callback does not run during construction. A value
  // outside the spin box's range is shown clamped, while the field keeps its own value until the
  // user steps.
  ColumnSpin->setValue(cols);
  RowSpin->setValue(rows);
  // The reference leads to the caller's own field, so that field must outlive this group. It is
  // stored before the callback runs, because the callback may read it, as the owners' From and To
  // labels do.
  connect(ColumnSpin, &QSpinBox::valueChanged, this, [&cols, changed](int v) {
    cols = v;
    changed();
  });
  connect(RowSpin, &QSpinBox::valueChanged, this, [&rows, changed](int v) {
    rows = v;
    changed();
  });
}

CalendarStyleEditor::CalendarStyleEditor(CalendarPaper& design, const QString& highlightCaption, QWidget* parent)
    : QWidget(parent), design_(design) {
  auto* days = new QGroupBox(" Days of week ", this);
  InitialsRadio = new QRadioButton("Initials", days);
  ShortRadio = new QRadioButton("Short names", days);
  LongRadio = new QRadioButton("Long names", days);
  auto* drow = new QHBoxLayout(days);
  drow->addWidget(InitialsRadio);
  drow->addWidget(ShortRadio);
  drow->addWidget(LongRadio);

  // The upper limit is read from the design once, here; later changes to the design do not move
  // it.
  FontSizeSpin = NewStepSpin(1, design.MaxFontSize(), this);
  auto* frow = new QHBoxLayout;
  frow->addWidget(new QLabel("Font size", this));
  frow->addWidget(FontSizeSpin);
  frow->addStretch(1);

  auto* hl = new QGroupBox(highlightCaption, this);
  SaturdaysCheck = new QCheckBox("Saturdays", hl);
  SundaysCheck = new QCheckBox("Sundays", hl);
  HolidaysCheck = new QCheckBox("Holidays", hl);
  BoldCheck = new QCheckBox("Bold", hl);
  ItalicCheck = new QCheckBox("Italic", hl);
  ColorButton = new QToolButton(hl);
  ColorButton->setText("Color");
  ColorButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ColorButton->setFixedSize(60, 48);
  HolidaysButton = new QPushButton("Define holidays", hl);
  auto* hgrid = new QGridLayout(hl);
  hgrid->addWidget(SaturdaysCheck, 0, 0);
  hgrid->addWidget(SundaysCheck, 1, 0);
  hgrid->addWidget(HolidaysCheck, 2, 0);
  hgrid->addWidget(BoldCheck, 0, 1);
  hgrid->addWidget(ItalicCheck, 1, 1);
  hgrid->addWidget(ColorButton, 0, 2, 3, 1, Qt::AlignVCenter);
  hgrid->addWidget(HolidaysButton, 3, 0, 1, 3);

  Pen1 = new PenEditor(this);
  Pen1->BindPen(&design_.LineStyles, 1, "Lines");

  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->addWidget(days);
  col->addLayout(frow);
  col->addWidget(hl);
  col->addWidget(Pen1);

  // What the design holds; showing it is no change.
  (design_.DayNameStyle == 0 ? InitialsRadio : design_.DayNameStyle == 2 ? LongRadio : ShortRadio)->setChecked(true);
  {
    QSignalBlocker b(FontSizeSpin);
    // Shows DrawnFontSize() rather than the stored FontSize. The stored field is left alone until
    // the user steps the box, and then it receives the number shown.
    FontSizeSpin->setValue(design_.DrawnFontSize());
  }
  SaturdaysCheck->setChecked(design_.MarkSaturdays);
  SundaysCheck->setChecked(design_.MarkSundays);
  HolidaysCheck->setChecked(design_.MarkHolidays);
  BoldCheck->setChecked(design_.HighlightStyle & fsBold);
  ItalicCheck->setChecked(design_.HighlightStyle & fsItalic);
  ColorSwatch(ColorButton, design_.HighlightColor);

  // Uses clicked, not toggled: toggled would also fire for the button that loses its check, giving
  // two calls and a wrong tag for one choice.
  const auto radio = [this](QRadioButton* rb, int tag) {
    connect(rb, &QRadioButton::clicked, this, [this, tag] { ShortRadioLongClick(tag); });
  };
  radio(InitialsRadio, 0);
  radio(ShortRadio, 1);
  radio(LongRadio, 2);
  connect(FontSizeSpin, &QSpinBox::valueChanged, this, [this](int v) {
    design_.FontSize = v;
    DesignChanged(this);
  });
  // Binds a check box to one bool of the design. The inner lambda keeps a reference to the
  // design's member itself, so it stays valid after this helper and the constructor have ended, as
  // long as the design lives.
  const auto option = [this](QCheckBox* cb, bool& field) {
    connect(cb, &QCheckBox::toggled, this, [this, &field](bool on) {
      field = on;
      DesignChanged(this);
    });
  };
  option(SaturdaysCheck, design_.MarkSaturdays);
  option(SundaysCheck, design_.MarkSundays);
  option(HolidaysCheck, design_.MarkHolidays);
  connect(BoldCheck, &QCheckBox::toggled, this, [this] { StyleBitsClick(); });
  connect(ItalicCheck, &QCheckBox::toggled, this, [this] { StyleBitsClick(); });
  connect(ColorButton, &QToolButton::clicked, this, [this] { ColorButtonClick(); });
  connect(HolidaysButton, &QPushButton::clicked, this, [this] { HolidaysButtonClick(); });
}

// The tag is stored as the day name style: 0 initials, 1 short names, 2 long names. The
// constructor shows any value other than 0 and 2 as short names.
void CalendarStyleEditor::ShortRadioLongClick(int tag) {
  design_.DayNameStyle = tag;
  DesignChanged(this);
}

void CalendarStyleEditor::StyleBitsClick() {
  // Both boxes are read on every click, so changing one keeps the other's state. The byte is built
  // afresh and holds no bits but these two.
  design_.HighlightStyle = static_cast<uint8_t>((BoldCheck->isChecked() ? fsBold : 0) | (ItalicCheck->isChecked() ? fsItalic : 0));
  DesignChanged(this);
}

void CalendarStyleEditor::ColorButtonClick() {
  // The picker works on a copy, so a cancelled choice leaves the design and the button's swatch as
  // they were.
  uint32_t c = design_.HighlightColor;
  if (!PickColor(this, c)) return;
  design_.HighlightColor = c;
  ColorSwatch(ColorButton, c);
  GlobalSettings.SingleLineSet = design_.LineStyles;
  DesignChanged(this);
}

void CalendarStyleEditor::HolidaysButtonClick() {
  // No field of the design is written here; the change is still reported when the dialog returns
  // true, so that a calendar marking holidays can follow.
  if (DefineHolidays(this)) DesignChanged(this);
}
