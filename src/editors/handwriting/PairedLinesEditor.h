#pragma once
// Editor frames of the handwriting line papers: the gaps, the angle of the
// inclined lines and the pens of both sets of lines.
#include "designs/handwriting/PairedLinesPaper.h"
#include "shared/DesignEditor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PenEditor;

class PairedLinesEditor : public EditorOf<PairedLinesPaper> {
 public:
  PairedLinesEditor(PairedLinesPaper& design, QWidget* parent = nullptr);

  QGroupBox* GeometryGroup;
  QLineEdit* PairDistanceEdit = nullptr;  // paired lines only
  QLineEdit* GroupDistanceEdit;
  QLineEdit* InclinedDistanceEdit;
  QLineEdit* AngleEdit;
  QCheckBox* WithInclinedCheck;
  QPushButton* ApplyButton;
  PenEditor* HorizontalPen;
  PenEditor* InclinedPen;

  // All entries read before any is stored.
  void ApplyButtonClick();
  void WithInclinedCheckClick();

 protected:
  PairedLinesEditor(PairedLinesPaper& design, QWidget* parent, bool paired);

 private:
  void Build(bool paired);
};

class SingleLinesEditor : public PairedLinesEditor {
 public:
  SingleLinesEditor(SingleLinesPaper& design, QWidget* parent = nullptr);
};
