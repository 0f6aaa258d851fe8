#pragma once
// The " Subdivisions " group: "With", "Without" and "Thresholds".
#include <QGroupBox>

#include "model/Extended.h"

class QPushButton;
class QRadioButton;

class SubdivisionEditor : public QGroupBox {
  Q_OBJECT
 public:
  explicit SubdivisionEditor(QWidget* parent = nullptr);

  QRadioButton* WithRadio;
  QRadioButton* WithoutRadio;
  QPushButton* ThresholdsButton;

  void SetSubdiv(bool with);
  // The host design's fields, which stay bound for the group's life and must
  // outlive it; shows the choice.
  void BindSubdiv(bool* withSubdiv, Extended* threshold10, Extended* threshold5, Extended* threshold2);
  // A click on "With" or "Without": the choice becomes the settings' default
  // and "Thresholds" is enabled only with "With"; once bound, the choice is
  // also stored and the preview refreshed.
  void SubdivisionChoiceClicked();
  // Bound only: the thresholds dialog on the bound thresholds, refreshing on OK.
  void ThresholdsButtonSubdivClick();

 signals:
  // After the handling above.
  void SubdivClicked(bool with);

 private:
  bool* with_ = nullptr;
  Extended* t10_ = nullptr;
  Extended* t5_ = nullptr;
  Extended* t2_ = nullptr;
};
