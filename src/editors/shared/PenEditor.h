#pragma once
// One pen of a design's line set: width by a track bar, colour by the colour dialog.
#include <QGroupBox>
#include <QString>
#include <cstdint>

#include "model/Settings.h"

class QLabel;
class QSlider;
class QToolButton;

class PenEditor : public QGroupBox {
  Q_OBJECT

 public:
  explicit PenEditor(QWidget* parent = nullptr);

  // The pen of level 0, 1 or 2 (major, medium, minor) inside lineSet, which
  // belongs to the design; after each change lineSet is copied into lastUsed.
  void BindPen(LineSet* lineSet, int level, const QString& caption, LineSet* lastUsed = &GlobalSettings.SingleLineSet);

  uint32_t* PenColor() const { return color_; }
  int32_t* PenWidth() const { return width_; }

  // Handlers, also driven by the tests.
  void WidthMoved(int position);
  void ChooseColor();

  QToolButton* ColorButton;
  QSlider* WidthSlider;
  QLabel* TitleLabel;  // "Width", "Diameter"
  QLabel* UnitLabel;
  QLabel* MinLabel;
  QLabel* MidLabel;
  QLabel* MaxLabel;

 signals:
  // After the editor's own handling of a width or a colour change.
  void WidthChanged();
  void ColorChanged();

 protected:
  // The track bar's range and ticks and the scale labels for the unit system.
  virtual void ShowScale();
  void Bind(LineSet* lineSet, int level, const QString& caption, LineSet* lastUsed);

 private:
  void Record();

  LineSet* lineSet_ = nullptr;
  LineSet* lastUsed_ = nullptr;
  uint32_t* color_ = nullptr;
  int32_t* width_ = nullptr;
};
