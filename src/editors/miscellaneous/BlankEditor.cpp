/*
 * Builds a frame with two captions for the blank paper and no control that alters the design.
 */
#include "miscellaneous/BlankEditor.h"

#include <QHBoxLayout>
#include <QLabel>

#include "model/Settings.h"

BlankEditor::BlankEditor(BlankPaper& design, QWidget* parent) : EditorOf(design, parent) {
  TextCaption = new QLabel(
      "This \"blank graph paper\" is intended to create a paper with only titles. The grid on the preview is not "
      "printed. It is displayed to facilitate the alignement of the labels.",
      this);
  TextCaption->setWordWrap(true);
  AddToColumn(TextCaption);
  auto* square = new QWidget(this);
  auto* row = new QHBoxLayout(square);
  row->setContentsMargins(0, 0, 0, 0);
  // The unit is read once while the frame is built; no method of this class refreshes the text if
  // UnitSystem changes later.
  SquareBlankLabel = new QLabel(GlobalSettings.UnitSystem == 1 ? "1/2 inch" : "1 cm", square);
  row->addWidget(new QLabel("1 square = ", square));
  row->addWidget(SquareBlankLabel);
  row->addStretch(1);
  AddToColumn(square);
}

TESSELOR_EDITOR(BlankEditor, BlankPaper)
