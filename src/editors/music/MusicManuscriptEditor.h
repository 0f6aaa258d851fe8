#pragma once
// Editor frame of the music manuscript: the space between lines, the
// structure of a score, the distances in line spaces and the line set.
#include "designs/music/MusicManuscriptPaper.h"
#include "shared/DesignEditor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class LabelledSlider;
class LineSetEditor;

// A spin edit stepped by its arrows only, range min to max, showing value.
QSpinBox* ArrowSpin(QWidget* parent, int min, int max, int value);
// The line spacing row shared by the music frames: edit, unit label and
// "Apply" taking least to most cm; Enter applies, Escape puts the stored value back.
void BindLineSpacing(QLineEdit* edit, QPushButton* apply, Extended& lineSpacing, long double least, long double most);

class MusicManuscriptEditor : public EditorOf<MusicManuscriptPaper> {
 public:
  MusicManuscriptEditor(MusicManuscriptPaper& design, QWidget* parent = nullptr);

  QGroupBox* SpaceGroup;
  QLineEdit* LineSpacingEdit;
  QLabel* UnitLabel;
  QPushButton* ApplyMusicButton;
  QGroupBox* StructureGroup;
  QSpinBox* StavesOnScoreSpin;
  QSpinBox* BarsSpin;
  QWidget* KeySpaceBox;
  LabelledSlider* KeySpaceSlider;
  QGroupBox* DistancesGroup;
  QSpinBox* ScoreDistanceSpin;
  QLabel* Staff12Label;
  QSpinBox* Staff12Spin;
  QLabel* Staff23Label;
  QSpinBox* Staff23Spin;
  QLabel* ClefsLabel;
  LineSetEditor* LineSetPanel;

  // Rows shown only where they act: the staff gaps by the staves, the key space by the bars.
  void ShowRows();
};
