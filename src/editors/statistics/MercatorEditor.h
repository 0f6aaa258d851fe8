#pragma once
// Editor frame of the Mercator paper: the longitude axis (metric or
// imperial divisions), the latitude and the line set.
#include "designs/statistics/MercatorPaper.h"
#include "shared/DesignEditor.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class CartesianAxisEditor;
class LineSetEditor;

class MercatorEditor : public EditorOf<MercatorPaper> {
 public:
  MercatorEditor(MercatorPaper& design, QWidget* parent = nullptr);

  CartesianAxisEditor* YAxisEditor;
  QGroupBox* LatitudeGroup;
  QLineEdit* LatitudeEdit;
  QPushButton* ApplyLatitudeButton;
  LineSetEditor* LineSetPanel;


  void YScaleChange();
  void YAxisChange();
  void ApplyLatitudeButtonClick();
  // The stored latitude into its edit.
  void ShowLatitude();

};
