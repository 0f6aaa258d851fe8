#pragma once
// The three pens of a design's line set, shown in a frame with a "Change"
// button that opens the line set dialog.
#include <QGroupBox>
#include <QString>
#include <cstdint>

#include "model/Settings.h"

class QLabel;
class QPushButton;

// Pen widths as the user sees them: 1/100 mm in metric, 1/1000 in in imperial.
QString PenWidthUnit();
int PenWidthShown(int32_t width);          // nearest(width x UnitFactor)
int32_t PenWidthStored(long long shown);   // nearest(shown / UnitFactor)

// A small filled shape of one colour: a disc or a rectangle.
class ColorShape : public QWidget {
 public:
  enum KindNumber { skDisc, skRectangle };
  ColorShape(KindNumber kind, uint32_t color, QWidget* parent = nullptr);
  uint32_t ChosenColor() const { return color_; }
  void SetColor(uint32_t color);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  KindNumber kind_;
  uint32_t color_;
};

class LineSetEditor : public QGroupBox {
  Q_OBJECT

 public:
  explicit LineSetEditor(QWidget* parent = nullptr);

  // lineSet belongs to the design; after each change it is copied into
  // lastUsed, the settings' default for new designs of the family.
  void BindLineSet(LineSet* lineSet, LineSet* lastUsed = &GlobalSettings.MultiLineSet);
  void ShowPens();
  // Kinds that draw no minor lines hide that column.
  void SetMinorVisible(bool visible);

  LineSet* BoundLineSet() const { return lineSet_; }

  // "Change": the line set dialog on the bound set.
  void Change();

  ColorShape* Shape1;
  ColorShape* Shape2;
  ColorShape* Shape3;
  QLabel* ThickLabel;
  QLabel* MediumWidthLabel;
  QLabel* ThinLabel;
  QLabel* PenWidthLabel;
  QPushButton* ChangeButton;

 signals:
  // The dialog closed with OK and the set may differ.
  void LineSetChanged();

 private:
  LineSet* lineSet_ = nullptr;
  LineSet* lastUsed_ = nullptr;
  QList<QWidget*> minorColumn_;
};
