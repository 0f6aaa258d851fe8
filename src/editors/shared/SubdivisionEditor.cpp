/*
 * Lets the user switch subdivisions on or off and open the thresholds dialog. The group works on
 * pointers handed over by BindSubdiv; clicks write through them and then call DesignChanged.
 * Without a binding, a click still updates the settings and emits the signal.
 */
#include "shared/DesignEditor.h"
#include "shared/SubdivisionEditor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "model/Settings.h"
#include "shared/SubdivisionsDialog.h"

SubdivisionEditor::SubdivisionEditor(QWidget* parent) : QGroupBox(" Subdivisions ", parent) {
  WithRadio = new QRadioButton("With", this);
  WithoutRadio = new QRadioButton("Without", this);
  ThresholdsButton = new QPushButton("Thresholds", this);
  auto* row = new QHBoxLayout(this);
  row->addWidget(WithRadio);
  row->addWidget(WithoutRadio);
  row->addStretch(1);
  row->addWidget(ThresholdsButton);

  // Connected to clicked, which setChecked does not emit, so SetSubdiv can show a choice without
  // storing it as the new default.
  for (QRadioButton* rb : {WithRadio, WithoutRadio})
    connect(rb, &QRadioButton::clicked, this, [this] {
      SubdivisionChoiceClicked();
      emit SubdivClicked(WithRadio->isChecked());
    });
  connect(ThresholdsButton, &QPushButton::clicked, this, &SubdivisionEditor::ThresholdsButtonSubdivClick);
}

void SubdivisionEditor::SetSubdiv(bool with) {
  (with ? WithRadio : WithoutRadio)->setChecked(true);
  ThresholdsButton->setEnabled(with);
}

void SubdivisionEditor::BindSubdiv(bool* withSubdiv, Extended* threshold10, Extended* threshold5,
                                Extended* threshold2) {
  with_ = withSubdiv;
  t10_ = threshold10;
  t5_ = threshold5;
  t2_ = threshold2;
  // With a null withSubdiv the radio buttons stay as they were.
  if (with_) SetSubdiv(*with_);
}

void SubdivisionEditor::SubdivisionChoiceClicked() {
  GlobalSettings.WithSubdiv = WithRadio->isChecked();
  ThresholdsButton->setEnabled(WithRadio->isChecked());
  if (!with_) return;
  *with_ = WithRadio->isChecked();
  DesignChanged(this);
}

void SubdivisionEditor::ThresholdsButtonSubdivClick() {
  // The dialog takes references, so all three pointers are needed before they can be dereferenced.
  if (!t10_ || !t5_ || !t2_) return;
  if (EditThresholds(window(), *t10_, *t5_, *t2_)) DesignChanged(this);
}
