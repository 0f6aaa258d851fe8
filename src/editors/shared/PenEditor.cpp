/*
 * Edits the color and width of one pen in place, inside a line set owned by the design. Bind
 * points color_ and width_ at the chosen pen; the slider and the color button then write through
 * those pointers, and Record copies the whole set to the last used one and announces the change
 * before the signal goes out. Rebind before the line set is destroyed or moved.
 */
#include "shared/DesignEditor.h"
#include "shared/PenEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "shared/ColorSwatch.h"
#include "shared/LineSetEditor.h"

PenEditor::PenEditor(QWidget* parent) : QGroupBox(parent) {
  auto* g = new QGridLayout(this);
  ColorButton = new QToolButton(this);
  ColorButton->setText("Color");
  ColorButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ColorButton->setFixedSize(60, 48);
  g->addWidget(ColorButton, 0, 0, 3, 1, Qt::AlignVCenter);
  TitleLabel = new QLabel("Width", this);
  UnitLabel = new QLabel(this);
  g->addWidget(TitleLabel, 0, 1, 1, 2);
  g->addWidget(UnitLabel, 0, 3, Qt::AlignRight);
  WidthSlider = new QSlider(Qt::Horizontal, this);
  WidthSlider->setTickPosition(QSlider::TicksBelow);
  g->addWidget(WidthSlider, 1, 1, 1, 3);
  MinLabel = new QLabel(this);
  MidLabel = new QLabel(this);
  MaxLabel = new QLabel(this);
  g->addWidget(MinLabel, 2, 1, Qt::AlignLeft);
  g->addWidget(MidLabel, 2, 2, Qt::AlignHCenter);
  g->addWidget(MaxLabel, 2, 3, Qt::AlignRight);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(2, 1);
  g->setColumnStretch(3, 1);
  // A virtual call in a constructor does not reach a derived class; an overriding ShowScale first
  // takes effect in Bind.
  PenEditor::ShowScale();
  connect(WidthSlider, &QSlider::valueChanged, this, [this](int v) { WidthMoved(v); });
  connect(ColorButton, &QToolButton::clicked, this, [this] { ChooseColor(); });
}

void PenEditor::ShowScale() {
  const bool imperial = GlobalSettings.UnitSystem == 1;
  // setRange can push the slider's value into the new range, and the resulting valueChanged would
  // overwrite the bound pen's width.
  QSignalBlocker block(WidthSlider);
  // Positions are stored widths in either unit system; just the labels and ticks differ. Position
  // 100 is 100/100 mm, about 40/1000 in, and position 50 about 20/1000 in.
  WidthSlider->setRange(1, 100);
  WidthSlider->setTickInterval(imperial ? 5 : 10);
  UnitLabel->setText(PenWidthUnit());
  MinLabel->setText("1");
  MidLabel->setText(imperial ? "20" : "50");
  MaxLabel->setText(imperial ? "40" : "100");
}

void PenEditor::BindPen(LineSet* lineSet, int level, const QString& caption, LineSet* lastUsed) {
  Bind(lineSet, level, caption, lastUsed);
}

// A null lineSet unbinds: the scale and title are still refreshed, but later slider moves and
// color clicks do nothing.
void PenEditor::Bind(LineSet* lineSet, int level, const QString& caption, LineSet* lastUsed) {
  lineSet_ = lineSet;
  lastUsed_ = lastUsed;
  color_ = nullptr;
  width_ = nullptr;
  if (lineSet) {
    switch (level) {
      case 0: color_ = &lineSet->MajorColor, width_ = &lineSet->MajorWidth; break;
      case 1: color_ = &lineSet->MediumColor, width_ = &lineSet->MediumWidth; break;
      default: color_ = &lineSet->MinorColor, width_ = &lineSet->MinorWidth; break;
    }
  }
  setTitle(" " + caption + " ");
  ShowScale();
  if (!color_) return;
  ColorSwatch(ColorButton, *color_);
  // Showing the width is no change of it.
  QSignalBlocker block(WidthSlider);
  // A stored width outside 1 to 100 appears at the nearest end: 0, dotted, shows as 1. The pen
  // keeps its value until the slider is moved.
  WidthSlider->setValue(*width_);
}

void PenEditor::Record() {
  if (lastUsed_ && lineSet_) *lastUsed_ = *lineSet_;
  DesignColorsChanged(this);
}

// Runs for each step while the slider is dragged, so receivers of WidthChanged are called many
// times in one drag.
void PenEditor::WidthMoved(int position) {
  if (!width_) return;
  *width_ = position;
  Record();
  emit WidthChanged();
}

void PenEditor::ChooseColor() {
  if (!color_) return;
  // Keeps the button looking pressed while the color dialog is open.
  ColorButton->setDown(true);
  uint32_t c = *color_;
  const bool ok = PickColor(this, c);
  if (ok) {
    *color_ = c;
    ColorSwatch(ColorButton, c);
    Record();
  }
  ColorButton->setDown(false);
  if (ok) emit ColorChanged();
}
