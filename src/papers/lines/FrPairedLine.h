#pragma once
// Editor frames of the handwriting line papers: the gaps, the angle of the
// inclined lines and the pens of both sets of lines.
#include "papers/lines/PapPairedLine.h"
#include "toolkit/FrameRegistry.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrTraitSimple;

class TFrPairedLine : public TFrOf<TPapPairedLine> {
 public:
  TFrPairedLine(TPapPairedLine& design, QWidget* parent = nullptr);

  QGroupBox* GBGeometry;
  QLineEdit* EditDistPair = nullptr;  // paired lines only
  QLineEdit* EditDistGroup;
  QLineEdit* EditDistIncli;
  QLineEdit* EditAngle;
  QCheckBox* CBWithIncli;
  QPushButton* BtApply;
  TFrTraitSimple* FrTraitHoriz;
  TFrTraitSimple* FrTraitIncli;

  // All entries read before any is stored.
  void BtApplyClick();
  void CBWithIncliClick();

 protected:
  TFrPairedLine(TPapPairedLine& design, QWidget* parent, bool paired);

 private:
  void Build(bool paired);
};

class TFrSingleLine : public TFrPairedLine {
 public:
  TFrSingleLine(TPapSingleLine& design, QWidget* parent = nullptr);
};
