/*
 * Switches a design's subdivisions on or off and opens the editor for their three thresholds.
 * BindSubdiv points the group at the design's fields and shows the current choice; clicks then
 * write through those pointers and announce the change to the enclosing frame.
 */
#include "toolkit/FrameRegistry.h"
#include "toolkit/Subdivision.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "model/Settings.h"
#include "toolkit/Subdivisions.h"

TFrSubdivision::TFrSubdivision(QWidget* parent) : QGroupBox(" Subdivisions ", parent) {
  RBWith = new QRadioButton("With", this);
  RBWithout = new QRadioButton("Without", this);
  BtThresh = new QPushButton("Thresholds", this);
  auto* row = new QHBoxLayout(this);
  row->addWidget(RBWith);
  row->addWidget(RBWithout);
  row->addStretch(1);
  row->addWidget(BtThresh);

  for (QRadioButton* rb : {RBWith, RBWithout})
    connect(rb, &QRadioButton::clicked, this, [this] {
      RBSubdivClick();
      emit SubdivClicked(RBWith->isChecked());
    });
  connect(BtThresh, &QPushButton::clicked, this, &TFrSubdivision::BtThreshSubdivClick);
}

void TFrSubdivision::SetSubdiv(bool with) {
  (with ? RBWith : RBWithout)->setChecked(true);
  BtThresh->setEnabled(with);
}

void TFrSubdivision::BindSubdiv(bool* withSubdiv, Extended* threshold10, Extended* threshold5,
                                Extended* threshold2) {
  with_ = withSubdiv;
  t10_ = threshold10;
  t5_ = threshold5;
  t2_ = threshold2;
  if (with_) SetSubdiv(*with_);
}

void TFrSubdivision::RBSubdivClick() {
  // The choice is stored in the settings even when no design is bound.
  Settings.WithSubdiv = RBWith->isChecked();
  BtThresh->setEnabled(RBWith->isChecked());
  if (!with_) return;
  *with_ = RBWith->isChecked();
  DesignChanged(this);
}

void TFrSubdivision::BtThreshSubdivClick() {
  if (!t10_ || !t5_ || !t2_) return;
  // The thresholds dialog gets the top-level window as parent, so the change is announced from
  // this widget, whose parents include the frame.
  if (EditThresholds(window(), *t10_, *t5_, *t2_)) DesignChanged(this);
}
