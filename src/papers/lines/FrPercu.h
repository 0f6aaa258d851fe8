#pragma once
// Editor frame of the percussion paper: line spacing, bars, key space, the
// fifteen staff rows of a score and the line set.
#include <array>

#include "papers/lines/PapPercu.h"
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TFrTrackBar;
class TFrTraitMulti;

class TFrPercu : public TFrOf<TPapPercu> {
 public:
  TFrPercu(TPapPercu& design, QWidget* parent = nullptr);

  QGroupBox* GBStaves;
  QLineEdit* EditEcLi;
  QLabel* LblUnit;
  QPushButton* BtApply;
  QSpinBox* SEBars;
  QWidget* PanelKeySpace;
  TFrTrackBar* TBKeySpace;
  QScrollArea* SBPercus;
  // Per staff row: lines, then space after; tagged row + 1000 x column.
  std::array<QSpinBox*, TPapPercu::kStaffRows> SELines{}, SESpace{};
  TFrTraitMulti* FrTraitMulti1;

  void SEBarsChange();
  void RowChange(int tag, int value);
};
