#pragma once
// Editor frame of the tablature: lines per staff, their spacing, the
// distance between staves and the two pens.
#include "music/MusicManuscriptEditor.h"  // the music frames' shared rows
#include "designs/music/TablaturePaper.h"

class PenEditor;

class TablatureEditor : public EditorOf<TablaturePaper> {
 public:
  TablatureEditor(TablaturePaper& design, QWidget* parent = nullptr);

  QGroupBox* TablatureGroup;
  QSpinBox* NumberSpin;
  QLineEdit* StringDistanceEdit;
  QLabel* UnitLabel;
  QPushButton* ApplyButton;
  QSpinBox* StaffDistanceSpin;
  PenEditor* Pen1;  // centre lines: the medium pen
  PenEditor* Pen2;  // top and bottom lines: the major pen
};
