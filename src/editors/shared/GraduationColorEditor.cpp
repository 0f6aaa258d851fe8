/*
 * Shows one bound bool as a pair of radio buttons and writes it back, with a colour notice to the
 * frame, when the user clicks either.
 */
#include "shared/DesignEditor.h"
#include "shared/GraduationColorEditor.h"

#include <QHBoxLayout>
#include <QRadioButton>


GraduationColorEditor::GraduationColorEditor(QWidget* parent) : QGroupBox(" Color of graduations ", parent) {
  ColorGraduationRadio = new QRadioButton("Like major lines", this);
  BlackGraduationRadio = new QRadioButton("Black", this);
  auto* row = new QHBoxLayout(this);
  row->addWidget(ColorGraduationRadio);
  row->addWidget(BlackGraduationRadio);
  row->addStretch(1);
  // clicked comes from the user and not from setChecked, so binding neither writes the field nor
  // reports a change. toggled would also fire twice for one choice, once per button.
  for (QRadioButton* rb : {ColorGraduationRadio, BlackGraduationRadio})
    connect(rb, &QRadioButton::clicked, this, [this] { ColorGraduationRadioClick(); });
}

void GraduationColorEditor::BindBlackGraduations(bool* blackGraduations) {
  black_ = blackGraduations;
  if (black_) (*black_ ? BlackGraduationRadio : ColorGraduationRadio)->setChecked(true);
}

void GraduationColorEditor::ColorGraduationRadioClick() {
  if (!black_) return;
  *black_ = BlackGraduationRadio->isChecked();
  DesignColorsChanged(this);
}
