/*
 * Limits an axis editor to the first three scale kinds and cuts the finest divisions off the front
 * of each list, shifting the stored index to match.
 */
#include "shared/DotAxisEditor.h"

#include <QComboBox>

#include "shared/CartesianAxisEditor.h"

DotAxisEditor::DotAxisEditor(QWidget* parent) : AxisChoiceEditor(ScaleNames().mid(0, 3), 60, parent) {}

int DotAxisEditor::DivOffset(uint8_t scaleKind) {
  return scaleKind == 0 ? 2 : scaleKind == 1 ? 3 : 0;
}

void DotAxisEditor::BindDotAxis(const QString& axisName, uint8_t scaleKind, int32_t* divCount, int32_t divIndex) {
  // For kind 0 a stored index of 4 becomes list position 2.
  BindChoice(axisName, scaleKind, divCount, divIndex - DivOffset(scaleKind));
}

void DotAxisEditor::ScaleChange() {
  const auto kind = static_cast<uint8_t>(ScaleCombo->currentIndex());
  // With no captions this index is -1.
  const QStringList shown = DivisionCaptions(kind).mid(DivOffset(kind));
  // The last entry: "10 mm" or "1/4 inch".
  ShowDivisions(shown, static_cast<int>(shown.size()) - 1);
}
