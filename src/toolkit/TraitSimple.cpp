/*
 * Edits one pen of a line set in place: Bind picks the colour and width fields by level and keeps
 * pointers to them, and the slider and the colour button write straight through those pointers.
 * After a change Record copies the whole set, not just this pen, to the last-used one, then the
 * matching signal goes out. The line set must outlive the binding. With no set bound the handlers
 * do nothing.
 */
#include "toolkit/FrameRegistry.h"
#include "toolkit/TraitSimple.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "toolkit/ColourSwatch.h"
#include "toolkit/TraitMulti.h"

TFrTraitSimple::TFrTraitSimple(QWidget* parent) : QGroupBox(parent) {
  auto* g = new QGridLayout(this);
  BtColor = new QToolButton(this);
  BtColor->setText("Color");
  BtColor->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  BtColor->setFixedSize(60, 48);
  g->addWidget(BtColor, 0, 0, 3, 1, Qt::AlignVCenter);
  LblTitle = new QLabel("Width", this);
  LblUnit = new QLabel(this);
  g->addWidget(LblTitle, 0, 1, 1, 2);
  g->addWidget(LblUnit, 0, 3, Qt::AlignRight);
  TBWidth = new QSlider(Qt::Horizontal, this);
  TBWidth->setTickPosition(QSlider::TicksBelow);
  g->addWidget(TBWidth, 1, 1, 1, 3);
  LblMin = new QLabel(this);
  LblMid = new QLabel(this);
  LblMax = new QLabel(this);
  g->addWidget(LblMin, 2, 1, Qt::AlignLeft);
  g->addWidget(LblMid, 2, 2, Qt::AlignHCenter);
  g->addWidget(LblMax, 2, 3, Qt::AlignRight);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(2, 1);
  g->setColumnStretch(3, 1);
  // Named with its class because a virtual call from a constructor does not reach an override;
  // Bind calls it again, and then a derived scale applies.
  TFrTraitSimple::ShowScale();
  connect(TBWidth, &QSlider::valueChanged, this, [this](int v) { WidthMoved(v); });
  connect(BtColor, &QToolButton::clicked, this, [this] { ChooseColour(); });
}

void TFrTraitSimple::ShowScale() {
  const bool imperial = Settings.UnitSystem == 1;
  // Setting the range can move the slider, and WidthMoved would then write that position into a
  // pen already bound.
  QSignalBlocker block(TBWidth);
  TBWidth->setRange(1, 100);
  TBWidth->setTickInterval(imperial ? 5 : 10);
  LblUnit->setText(PenWidthUnit());
  LblMin->setText("1");
  // The slider runs in stored units in both systems and only its ticks and labels differ: 50/100
  // mm is 19.7/1000 in, labelled 20, and 100 is 39.4, labelled 40.
  LblMid->setText(imperial ? "20" : "50");
  LblMax->setText(imperial ? "40" : "100");
}

void TFrTraitSimple::BindPen(TLineSet* lineSet, int level, const QString& caption, TLineSet* lastUsed) {
  Bind(lineSet, level, caption, lastUsed);
}

void TFrTraitSimple::Bind(TLineSet* lineSet, int level, const QString& caption, TLineSet* lastUsed) {
  lineSet_ = lineSet;
  lastUsed_ = lastUsed;
  colour_ = nullptr;
  width_ = nullptr;
  if (lineSet) {
    switch (level) {
      case 0: colour_ = &lineSet->MajorColour, width_ = &lineSet->MajorWidth; break;
      case 1: colour_ = &lineSet->MediumColour, width_ = &lineSet->MediumWidth; break;
      default: colour_ = &lineSet->MinorColour, width_ = &lineSet->MinorWidth; break;
    }
  }
  setTitle(" " + caption + " ");
  // The range comes before the value, as setValue clamps to it.
  ShowScale();
  if (!colour_) return;
  ColourSwatch(BtColor, *colour_);
  // Showing the width is no change of it.
  QSignalBlocker block(TBWidth);
  // A width of 0 shows as 1 on a scale starting at 1, while the field keeps 0 until the slider
  // moves.
  TBWidth->setValue(*width_);
}

void TFrTraitSimple::Record() {
  if (lastUsed_ && lineSet_) *lastUsed_ = *lineSet_;
  DesignColoursChanged(this);
}

void TFrTraitSimple::WidthMoved(int position) {
  if (!width_) return;
  *width_ = position;
  Record();
  emit WidthChanged();
}

void TFrTraitSimple::ChooseColour() {
  if (!colour_) return;
  BtColor->setDown(true);
  // A copy, so a cancelled choice leaves the pen as it was.
  uint32_t c = *colour_;
  const bool ok = PickColour(this, c);
  if (ok) {
    *colour_ = c;
    ColourSwatch(BtColor, c);
    Record();
  }
  BtColor->setDown(false);
  if (ok) emit ColourChanged();
}
