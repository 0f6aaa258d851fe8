#pragma once
// Editor frame of the logit-log paper: decades of the abscissa, the
// subdivisions, the colour of graduations and the line set.
#include "shared/GraduationColorEditor.h"
#include "designs/statistics/LogitPaper.h"
#include "shared/DesignEditor.h"

class QComboBox;
class QRadioButton;
class SubdivisionEditor;
class LineSetEditor;

class LogitEditor : public EditorOf<LogitPaper> {
 public:
  LogitEditor(LogitPaper& design, QWidget* parent = nullptr);

  QComboBox* XDivisionCombo;  // item i: i + 1 cycles
  SubdivisionEditor* Subdivisions;
  GraduationColorEditor* GraduationColors;
  // GraduationColors's buttons.
  QRadioButton* ColorGraduationRadio;
  QRadioButton* BlackGraduationRadio;
  LineSetEditor* LineSetPanel;


  void XDivisionComboChange();
  // The subdivisions concern the logarithmic to probability scales only.
  void ApplyVisibility();

};
