#pragma once
// Editor frame of the dial: divisions, labels, origin, angular range, font,
// centre, ellipse, direction, outline and pen.
#include <QFont>
#include <functional>

#include "papers/shapes/PapDial.h"
#include "toolkit/FrameRegistry.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class TFrTraitSimple;

class TFrDial : public TFrOf<TPapDial> {
 public:
  TFrDial(TPapDial& design, QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  QLineEdit* EditNbSecteurs;
  QPushButton* BtApply;
  QSpinBox* SESecondary;
  QSlider* TBGradu;
  QGroupBox* RGFreqLbl;
  QButtonGroup* FreqItems;
  QGroupBox* RGEnd;
  QButtonGroup* EndItems;
  QSlider* TBAngleMort;
  QPushButton* BtFont;
  QPushButton* BtFontColour;
  QCheckBox* CBShowCenter;
  QCheckBox* CBEllipse;
  QCheckBox* CBCounterClock;
  QCheckBox* CBOutline;
  TFrTraitSimple* FrTraitSimple1;

  // The font dialog: true when confirmed, font then holds the choice. Tests replace it.
  std::function<bool(QWidget* parent, QFont& font)> ChooseFont;
  // The colour dialog of the numbers.
  std::function<bool(QWidget* parent, uint32_t& colour)> ChooseColour;

  void BtApplyClick();
  void SESecondaryChange(int value);
  void TBGraduChange(int position);
  void RGFreqLblClick(int index);
  void RGEndClick(int index);
  void TBAngleMortChange(int position);
  void BtFontClick();
  void BtFontColourClick();
  void CBShowCenterClick();
  void CBEllipseClick();
  void CBCounterClockClick();
  void CBOutlineClick();
};
