#pragma once
// The configuration dialog: printer accuracy correction, unit system, splash choice.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QSlider;
struct Settings;

class ConfigurationDialog : public QDialog {
 public:
  explicit ConfigurationDialog(QWidget* parent = nullptr);

  // Shows copy; on OK writes AccuracyX, AccuracyY, UnitSystem and HideSplash
  // into it and returns true. Cancel leaves copy as it was.
  bool Execute(Settings& copy);

  // Controls, also driven by the tests.
  QSlider* XSlider = nullptr;  // -20..20, one step = 0.1 %
  QSlider* YSlider = nullptr;
  QButtonGroup* UnitSystemGroup = nullptr;  // ids 0 metric, 1 imperial
  QCheckBox* HideSplashCheck = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* UndoButton = nullptr;

  void accept() override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Puts the values of the copy into the controls (opening and "&Undo").
  void ShowSettings();

  Settings* copy_ = nullptr;
};
