#pragma once
// Editor frame of the notch paper: the notch width, its height and the gaps
// as track bars, and the pen.
#include "designs/handwriting/NotchLinesPaper.h"
#include "shared/DesignEditor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class LabelledSlider;
class PenEditor;

class NotchLinesEditor : public EditorOf<NotchLinesPaper> {
 public:
  NotchLinesEditor(NotchLinesPaper& design, QWidget* parent = nullptr);

  QGroupBox* NotchesGroup;
  QLineEdit* NotchWidthEdit;
  QLabel* UnitLabel;
  QPushButton* ApplyButton;
  LabelledSlider* HeightSlider;
  QGroupBox* SpacesGroup;
  LabelledSlider* HorizontalSlider;
  LabelledSlider* VerticalSlider;
  PenEditor* LinesPen;

  void ApplyButtonClick();
};
