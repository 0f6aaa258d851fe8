/*
 * Shows two fixed pieces of text, an explanation and the size of a grid square, and changes
 * nothing in the design.
 */
#include "papers/patterns/FrBlank.h"

#include <QHBoxLayout>
#include <QLabel>

#include "model/Settings.h"

TFrBlank::TFrBlank(TPapBlank& design, QWidget* parent) : TFrOf(design, parent) {
  LblText = new QLabel(
      "This \"blank graph paper\" is intended to create a paper with only titles. The grid on the preview is not "
      "printed. It is displayed to facilitate the alignement of the labels.",
      this);
  LblText->setWordWrap(true);
  AddToColumn(LblText);
  auto* square = new QWidget(this);
  auto* row = new QHBoxLayout(square);
  row->setContentsMargins(0, 0, 0, 0);
  // Chosen once, during construction: UnitSystem 1 gives the inch text, any other value the
  // centimetre one.
  LblSquareBlank = new QLabel(Settings.UnitSystem == 1 ? "1/2 inch" : "1 cm", square);
  row->addWidget(new QLabel("1 square = ", square));
  row->addWidget(LblSquareBlank);
  row->addStretch(1);
  AddToColumn(square);
}

TESSELOR_FRAME(TFrBlank, TPapBlank)
