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
class TColourShape : public QWidget {
 public:
  enum TKind { skDisc, skRectangle };
  TColourShape(TKind kind, uint32_t colour, QWidget* parent = nullptr);
  uint32_t Colour() const { return colour_; }
  void SetColour(uint32_t colour);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TKind kind_;
  uint32_t colour_;
};

class TFrTraitMulti : public QGroupBox {
  Q_OBJECT

 public:
  explicit TFrTraitMulti(QWidget* parent = nullptr);

  // lineSet belongs to the design; after each change it is copied into
  // lastUsed, the settings' default for new designs of the family.
  void BindLineSet(TLineSet* lineSet, TLineSet* lastUsed = &Settings.MultiLineSet);
  void ShowPens();
  // Kinds that draw no minor lines hide that column.
  void SetMinorVisible(bool visible);

  TLineSet* BoundLineSet() const { return lineSet_; }

  // "Change": the line set dialog on the bound set.
  void Change();

  TColourShape* Shape1;
  TColourShape* Shape2;
  TColourShape* Shape3;
  QLabel* LblEpBig;
  QLabel* LblEpMiddle;
  QLabel* LblEpSmall;
  QLabel* LblEpaisseurTrait;
  QPushButton* BtChange;

 signals:
  // The dialog closed with OK and the set may differ.
  void LineSetChanged();

 private:
  TLineSet* lineSet_ = nullptr;
  TLineSet* lastUsed_ = nullptr;
  QList<QWidget*> minorColumn_;
};
