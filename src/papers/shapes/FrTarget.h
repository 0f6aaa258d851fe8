#pragma once
// Editor frame of the concentric circles: circles, filling, ring widths,
// the score grid and the pen.
#include "papers/shapes/PapTarget.h"
#include "toolkit/FrameRegistry.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class TFrTraitSimple;

class TFrTarget : public TFrOf<TPapTarget> {
 public:
  TFrTarget(TPapTarget& design, QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  QSpinBox* SENbZones;
  QSpinBox* SENbCenter;
  QRadioButton* RB0;
  QRadioButton* RB1;
  QSlider* TBExpo;
  QGroupBox* GroupBox2;
  QCheckBox* CBShowScore;
  QLabel* Label9;
  QSpinBox* SEFont;
  QTableWidget* Grid;
  QPushButton* BtApply;
  TFrTraitSimple* FrTraitSimple1;

  void SENbZonesChange(int value);
  void SENbCenterChange(int value);
  void RBClick();
  void TBExpoChange(int position);
  void CBShowScoreClick();
  void SEFontChange(int value);
  void BtApplyClick();

 private:
  // Rows 1 to ZoneCount from the design, the others empty.
  void FillGrid();
  void ShowScoreControls();
};
