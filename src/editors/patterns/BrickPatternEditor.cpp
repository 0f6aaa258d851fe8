/*
 * Edits the brick size and the row layout of a brickwork design. The two lengths are read on
 * "Apply", while a click on a layout button takes effect at once; both paths end in DesignChanged.
 */
#include "patterns/BrickPatternEditor.h"

#include <QRadioButton>

#include "shared/EntryEdit.h"

BrickPatternEditor::BrickPatternEditor(BrickPatternPaper& design, QWidget* parent) : PatternEditor(design, parent) {
  BrickLengths = new LengthsEditor(" Bricks ", this);
  // AddLength creates the entry and sets the pointer passed to it, so BrickHeightEdit must not be
  // used before this call.
  BrickLengths->AddLength("Height", BrickHeightEdit, design_.Height);
  BrickLengths->AddLength("Width", BrickWidthEdit, design_.Width);
  BrickAlignedRadio = new QRadioButton("Aligned", BrickLengths);
  BrickStaggeredRadio = new QRadioButton("Staggered", BrickLengths);
  BrickLengths->AddControl(BrickAlignedRadio);
  BrickLengths->AddControl(BrickStaggeredRadio);
  (design_.Aligned ? BrickAlignedRadio : BrickStaggeredRadio)->setChecked(true);
  ApplyBrickButton = BrickLengths->ApplyButton;
  AddGroup(BrickLengths, [this] { ApplyBrickButtonClick(); });
  connect(BrickAlignedRadio, &QRadioButton::clicked, this, [this] { BrickLayoutClicked(); });
  connect(BrickStaggeredRadio, &QRadioButton::clicked, this, [this] { BrickLayoutClicked(); });
}

void BrickPatternEditor::ApplyBrickButtonClick() {
  // The height is kept even when the width is then refused.
  if (CheckLengthEdit(BrickHeightEdit, 0.4L, 5, design_.Height) && CheckLengthEdit(BrickWidthEdit, 0.4L, 5, design_.Width))
    DesignChanged(this);
}

void BrickPatternEditor::BrickLayoutClicked() {
  // One flag holds the choice. The buttons share a parent and so exclude each other, which means
  // an unchecked "Aligned" stands for "Staggered".
  design_.Aligned = BrickAlignedRadio->isChecked();
  DesignChanged(this);
}

TESSELOR_EDITOR(BrickPatternEditor, BrickPatternPaper)
