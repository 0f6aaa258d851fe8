#pragma once
// Frame of the blank paper: what it is for and the size of the screen grid's squares.
#include "papers/patterns/PapBlank.h"
#include "toolkit/FrameRegistry.h"

class QLabel;

class TFrBlank : public TFrOf<TPapBlank> {
 public:
  TFrBlank(TPapBlank& design, QWidget* parent = nullptr);

  QLabel* LblText;
  QLabel* LblSquareBlank;
};
