#pragma once
// Editor frame of the triangular and hexagonal axes: the sides' axis and the line set.
#include "designs/polygonal/TriangularAxesPaper.h"
#include "shared/DesignEditor.h"

class CartesianAxisEditor;
class LineSetEditor;

class TriangularAxesEditor : public EditorOf<TriangularAxesPaper> {
 public:
  TriangularAxesEditor(TriangularAxesPaper& design, QWidget* parent = nullptr);

  CartesianAxisEditor* AxisEditor;
  LineSetEditor* LineSetPanel;

  // The axis editor has done its own handling before these run.
  void ScaleChange();
  void DivChange();
};
