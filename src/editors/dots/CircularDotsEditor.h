#pragma once
// Editor frame of the circle of dots: the radial step, the number of sectors and the dot.
#include "polar/SectorsEditor.h"
#include "designs/dots/CircularDotsPaper.h"
#include "shared/DesignEditor.h"

class QLabel;
class QLineEdit;
class QPushButton;
class DotAxisEditor;
class DotEditor;

class CircularDotsEditor : public EditorOf<CircularDotsPaper> {
 public:
  CircularDotsEditor(CircularDotsPaper& design, QWidget* parent = nullptr);

  DotAxisEditor* RadiusAxisEditor;
  SectorsEditor* Sectors;
  QLabel* NumberLabel;
  QLineEdit* RadiusCountEdit;
  QPushButton* ApplyRadiiButton;
  DotEditor* Dots;

  // The axis editor has done its own handling before these run.
  void RScaleChange();
  void RDivChange();
  void ApplyRadiiButtonClick();
};
