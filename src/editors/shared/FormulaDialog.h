#pragma once
// "Changing lines formula": how many minor lines make a medium line and how
// many medium lines make a major line. Writes the bound fields as it goes;
// any close but OK puts back the values it had at opening.
#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;

class FormulaDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FormulaDialog(QWidget* parent = nullptr);

  QLineEdit* MediumEdit;
  QLineEdit* HeavyEdit;
  QPushButton* ApplyButton;
  QPushButton* OkButton;
  QPushButton* UndoButton;
  QPushButton* CancelButton;

  // Before exec(); both fields must outlive the dialog.
  void SetFormula(const QString& title, int32_t* mediumEvery, int32_t* majorEvery);
  // Both edits 1 to 1000, then both fields stored; false after the entry message.
  bool ApplyFormula();
  void Undo();

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int32_t* medium_ = nullptr;
  int32_t* major_ = nullptr;
  int32_t mediumAtOpening_ = 0, majorAtOpening_ = 0;
};
