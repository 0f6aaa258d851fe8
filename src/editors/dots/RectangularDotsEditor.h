#pragma once
// Editor frame of the rectangle of dots: both spacings, the staggering and the dot.
#include "designs/dots/RectangularDotsPaper.h"
#include "shared/DesignEditor.h"

class QCheckBox;
class DotAxisEditor;
class DotEditor;

class RectangularDotsEditor : public EditorOf<RectangularDotsPaper> {
 public:
  RectangularDotsEditor(RectangularDotsPaper& design, QWidget* parent = nullptr);

  DotAxisEditor* XAxisEditor;
  DotAxisEditor* YAxisEditor;
  QCheckBox* StaggeredCheck;
  DotEditor* Dots;

  // The axis editors have done their own handling before these run.
  void ScaleXChange();
  void DivXChange();
  void ScaleYChange();
  void DivYChange();
  void StaggeredCheckClick();
};
