#pragma once
// The configuration dialog: printer accuracy correction, unit system, splash choice.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QSlider;
struct TSettings;

class TWinConfig : public QDialog {
 public:
  explicit TWinConfig(QWidget* parent = nullptr);

  // Shows copy; on OK writes AccuracyX, AccuracyY, UnitSystem and HideSplash
  // into it and returns true. Cancel leaves copy as it was.
  bool Execute(TSettings& copy);

  // Controls, also driven by the tests.
  QSlider* TBarX = nullptr;  // -20..20, one step = 0.1 %
  QSlider* TBarY = nullptr;
  QButtonGroup* RGSystUnity = nullptr;  // ids 0 metric, 1 imperial
  QCheckBox* CBHideSplash = nullptr;
  QPushButton* BtOK = nullptr;
  QPushButton* BtCancel = nullptr;
  QPushButton* BtUndo = nullptr;

  void accept() override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Puts the values of the copy into the controls (opening and "&Undo").
  void ShowSettings();

  TSettings* copy_ = nullptr;
};
