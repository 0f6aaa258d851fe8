#pragma once
// Editor frame of the dial: divisions, labels, origin, angular range, font,
// centre, ellipse, direction, outline and pen.
#include <QFont>
#include <functional>

#include "designs/miscellaneous/DialPaper.h"
#include "shared/DesignEditor.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class PenEditor;

class DialEditor : public EditorOf<DialPaper> {
 public:
  DialEditor(DialPaper& design, QWidget* parent = nullptr);

  QGroupBox* DivisionsGroup;
  QLineEdit* SectorCountEdit;
  QPushButton* ApplyButton;
  QSpinBox* SecondarySpin;
  QSlider* GraduationSlider;
  QGroupBox* FrequencyLabelGroup;
  QButtonGroup* FrequencyItems;
  QGroupBox* EndGroup;
  QButtonGroup* EndItems;
  QSlider* DeadAngleSlider;
  QPushButton* FontButton;
  QPushButton* FontColorButton;
  QCheckBox* ShowCenterCheck;
  QCheckBox* EllipseCheck;
  QCheckBox* CounterClockwiseCheck;
  QCheckBox* OutlineCheck;
  PenEditor* Pen1;

  // The font dialog: true when confirmed, font then holds the choice. Tests replace it.
  std::function<bool(QWidget* parent, QFont& font)> ChooseFont;
  // The colour dialog of the numbers.
  std::function<bool(QWidget* parent, uint32_t& color)> ChooseColor;

  void ApplyButtonClick();
  void SecondarySpinChange(int value);
  void GraduationSliderChange(int position);
  void FrequencyLabelGroupClick(int index);
  void EndGroupClick(int index);
  void DeadAngleSliderChange(int position);
  void FontButtonClick();
  void FontColorButtonClick();
  void ShowCenterCheckClick();
  void EllipseCheckClick();
  void CounterClockwiseCheckClick();
  void OutlineCheckClick();
};
