/*
 * Runs the dot papers' axis editor on a shortened division list: binding subtracts the kind's
 * offset from the stored index, and rebuilding the list drops the same number of captions.
 */
#include "toolkit/AxeDot.h"

#include <QComboBox>

#include "toolkit/AxeCart.h"

TFrAxeDot::TFrAxeDot(QWidget* parent) : TFrAxisChoice(ScaleNames().mid(0, 3), 60, parent) {}

int TFrAxeDot::DivOffset(uint8_t scaleKind) {
  return scaleKind == 0 ? 2 : scaleKind == 1 ? 3 : 0;
}

void TFrAxeDot::BindDotAxis(const QString& axisName, uint8_t scaleKind, int32_t* divCount, int32_t divIndex) {
  // Stored index 4 of kind 0 becomes list position 4 - 2 = 2.
  BindChoice(axisName, scaleKind, divCount, divIndex - DivOffset(scaleKind));
}

void TFrAxeDot::ScaleChange() {
  const auto kind = static_cast<uint8_t>(CBScale->currentIndex());
  const QStringList shown = DivisionCaptions(kind).mid(DivOffset(kind));
  // The last entry: "10 mm" or "1/4 inch".
  ShowDivisions(shown, static_cast<int>(shown.size()) - 1);
}
