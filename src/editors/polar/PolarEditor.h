#pragma once
// Editor frame of the three polar papers: the radial axis, the direction of
// a logarithmic scale, the subdivisions, the number of sectors and the line set.
#include "polar/SectorsEditor.h"
#include "designs/polar/PolarPaper.h"
#include "shared/DesignEditor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CartesianAxisEditor;
class SubdivisionEditor;
class LineSetEditor;

class PolarEditor : public EditorOf<PolarPaper> {
 public:
  PolarEditor(PolarPaper& design, QWidget* parent = nullptr);

  CartesianAxisEditor* RadiusAxisEditor;
  QGroupBox* IncreasingValuesGroup;
  QRadioButton* OutwardsRadio;
  QRadioButton* InwardsRadio;
  SubdivisionEditor* Subdivisions;
  SectorsEditor* Sectors;
  QLabel* NumberLabel;
  QLineEdit* RadiusCountEdit;
  QPushButton* ApplyRadiiButton;
  LineSetEditor* LineSetPanel;

  // Handlers; the axis editor has done its own handling before these run.
  void ScaleChange();
  void DivChange();
  void ApplyRadiiButtonClick();
  void DirectionClicked();
  // Subdivisions for the non-linear scales, the direction for the logarithmic one.
  void ApplyVisibility();
};
