/*
 * Turns the pen editor into a diameter editor by changing its title, slider range and scale
 * labels; binding is left to the base class.
 */
#include "shared/DotEditor.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "shared/LineSetEditor.h"

DotEditor::DotEditor(QWidget* parent) : PenEditor(parent) {
  TitleLabel->setText("Diameter");
  DotEditor::ShowScale();
}

void DotEditor::BindDot(LineSet* lineSet, int level, const QString& caption, LineSet* lastUsed) {
  Bind(lineSet, level, caption, lastUsed);
}

void DotEditor::ShowScale() {
  const bool imperial = GlobalSettings.UnitSystem == 1;
  // A new range can move the slider's value, and the blocker keeps that from passing as a user's
  // change.
  QSignalBlocker block(WidthSlider);
  WidthSlider->setRange(20, 100);
  WidthSlider->setTickInterval(imperial ? 5 : 10);
  UnitLabel->setText(PenWidthUnit());
  MinLabel->setText(imperial ? "10" : "20");
  MidLabel->setText(imperial ? "25" : "60");
  MaxLabel->setText(imperial ? "40" : "100");
}
