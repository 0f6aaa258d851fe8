#pragma once
// Reduced axis editor of the dot papers: the three linear scales, and only
// the coarser divisions. The stored division index still counts from the
// start of the full list (DivisionCaptions), so the list position is offset.
#include <QGroupBox>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;

class TFrAxeDot : public QGroupBox {
  Q_OBJECT
 public:
  explicit TFrAxeDot(QWidget* parent = nullptr);

  QComboBox* CBScale;
  QComboBox* CBDiv;
  QLineEdit* EditDiv;
  QPushButton* BtApply;

  // Full-list index of the first entry shown: 2 ("5 mm") or 3 ("1/10 inch"); 0 otherwise.
  static int DivOffset(uint8_t scaleKind);

  // divCount stays bound for the editor's life and must outlive it.
  void BindDotAxis(const QString& axisName, uint8_t scaleKind, int32_t* divCount, int32_t divIndex);
  // False (fields untouched) when the "N divided" count is not 2 to 100.
  bool ReadAxis(uint8_t& kind, int32_t& divIndex, int32_t& divCount);

  void ScaleChange();
  void BtApplyClick();

 signals:
  // The user chose another scale (division list already rebuilt) or division.
  void ScaleChanged();
  void DivChanged();

 private:
  int32_t* divCount_ = nullptr;
  bool filling_ = false;
};
