#pragma once
// What both axis editors share: the scale list, and the division list or,
// for "N divided", the count edit with its Apply button in the list's place.
// The count edit writes straight into the bound field; the host reads kind
// and division back with ReadAxis.
#include <QGroupBox>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class AxisChoiceEditor : public QGroupBox {
  Q_OBJECT
 public:
  // Controls, public so that hosts can trim ScaleCombo (before binding) and tests can drive them.
  QComboBox* ScaleCombo;
  QComboBox* DivisionCombo;
  QLineEdit* DivisionEdit;
  QPushButton* ApplyButton;

  // False (fields untouched) when the "N divided" count is not 2 to 100.
  bool ReadAxis(uint8_t& kind, int32_t& divIndex, int32_t& divCount);
  // The editor's own handling of a new scale or division, run before the signals below.
  virtual void ScaleChange() = 0;
  virtual void DivChange() {}
  // "Apply" of the division count.
  void ApplyButtonClick();

 signals:
  // The user chose another scale (the division list is already rebuilt) or division.
  void ScaleChanged();
  void DivChanged();

 protected:
  // scales: the scale list; mostCount: the highest count Apply takes.
  AxisChoiceEditor(const QStringList& scales, int32_t mostCount, QWidget* parent);
  // Where an editor adds its own rows below the two shared ones.
  QVBoxLayout* Column() const { return column_; }
  // Caption " name ", the kind selected and its divisions shown, the count
  // edit and the list position set. divCount stays bound for the editor's
  // life and must outlive it.
  void BindChoice(const QString& axisName, uint8_t scaleKind, int32_t* divCount, int listPos);
  // "N divided": the count edit showing "10"; another kind: the list of captions, index selected.
  void ShowDivisions(const QStringList& captions, int index);
  // Full-list index of the division list's first entry, for a scale kind.
  virtual int ListOffset(uint8_t) const { return 0; }

  bool filling_ = false;  // the combos change under program control

 private:
  QVBoxLayout* column_;
  int32_t* divCount_ = nullptr;
  int32_t mostCount_;
};
