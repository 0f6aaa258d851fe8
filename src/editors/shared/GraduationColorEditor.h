#pragma once
// The " Color of graduations " group: "Like major lines" or "Black".
#include <QGroupBox>

class QRadioButton;

class GraduationColorEditor : public QGroupBox {
 public:
  explicit GraduationColorEditor(QWidget* parent = nullptr);

  QRadioButton* ColorGraduationRadio;
  QRadioButton* BlackGraduationRadio;

  // blackGraduations stays bound for the group's life and must outlive it.
  void BindBlackGraduations(bool* blackGraduations);
  // Stores the choice; the colours only show outside the small preview, so
  // this leaves the zoom view without repainting.
  void ColorGraduationRadioClick();

 private:
  bool* black_ = nullptr;
};
