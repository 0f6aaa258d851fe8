/*
 * Builds the controls, fills them from the design and then connects their signals. Each click
 * handler writes its value straight into design_ and calls DesignChanged. The two colour buttons
 * share ChooseColour, which does both only when PickColour returns true.
 */
#include "papers/patterns/FrStripboard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "papers/patterns/FrRadioGroup.h"
#include "toolkit/ColourSwatch.h"

namespace {
QToolButton* ColourButton(const QString& caption, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setText(caption);
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setFixedSize(60, 48);
  return b;
}
}  // namespace

TFrStripboard::TFrStripboard(TPapStripBoard& design, QWidget* parent) : TFrOf(design, parent) {
  RGScale = new TFrRadioGroup(" Scale ", {"x1", "x2", "x3", "x4"}, 4, this);
  AddToColumn(RGScale);
  GBColors = new QGroupBox(" Colors ", this);
  BtColorStrip = ColourButton("Strips", GBColors);
  BtColorHole = ColourButton("Holes", GBColors);
  auto* row = new QHBoxLayout(GBColors);
  row->addWidget(BtColorStrip);
  row->addWidget(BtColorHole);
  row->addStretch(1);
  AddToColumn(GBColors);
  CBContour = new QCheckBox("With black outlines", this);
  AddToColumn(CBContour);

  RGScale->SetItemIndex(design_.ScaleIndex);
  ColourSwatch(BtColorStrip, design_.StripColour);
  ColourSwatch(BtColorHole, design_.HoleColour);
  CBContour->setChecked(design_.BlackOutlines);

  // These signals come from clicks, not from setChecked, so setting a control from code does not
  // run its handler.
  connect(RGScale->Group, &QButtonGroup::idClicked, this, [this] { RGScaleClick(); });
  connect(BtColorStrip, &QToolButton::clicked, this, [this] { BtColorStripClick(); });
  connect(BtColorHole, &QToolButton::clicked, this, [this] { BtColorHoleClick(); });
  connect(CBContour, &QCheckBox::clicked, this, [this] { CBContourClick(); });
}

void TFrStripboard::RGScaleClick() {
  // Button ids start at 0: "x1" stores 0 and "x4" stores 3, the range
  // TPapStripBoard::ValuesInRange accepts.
  design_.ScaleIndex = RGScale->ItemIndex();
  DesignChanged(this);
}

void TFrStripboard::ChooseColour(QToolButton* button, uint32_t& colour) {
  // The button looks pressed while PickColour runs and is released on either result.
  button->setDown(true);
  // PickColour works on a copy, so a false result leaves the design's colour untouched.
  uint32_t c = colour;
  if (PickColour(this, c)) {
    ColourSwatch(button, c);
    colour = c;
    DesignChanged(this);
  }
  button->setDown(false);
}

void TFrStripboard::BtColorStripClick() { ChooseColour(BtColorStrip, design_.StripColour); }
void TFrStripboard::BtColorHoleClick() { ChooseColour(BtColorHole, design_.HoleColour); }

void TFrStripboard::CBContourClick() {
  design_.BlackOutlines = CBContour->isChecked();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrStripboard, TPapStripBoard)
