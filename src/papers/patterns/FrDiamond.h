#pragma once
// Editor frame of the diamond pattern: the diagonals, the frame and their pens.
#include "papers/patterns/PapDiamond.h"
#include "toolkit/FrameRegistry.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TFrLengths;
class TFrTraitSimple;

class TFrDiamond : public TFrOf<TPapDiamond> {
 public:
  TFrDiamond(TPapDiamond& design, QWidget* parent = nullptr);

  TFrLengths* GBDiamonds;
  QLineEdit* EditHDiamond;
  QLineEdit* EditWDiamond;
  QPushButton* BtApplyDiamond;
  QCheckBox* CBWithFrame;
  TFrTraitSimple* FrTraitSimple1;  // "Lines"
  TFrTraitSimple* FrTraitSimple2;  // "Frame"

  void BtApplyDiamondClick();
  void CBWithFrameClick();
};
