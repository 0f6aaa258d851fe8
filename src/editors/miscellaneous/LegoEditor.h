#pragma once
// Editor frame of the Lego paper: scale, view, studs per brick, two pens.
#include "designs/miscellaneous/LegoPaper.h"
#include "shared/DesignEditor.h"

class QSpinBox;
class RadioGroupEditor;
class PenEditor;

class LegoEditor : public EditorOf<LegoPaper> {
 public:
  LegoEditor(LegoPaper& design, QWidget* parent = nullptr);

  RadioGroupEditor* ScaleGroup;
  RadioGroupEditor* ViewGroup;
  QSpinBox* StudCountSpin;
  PenEditor* Pen1;  // "Outline of bricks"
  PenEditor* Pen2;  // "Minor lines and studs"

  void ScaleGroupClick();
  void ViewGroupClick();
  void StudCountSpinChange();
};
