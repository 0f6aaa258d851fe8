#pragma once
// Editor frame of the ellipse pattern: cell size, crossed or tangential
// grids, the frame and the two pens.
#include "patterns/FramedCellEditor.h"
#include "designs/patterns/EllipsePatternPaper.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class EllipsePatternEditor : public FramedCellEditor<EllipsePatternPaper> {
 public:
  EllipsePatternEditor(EllipsePatternPaper& design, QWidget* parent = nullptr);

  LengthsEditor* EllipseLengths;
  QLineEdit* HeightEdit;
  QLineEdit* WidthEdit;
  QPushButton* ApplyButton;
  QRadioButton* CrossedRadio = nullptr;  // none in the fish-scale frame
  QRadioButton* TangentRadio = nullptr;

  void ApplyButtonClick();
  void ArrangementClicked();

 protected:
  // The fish scales: no choice of grids, larger cells, Escape left alone.
  EllipsePatternEditor(EllipsePatternPaper& design, QWidget* parent, bool fishScales);

 private:
  Extended minimum_ = 0.3L;
};
