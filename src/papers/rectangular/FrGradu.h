#pragma once
// Editor frame of the graduated axes: per axis the extreme values, the
// density of the main divisions, the labels and the secondary divisions;
// then the labels' font and the line set.
#include <array>

#include "papers/rectangular/PapGradu.h"
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TFrTraitMulti;
struct TGraduAxis;

// The controls of one axis' tab.
class TGraduAxisPage : public QWidget {
 public:
  explicit TGraduAxisPage(QWidget* parent = nullptr);

  QGroupBox* GBExtremes;
  QLineEdit* EditMin;
  QLineEdit* EditMax;
  QPushButton* BtApply;
  QGroupBox* GBMainDiv;
  QPushButton* BtMore;
  QPushButton* BtLess;
  QGroupBox* GBLabelEvery;
  std::array<QRadioButton*, 3> RBLabelEvery;  // 1, 2, 5 divisions
  QGroupBox* GBSubDivs;
  std::array<QRadioButton*, 4> RBSubDivs;     // 0, 2, 5, 10
};

class TFrGradu : public TFrOf<TPapGradu> {
 public:
  TFrGradu(TPapGradu& design, QWidget* parent = nullptr);

  static constexpr std::array<int32_t, 3> kLabelEvery{1, 2, 5};
  static constexpr std::array<int32_t, 4> kSubDivs{0, 2, 5, 10};

  QTabWidget* PageControl;
  TGraduAxisPage* PageX;
  TGraduAxisPage* PageY;
  QLineEdit* EditMinX;
  QLineEdit* EditMaxX;
  QLineEdit* EditMinY;
  QLineEdit* EditMaxY;
  QGroupBox* GBFont;
  QRadioButton* RBColorGradu;
  QRadioButton* RBBlackGradu;
  QSpinBox* SESize;
  TFrTraitMulti* FrTraitMulti1;


  // Handlers of one axis (abscissa when true).
  void BtApplyClick(bool abscissa);
  void BtMoreClick(bool abscissa);
  void BtLessClick(bool abscissa);
  void LabelEveryClick(bool abscissa, int item);
  void SubDivsClick(bool abscissa, int item);
  // The stored Min and Max into the edits.
  void ShowRange(bool abscissa);
  void SESizeChange(int value);
  void RBColorGraduClick();

 private:
  TGraduAxis& Axis(bool abscissa) const;
  TGraduAxisPage* Page(bool abscissa) const { return abscissa ? PageX : PageY; }
  void EnableDensity(bool abscissa);
  void BindPage(bool abscissa);
};
