#pragma once
// Editor frame of the graduated axes: per axis the extreme values, the
// density of the main divisions, the labels and the secondary divisions;
// then the labels' font and the line set.
#include <array>

#include "designs/rectangular/GraduatedAxesPaper.h"
#include "shared/DesignEditor.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class LineSetEditor;
struct GraduatedAxis;

// The controls of one axis' tab.
class GraduatedAxisPage : public QWidget {
 public:
  explicit GraduatedAxisPage(QWidget* parent = nullptr);

  QGroupBox* ExtremesGroup;
  QLineEdit* MinEdit;
  QLineEdit* MaxEdit;
  QPushButton* ApplyButton;
  QGroupBox* MainDivisionsGroup;
  QPushButton* MoreButton;
  QPushButton* LessButton;
  QGroupBox* LabelEveryGroup;
  std::array<QRadioButton*, 3> LabelEveryRadios;  // 1, 2, 5 divisions
  QGroupBox* SecondaryDivisionsGroup;
  std::array<QRadioButton*, 4> SubdivisionRadios;     // 0, 2, 5, 10
};

class GraduatedAxesEditor : public EditorOf<GraduatedAxesPaper> {
 public:
  GraduatedAxesEditor(GraduatedAxesPaper& design, QWidget* parent = nullptr);

  static constexpr auto kLabelEvery = GraduatedAxesPaper::kLabelEvery;
  static constexpr auto kSubDivs = GraduatedAxesPaper::kSubDivs;

  QTabWidget* Tabs;
  GraduatedAxisPage* XPage;
  GraduatedAxisPage* YPage;
  QLineEdit* MinXEdit;
  QLineEdit* MaxXEdit;
  QLineEdit* MinYEdit;
  QLineEdit* MaxYEdit;
  QGroupBox* FontGroup;
  QRadioButton* ColorGraduationRadio;
  QRadioButton* BlackGraduationRadio;
  QSpinBox* SizeSpin;
  LineSetEditor* LineSetPanel;


  // Handlers of one axis (abscissa when true).
  void ApplyButtonClick(bool abscissa);
  void MoreButtonClick(bool abscissa);
  void LessButtonClick(bool abscissa);
  void LabelEveryClick(bool abscissa, int item);
  void SubDivsClick(bool abscissa, int item);
  // The stored Min and Max into the edits.
  void ShowRange(bool abscissa);
  void SizeSpinChange(int value);
  void ColorGraduationRadioClick();

 private:
  GraduatedAxis& Axis(bool abscissa) const;
  GraduatedAxisPage* Page(bool abscissa) const { return abscissa ? XPage : YPage; }
  void EnableDensity(bool abscissa);
  void BindPage(bool abscissa);
};
