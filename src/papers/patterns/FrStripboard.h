/*
 * Declares a frame whose click handlers copy the state of its controls into the design it edits.
 */
#pragma once
// Editor frame of the stripboard: scale, colours of strips and holes, outlines.
#include "papers/patterns/PapStripBoard.h"
#include "toolkit/FrameRegistry.h"

class QCheckBox;
class QGroupBox;
class QToolButton;
class TFrRadioGroup;

class TFrStripboard : public TFrOf<TPapStripBoard> {
 public:
  TFrStripboard(TPapStripBoard& design, QWidget* parent = nullptr);

  TFrRadioGroup* RGScale;
  QGroupBox* GBColors;
  QToolButton* BtColorStrip;
  QToolButton* BtColorHole;
  QCheckBox* CBContour;

  void RGScaleClick();
  void BtColorStripClick();
  void BtColorHoleClick();
  void CBContourClick();

 private:
  // colour refers to a field of the design, so assigning it edits the design directly.
  void ChooseColour(QToolButton* button, uint32_t& colour);
};
