#pragma once
// Editor frame of the Weibull paper: decades and range, the constructions,
// the median-rank points, the subdivisions, the colour of graduations and
// the line set.
#include "shared/GraduationColorEditor.h"
#include "designs/statistics/WeibullPaper.h"
#include "shared/DesignEditor.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SubdivisionEditor;
class LineSetEditor;

class WeibullEditor : public EditorOf<WeibullPaper> {
 public:
  WeibullEditor(WeibullPaper& design, QWidget* parent = nullptr);

  QGroupBox* AxesGroup;
  QComboBox* XDivisionCombo;  // item i: i + 2 cycles
  QComboBox* YDivisionCombo;
  QGroupBox* FeaturesGroup;
  QCheckBox* MoreAxesCheck;
  QCheckBox* MedianRanksCheck;
  QWidget* PointCountPanel;
  QLineEdit* PointCountEdit;
  QPushButton* ApplyPointCountButton;
  SubdivisionEditor* Subdivisions;
  GraduationColorEditor* GraduationColors;
  // GraduationColors's buttons.
  QRadioButton* ColorGraduationRadio;
  QRadioButton* BlackGraduationRadio;
  LineSetEditor* LineSetPanel;


  void XDivisionComboChange();
  void YDivisionComboChange();
  void MoreAxesCheckClick();
  void MedianRanksCheckClick();
  void ApplyPointCountButtonClick();

};
