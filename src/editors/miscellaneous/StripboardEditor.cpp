/*
 * Lets the user set the scale, two colours and the outlines of the stripboard paper. The
 * constructor loads the controls from the design before connecting them. The scale and outline
 * handlers store a field and call DesignChanged; both colour buttons share ChooseColor, which gets
 * the button and a reference to the design field it stands for.
 */
#include "miscellaneous/StripboardEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "patterns/RadioGroupEditor.h"
#include "shared/ColorSwatch.h"

namespace {
QToolButton* MakeColorButton(const QString& caption, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setText(caption);
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setFixedSize(60, 48);
  return b;
}
}  // namespace

StripboardEditor::StripboardEditor(StripboardPaper& design, QWidget* parent) : EditorOf(design, parent) {
  ScaleGroup = new RadioGroupEditor(" Scale ", {"x1", "x2", "x3", "x4"}, 4, this);
  AddToColumn(ScaleGroup);
  ColorsGroup = new QGroupBox(" Colors ", this);
  ColorStripButton = MakeColorButton("Strips", ColorsGroup);
  ColorHoleButton = MakeColorButton("Holes", ColorsGroup);
  auto* row = new QHBoxLayout(ColorsGroup);
  row->addWidget(ColorStripButton);
  row->addWidget(ColorHoleButton);
  row->addStretch(1);
  AddToColumn(ColorsGroup);
  ContourCheck = new QCheckBox("With black outlines", this);
  AddToColumn(ContourCheck);

  ScaleGroup->SetItemIndex(design_.ScaleIndex);
  ColorSwatch(ColorStripButton, design_.StripColor);
  ColorSwatch(ColorHoleButton, design_.HoleColor);
  ContourCheck->setChecked(design_.BlackOutlines);

  connect(ScaleGroup->Group, &QButtonGroup::idClicked, this, [this] { ScaleGroupClick(); });
  connect(ColorStripButton, &QToolButton::clicked, this, [this] { ColorStripButtonClick(); });
  connect(ColorHoleButton, &QToolButton::clicked, this, [this] { ColorHoleButtonClick(); });
  connect(ContourCheck, &QCheckBox::clicked, this, [this] { ContourCheckClick(); });
}

void StripboardEditor::ScaleGroupClick() {
  design_.ScaleIndex = ScaleGroup->ItemIndex();
  DesignChanged(this);
}

// color refers to a field of design_, so the dialog gets a copy and the field is written only when
// a colour is picked. Swatch and field are both set before DesignChanged, so they agree when the
// change is reported.
void StripboardEditor::ChooseColor(QToolButton* button, uint32_t& color) {
  button->setDown(true);
  uint32_t c = color;
  if (PickColor(this, c)) {
    ColorSwatch(button, c);
    color = c;
    DesignChanged(this);
  }
  // Reached after a choice and after a cancel alike; without it the button would stay drawn as
  // pressed.
  button->setDown(false);
}

void StripboardEditor::ColorStripButtonClick() { ChooseColor(ColorStripButton, design_.StripColor); }
void StripboardEditor::ColorHoleButtonClick() { ChooseColor(ColorHoleButton, design_.HoleColor); }

void StripboardEditor::ContourCheckClick() {
  design_.BlackOutlines = ContourCheck->isChecked();
  DesignChanged(this);
}

TESSELOR_EDITOR(StripboardEditor, StripboardPaper)
