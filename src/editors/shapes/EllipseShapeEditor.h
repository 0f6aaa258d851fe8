#pragma once
// Editor frame of the ellipse: its number of sectors and its two pens.
#include "designs/shapes/EllipseShapePaper.h"
#include "shared/DesignEditor.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class PenEditor;

class EllipseShapeEditor : public EditorOf<EllipseShapePaper> {
 public:
  EllipseShapeEditor(EllipseShapePaper& design, QWidget* parent = nullptr);

  QGroupBox* EllipseGroup;
  QLineEdit* SectorCountEdit;
  QPushButton* ApplyButton;
  PenEditor* Pen1;
  PenEditor* Pen2;

  void ApplyButtonClick();
};
