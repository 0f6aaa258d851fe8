/*
 * Two radio buttons edit one bound bool: binding shows its value, a click writes it back and then
 * reports the colour change.
 */
#include "toolkit/FrameRegistry.h"
#include "toolkit/ColorGradu.h"

#include <QHBoxLayout>
#include <QRadioButton>


TFrColorGradu::TFrColorGradu(QWidget* parent) : QGroupBox(" Color of graduations ", parent) {
  RBColorGradu = new QRadioButton("Like major lines", this);
  RBBlackGradu = new QRadioButton("Black", this);
  auto* row = new QHBoxLayout(this);
  row->addWidget(RBColorGradu);
  row->addWidget(RBBlackGradu);
  row->addStretch(1);
  for (QRadioButton* rb : {RBColorGradu, RBBlackGradu})
    connect(rb, &QRadioButton::clicked, this, [this] { RBColorGraduClick(); });
}

void TFrColorGradu::BindBlackGraduations(bool* blackGraduations) {
  black_ = blackGraduations;
  // setChecked does not emit clicked, so showing the bound value neither writes it back nor
  // reports a change.
  if (black_) (*black_ ? RBBlackGradu : RBColorGradu)->setChecked(true);
}

void TFrColorGradu::RBColorGraduClick() {
  if (!black_) return;
  *black_ = RBBlackGradu->isChecked();
  DesignColoursChanged(this);
}
