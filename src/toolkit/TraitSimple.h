#pragma once
// One pen of a design's line set: width by a track bar, colour by the colour dialog.
#include <QGroupBox>
#include <QString>
#include <cstdint>

#include "model/Settings.h"

class QLabel;
class QSlider;
class QToolButton;

class TFrTraitSimple : public QGroupBox {
  Q_OBJECT

 public:
  explicit TFrTraitSimple(QWidget* parent = nullptr);

  // The pen of level 0, 1 or 2 (major, medium, minor) inside lineSet, which
  // belongs to the design; after each change lineSet is copied into lastUsed.
  void BindPen(TLineSet* lineSet, int level, const QString& caption, TLineSet* lastUsed = &Settings.SingleLineSet);

  uint32_t* PenColour() const { return colour_; }
  int32_t* PenWidth() const { return width_; }

  // Handlers, also driven by the tests.
  void WidthMoved(int position);
  void ChooseColour();

  QToolButton* BtColor;
  QSlider* TBWidth;
  QLabel* LblTitle;  // "Width", "Diameter"
  QLabel* LblUnit;
  QLabel* LblMin;
  QLabel* LblMid;
  QLabel* LblMax;

 signals:
  // After the editor's own handling of a width or a colour change.
  void WidthChanged();
  void ColourChanged();

 protected:
  // The track bar's range and ticks and the scale labels for the unit system.
  virtual void ShowScale();
  void Bind(TLineSet* lineSet, int level, const QString& caption, TLineSet* lastUsed);

 private:
  void Record();

  TLineSet* lineSet_ = nullptr;
  TLineSet* lastUsed_ = nullptr;
  uint32_t* colour_ = nullptr;
  int32_t* width_ = nullptr;
};
