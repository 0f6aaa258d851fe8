#pragma once
// Axis editor of the grid papers: scale kind, division, lines formula and
// "Show graduations". It writes the formula and the division count straight
// into the bound fields; the host reads kind and division back with ReadAxis.
#include <QGroupBox>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Captions of the scale list, kinds 0 to 7 in order.
QStringList ScaleNames();
// Division list of a scale kind (empty for "N divided" and kinds above 7).
QStringList DivisionCaptions(uint8_t scaleKind);
// Entry selected when the kind is chosen; -1 when the kind has no list.
int DefaultDivIndex(uint8_t scaleKind);
// Lines formula set when a division of a linear kind is chosen; false for
// the other kinds, which keep their formula.
bool DivisionFormula(uint8_t scaleKind, int divIndex, int32_t& mediumEvery, int32_t& majorEvery);

// Shared by the axis editors. "N divided" (kind 2) puts the count edit,
// showing "10", and its button in the division list's place; another kind
// fills the list with captions and selects index.
void ShowDivisionChoice(int kind, const QStringList& captions, int index, QComboBox* list, QLineEdit* count,
                        QPushButton* apply);
// kind := the chosen scale; for "N divided" divCount := the count (2 to 100),
// else divIndex := the list position + offset. False, the fields untouched,
// on a bad count.
bool ReadDivisionChoice(const QComboBox* scale, const QComboBox* list, QLineEdit* count, int offset, uint8_t& kind,
                        int32_t& divIndex, int32_t& divCount);

class TFrAxeCart : public QGroupBox {
  Q_OBJECT
 public:
  explicit TFrAxeCart(QWidget* parent = nullptr);

  // Controls, public so that hosts can trim CBScale (before BindAxis) and tests can drive them.
  QComboBox* CBScale;
  QComboBox* CBDiv;
  QLineEdit* EditDiv;
  QPushButton* BtApply;
  QWidget* PanelFormula;
  QLabel* LblFormula;
  QPushButton* BtChange;
  QCheckBox* CBWithGradu;
  // A host clears it (before BindAxis) to hide "Show graduations" for good.
  bool AllowGraduations = true;

  // The three pointers stay bound for the editor's life and must outlive it.
  void BindAxis(const QString& axisName, uint8_t scaleKind, bool graduations, int32_t* mediumEvery,
                int32_t* majorEvery, int32_t* divCount, int32_t divIndex);
  // False (fields untouched) when the "N divided" count is not 2 to 100.
  bool ReadAxis(uint8_t& kind, int32_t& divIndex, int32_t& divCount);

  // The editor's own handling, run before the signals below.
  void ScaleChange();
  void DivChange();
  void ShowFormula();
  // "Apply" of the division count, and "Change" of the formula.
  void BtApplyClick();
  void BtChangeClick();

 signals:
  // The user chose another scale: the division list, the default division
  // and its formula are already set; the host reads the axis back.
  void ScaleChanged();
  // The user chose another division: the formula is already set.
  void DivChanged();
  void GraduationsClicked(bool checked);

 private:
  int32_t* medium_ = nullptr;
  int32_t* major_ = nullptr;
  int32_t* divCount_ = nullptr;
  bool filling_ = false;  // the combos change under program control
};
