/*
 * Edits the size of the triangles. Apply checks the typed width first, then derives the height
 * from it or checks the typed height, and announces the design once the entries needed have
 * passed. Ticking the equilateral box recomputes the height at once from the stored width, not
 * from text still waiting in the field.
 */
#include "patterns/TrianglePatternEditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "shared/EntryEdit.h"

namespace {
constexpr Extended kMin = 0.4L, kMax = 5;
// Height of an equilateral triangle of side w: a width of 2 gives about 1.732.
Extended EquilateralHeight(Extended w) { return w * std::sqrt(3.0L) / 2; }
}  // namespace

TrianglePatternEditor::TrianglePatternEditor(TrianglePatternPaper& design, QWidget* parent) : PatternEditor(design, parent) {
  TriangleLengths = new LengthsEditor(" Triangles ", this);
  TriangleLengths->AddLength("Width", WidthEdit, design_.Width);
  HeightPanel = TriangleLengths->AddLength("Height", HeightEdit, design_.Height);
  EquilateralCheck = new QCheckBox("Equilateral", TriangleLengths);
  TriangleLengths->AddControl(EquilateralCheck);
  ApplyButton = TriangleLengths->ApplyButton;
  AddGroup(TriangleLengths, [this] { ApplyButtonClick(); });

  EquilateralCheck->setChecked(design_.Equilateral);
  HeightPanel->setVisible(!design_.Equilateral);
  HeightEdit->setEnabled(!design_.Equilateral);
  // clicked comes from the user and not from setChecked, so restoring the stored state never runs
  // the handler.
  connect(EquilateralCheck, &QCheckBox::clicked, this, [this] { EquilateralCheckClick(); });
}

void TrianglePatternEditor::ApplyButtonClick() {
  if (!CheckLengthEdit(WidthEdit, kMin, kMax, design_.Width)) return;
  if (design_.Equilateral) {
    design_.Height = EquilateralHeight(design_.Width);
    HeightEdit->setText(LengthText(design_.Height));
  } else if (!CheckLengthEdit(HeightEdit, kMin, kMax, design_.Height)) {
    return;
  }
  DesignChanged(this);
}

void TrianglePatternEditor::EquilateralCheckClick() {
  design_.Equilateral = EquilateralCheck->isChecked();
  if (design_.Equilateral) {
    design_.Height = EquilateralHeight(design_.Width);
    DesignChanged(this);
    HeightEdit->setText(LengthText(design_.Height));
    HeightEdit->setEnabled(false);
  } else {
    HeightEdit->setEnabled(true);
  }
}

TESSELOR_EDITOR(TrianglePatternEditor, TrianglePatternPaper)
