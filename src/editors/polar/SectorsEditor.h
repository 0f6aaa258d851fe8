#pragma once
// The " Sectors " group of the polar frames and of the circle of dots: the
// number of sectors, from 0 to the most the polar papers accept. Enter
// applies, Escape puts the stored count back.
#include <QGroupBox>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class SectorsEditor : public QGroupBox {
 public:
  SectorsEditor(int32_t& sectorCount, QWidget* parent);

  QLabel* NumberLabel;
  QLineEdit* RadiusCountEdit;
  QPushButton* ApplyRadiiButton;

  // Stores a valid entry and tells the frame; a bad one is refused with the entry check's message.
  void Apply();

 private:
  int32_t& count_;
};
