/*
 * Adapts the single-pen editor to a dot, giving its slider a diameter range and captions for the
 * unit system.
 */
#include "toolkit/Dot.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "toolkit/TraitMulti.h"

TFrDot::TFrDot(QWidget* parent) : TFrTraitSimple(parent) {
  LblTitle->setText("Diameter");
  // While the base constructor runs, a virtual call cannot reach this override, so the scale is
  // set here.
  TFrDot::ShowScale();
}

void TFrDot::BindDot(TLineSet* lineSet, int level, const QString& caption, TLineSet* lastUsed) {
  Bind(lineSet, level, caption, lastUsed);
}

void TFrDot::ShowScale() {
  const bool imperial = Settings.UnitSystem == 1;
  // setRange may clamp the slider's value; blocking its signals keeps that from passing as a
  // user's change.
  QSignalBlocker block(TBWidth);
  TBWidth->setRange(20, 100);
  TBWidth->setTickInterval(imperial ? 5 : 10);
  LblUnit->setText(PenWidthUnit());
  LblMin->setText(imperial ? "10" : "20");
  LblMid->setText(imperial ? "25" : "60");
  LblMax->setText(imperial ? "40" : "100");
}
