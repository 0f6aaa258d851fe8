#pragma once
// Editor frame of the polygon: sides, radii, circle and pens.
#include "papers/shapes/PapPolygonShape.h"
#include "toolkit/FrameRegistry.h"

class QCheckBox;
class QGroupBox;
class QSpinBox;
class TFrTraitSimple;

class TFrPolygonShape : public TFrOf<TPapPolygonShape> {
 public:
  TFrPolygonShape(TPapPolygonShape& design, QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  QSpinBox* SENbSides;
  QCheckBox* CBRadii;
  QCheckBox* CBCircle;
  TFrTraitSimple* FrTraitSimple1;  // radii and circle
  TFrTraitSimple* FrTraitSimple2;  // sides

  void SENbSidesChange(int value);
  void CBRadiiClick();
  void CBCircleClick();
};
