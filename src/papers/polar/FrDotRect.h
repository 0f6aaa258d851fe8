#pragma once
// Editor frame of the rectangle of dots: both spacings, the staggering and the dot.
#include "papers/polar/PapDotRect.h"
#include "toolkit/FrameRegistry.h"

class QCheckBox;
class TFrAxeDot;
class TFrDot;

class TFrDotRect : public TFrOf<TPapDotRect> {
 public:
  TFrDotRect(TPapDotRect& design, QWidget* parent = nullptr);

  TFrAxeDot* FrAxeDotX;
  TFrAxeDot* FrAxeDotY;
  QCheckBox* CBStaggered;
  TFrDot* FrDot1;

  // The axis editors have done their own handling before these run.
  void ScaleXChange();
  void DivXChange();
  void ScaleYChange();
  void DivYChange();
  void CBStaggeredClick();
};
