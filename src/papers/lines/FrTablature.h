#pragma once
// Editor frame of the tablature: lines per staff, their spacing, the
// distance between staves and the two pens.
#include "papers/lines/FrMusicManu.h"  // the music frames' shared rows
#include "papers/lines/PapTablature.h"

class TFrTraitSimple;

class TFrTablature : public TFrOf<TPapTablature> {
 public:
  TFrTablature(TPapTablature& design, QWidget* parent = nullptr);

  QGroupBox* GBTablature;
  QSpinBox* SENumber;
  QLineEdit* EditDistStrings;
  QLabel* LblUnit;
  QPushButton* BtApply;
  QSpinBox* SEDistStaves;
  TFrTraitSimple* FrTraitSimple1;  // centre lines: the medium pen
  TFrTraitSimple* FrTraitSimple2;  // top and bottom lines: the major pen
};
