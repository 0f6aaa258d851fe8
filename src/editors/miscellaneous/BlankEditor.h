#pragma once
// Frame of the blank paper: what it is for and the size of the screen grid's squares.
#include "designs/miscellaneous/BlankPaper.h"
#include "shared/DesignEditor.h"

class QLabel;

class BlankEditor : public EditorOf<BlankPaper> {
 public:
  BlankEditor(BlankPaper& design, QWidget* parent = nullptr);

  QLabel* TextCaption;
  QLabel* SquareBlankLabel;
};
