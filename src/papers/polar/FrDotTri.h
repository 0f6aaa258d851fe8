#pragma once
// Editor frame of the triangle, hexagon and isometric dot papers: the
// horizontal step and the dot. It acts on any grid design's abscissa.
#include "papers/rectangular/PapCart.h"
#include "toolkit/FrameRegistry.h"

class TFrAxeDot;
class TFrDot;

class TFrDotTri : public TFrOf<TPapCart> {
 public:
  TFrDotTri(TPapCart& design, QWidget* parent = nullptr);

  TFrAxeDot* FrAxeDot1;
  TFrDot* FrDot1;

  // The axis editor has done its own handling before these run.
  void ScaleXChange();
  void DivXChange();
};
