#pragma once
// Editor frame of the standard rectangular grid: two axis editors, the
// subdivisions, the colour of graduations and the line set.
#include "shared/GraduationColorEditor.h"
#include "designs/rectangular/CartesianPaper.h"
#include "shared/DesignEditor.h"

class QRadioButton;
class CartesianAxisEditor;
class SubdivisionEditor;
class LineSetEditor;

class CartesianEditor : public EditorOf<CartesianPaper> {
 public:
  CartesianEditor(CartesianPaper& design, QWidget* parent = nullptr);

  CartesianAxisEditor* XAxisEditor;
  CartesianAxisEditor* YAxisEditor;
  SubdivisionEditor* Subdivisions;
  GraduationColorEditor* GraduationColors;
  // GraduationColors's buttons.
  QRadioButton* ColorGraduationRadio;
  QRadioButton* BlackGraduationRadio;
  LineSetEditor* LineSetPanel;


  // Handlers; the axis editors have done their own handling before these run.
  void XScaleChange();
  void XAxisChange();
  void YScaleChange();
  void YAxisChange();
  void XGraduationsClick(bool checked);
  void YGraduationsClick(bool checked);
  // The subdivisions and the colour of graduations concern non-linear scales only.
  void ApplyVisibility();

};
