#pragma once
// Editor frame of the Lego paper: scale, view, studs per brick, two pens.
#include "papers/patterns/PapLego.h"
#include "toolkit/FrameRegistry.h"

class QSpinBox;
class TFrRadioGroup;
class TFrTraitSimple;

class TFrLego : public TFrOf<TPapLego> {
 public:
  TFrLego(TPapLego& design, QWidget* parent = nullptr);

  TFrRadioGroup* RGScale;
  TFrRadioGroup* RGView;
  QSpinBox* SENbStuds;
  TFrTraitSimple* FrTraitSimple1;  // "Outline of bricks"
  TFrTraitSimple* FrTraitSimple2;  // "Minor lines and studs"

  void RGScaleClick();
  void RGViewClick();
  void SENbStudsChange();
};
