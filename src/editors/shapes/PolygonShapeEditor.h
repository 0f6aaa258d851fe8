#pragma once
// Editor frame of the polygon: sides, radii, circle and pens.
#include "designs/shapes/PolygonShapePaper.h"
#include "shared/DesignEditor.h"

class QCheckBox;
class QGroupBox;
class QSpinBox;
class PenEditor;

class PolygonShapeEditor : public EditorOf<PolygonShapePaper> {
 public:
  PolygonShapeEditor(PolygonShapePaper& design, QWidget* parent = nullptr);

  QGroupBox* PolygonGroup;
  QSpinBox* SideCountSpin;
  QCheckBox* RadiiCheck;
  QCheckBox* CircleCheck;
  PenEditor* Pen1;  // radii and circle
  PenEditor* Pen2;  // sides

  void SideCountSpinChange(int value);
  void RadiiCheckClick();
  void CircleCheckClick();
};
