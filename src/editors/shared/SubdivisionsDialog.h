#pragma once
// "Thresholds for subdivisions in non-linear scales": the interval lengths
// above which a non-linear scale gets 10, 5 or 2 subdivisions. Shown and
// typed in the current unit, stored in cm.
#include <QDialog>

#include "model/Extended.h"

class QLabel;
class QLineEdit;
class QPushButton;

class SubdivisionsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SubdivisionsDialog(QWidget* parent = nullptr);

  QLineEdit* TenthsEdit;
  QLineEdit* FifthsEdit;
  QLineEdit* HalvesEdit;
  QLabel* Unit10Label;
  QLabel* Unit5Label;
  QLabel* Unit2Label;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* UndoButton;

  // Before exec(); the fields must outlive the dialog and change only on OK.
  void SetThresholds(Extended* threshold10, Extended* threshold5, Extended* threshold2);
  // The bound values into the edits.
  void ShowThresholds();

  // Stays open on a refused entry or thresholds out of order.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Extended* t10_ = nullptr;
  Extended* t5_ = nullptr;
  Extended* t2_ = nullptr;
};

// Runs the dialog on the three fields; true when it closed with OK.
bool EditThresholds(QWidget* parent, Extended& threshold10, Extended& threshold5, Extended& threshold2);
