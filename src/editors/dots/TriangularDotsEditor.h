#pragma once
// Editor frame of the triangle, hexagon and isometric dot papers: the
// horizontal step and the dot. It acts on any grid design's abscissa.
#include "designs/rectangular/CartesianPaper.h"
#include "shared/DesignEditor.h"

class DotAxisEditor;
class DotEditor;

class TriangularDotsEditor : public EditorOf<CartesianPaper> {
 public:
  TriangularDotsEditor(CartesianPaper& design, QWidget* parent = nullptr);

  DotAxisEditor* AxisEditor;
  DotEditor* Dots;

  // The axis editor has done its own handling before these run.
  void ScaleXChange();
  void DivXChange();
};
