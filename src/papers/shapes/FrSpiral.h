#pragma once
// Editor frame of the spiral: turns, sectors, outline, rotation, end side and pens.
#include "papers/shapes/PapSpiral.h"
#include "toolkit/FrameRegistry.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFrTraitSimple;

class TFrSpiral : public TFrOf<TPapSpiral> {
 public:
  TFrSpiral(TPapSpiral& design, QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  QLineEdit* EditNbSpi;
  QLineEdit* EditNbSecteurs;
  QPushButton* BtApply;
  QGroupBox* RGOutline;
  QButtonGroup* OutlineItems;  // "Ellipse", "Circle"
  QGroupBox* RGRotation;
  QButtonGroup* RotationItems;  // "Clockwise", "Counter cw"
  QGroupBox* RGEnd;
  QButtonGroup* EndItems;  // "Right", "Bottom", "Left", "Top"
  TFrTraitSimple* FrTraitSimple1;
  TFrTraitSimple* FrTraitSimple2;

  void BtApplyClick();
  void RGOutlineClick(int index);
  void RGRotationClick(int index);
  void RGEndClick(int index);
};
