#pragma once
// Editor frame of the binomial paper: the ranges of the axes, the quarter
// circle, the subdivisions, the colour of graduations and the line set.
#include "shared/GraduationColorEditor.h"
#include "designs/statistics/BinomialPaper.h"
#include "shared/DesignEditor.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class SubdivisionEditor;
class LineSetEditor;

class BinomialEditor : public EditorOf<BinomialPaper> {
 public:
  BinomialEditor(BinomialPaper& design, QWidget* parent = nullptr);

  QGroupBox* RangeGroup;
  QComboBox* DivisionCombo;
  QRadioButton* Range10Radio;
  QRadioButton* Range50Radio;
  QRadioButton* Range100Radio;
  QGroupBox* CircleGroup;
  QCheckBox* ShowCircleCheck;
  QRadioButton* Circle90Radio;
  QRadioButton* Circle100Radio;
  SubdivisionEditor* Subdivisions;
  GraduationColorEditor* GraduationColors;
  // GraduationColors's buttons.
  QRadioButton* ColorGraduationRadio;
  QRadioButton* BlackGraduationRadio;
  LineSetEditor* LineSetPanel;


  void DivisionComboChange();
  // YDivIndex: the rounding step of the ordinate range, in tens.
  void RoundingClicked();
  void ShowCircleCheckClick();
  // XDivCount: the graduation range of the quarter circle.
  void CircleScaleClicked();

};
