#pragma once
// The " Subdivisions " group: "With", "Without" and "Thresholds".
#include <QGroupBox>

class QPushButton;
class QRadioButton;

class TFrSubdivision : public QGroupBox {
  Q_OBJECT
 public:
  explicit TFrSubdivision(QWidget* parent = nullptr);

  QRadioButton* RBWith;
  QRadioButton* RBWithout;
  QPushButton* BtThresh;

  void SetSubdiv(bool with);
  // Own handling of a click on "With" or "Without": the choice becomes the
  // settings' default, and "Thresholds" is enabled only with "With".
  void RBSubdivClick();

 signals:
  // After the own handling; the host stores the choice in its design.
  void SubdivClicked(bool with);
  void ThresholdsClicked();
};
