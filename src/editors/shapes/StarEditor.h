#pragma once
// Editor frame of the star: points, single or double, heart and double sizes, pen.
#include "designs/shapes/StarPaper.h"
#include "shared/DesignEditor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class PenEditor;

class StarEditor : public EditorOf<StarPaper> {
 public:
  StarEditor(StarPaper& design, QWidget* parent = nullptr);

  QGroupBox* StarGroup;
  QLineEdit* BranchesEdit;
  QPushButton* ApplyButton;
  QRadioButton* SingleRadio;
  QRadioButton* DoubleRadio;
  QSlider* CenterSlider;
  QSlider* Star2Slider;
  QLabel* DoubleSizeLabel;  // "Size of double" and its end labels follow Star2Slider
  QLabel* Star2MinLabel;
  QLabel* Star2MaxLabel;
  PenEditor* Pen1;

  void ApplyButtonClick();
  void SingleRadioDoubleClick();
  void CenterSliderChange(int position);
  void Star2SliderChange(int position);

 private:
  void EnableDouble();
};
