#pragma once
// Editor frame of the notch paper: the notch width, its height and the gaps
// as track bars, and the pen.
#include "papers/lines/PapNotch.h"
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrTrackBar;
class TFrTraitSimple;

class TFrNotch : public TFrOf<TPapNotch> {
 public:
  TFrNotch(TPapNotch& design, QWidget* parent = nullptr);

  QGroupBox* GBNotches;
  QLineEdit* EditWNotch;
  QLabel* LblUnit;
  QPushButton* BtApply;
  TFrTrackBar* TBHeight;
  QGroupBox* GBSpaces;
  TFrTrackBar* TBHoriz;
  TFrTrackBar* TBVertic;
  TFrTraitSimple* FrTraitLines;

  void BtApplyClick();
};
