/*
 * Declares a frame whose public handlers each write one setting of the StripboardPaper, with the
 * two colour handlers sharing one private helper.
 */
#pragma once
// Editor frame of the stripboard: scale, colours of strips and holes, outlines.
#include "designs/miscellaneous/StripboardPaper.h"
#include "shared/DesignEditor.h"

class QCheckBox;
class QGroupBox;
class QToolButton;
class RadioGroupEditor;

class StripboardEditor : public EditorOf<StripboardPaper> {
 public:
  StripboardEditor(StripboardPaper& design, QWidget* parent = nullptr);

  RadioGroupEditor* ScaleGroup;
  QGroupBox* ColorsGroup;
  QToolButton* ColorStripButton;
  QToolButton* ColorHoleButton;
  QCheckBox* ContourCheck;

  void ScaleGroupClick();
  void ColorStripButtonClick();
  void ColorHoleButtonClick();
  void ContourCheckClick();

 private:
  // Writes through color, so pass the design's own field, not a copy.
  void ChooseColor(QToolButton* button, uint32_t& color);
};
