#pragma once
// Editor frame of the music manuscript: the space between lines, the
// structure of a score, the distances in line spaces and the line set.
#include "papers/lines/PapMusicManu.h"
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TFrTrackBar;
class TFrTraitMulti;

// A spin edit stepped by its arrows only, range min to max, showing value.
QSpinBox* ArrowSpin(QWidget* parent, int min, int max, int value);
// The line spacing row shared by the music frames: edit, unit label and
// "Apply"; Enter applies, Escape puts the stored value back.
void BindLineSpacing(QLineEdit* edit, QPushButton* apply, Extended& lineSpacing);

class TFrMusicManu : public TFrOf<TPapMusicManu> {
 public:
  TFrMusicManu(TPapMusicManu& design, QWidget* parent = nullptr);

  QGroupBox* GBSpace;
  QLineEdit* EditEcLi;
  QLabel* LblUnit;
  QPushButton* BtApplyMusic;
  QGroupBox* GBStructure;
  QSpinBox* SEStavesOnScore;
  QSpinBox* SEBars;
  QWidget* PanelKeySpace;
  TFrTrackBar* TBKeySpace;
  QGroupBox* GBDistances;
  QSpinBox* SEDistScores;
  QLabel* LblStave12;
  QSpinBox* SEStave12;
  QLabel* LblStave23;
  QSpinBox* SEStave23;
  QLabel* LblClefs;
  TFrTraitMulti* FrTraitMulti1;

  // Rows shown only where they act: the staff gaps by the staves, the key space by the bars.
  void ShowRows();
};
