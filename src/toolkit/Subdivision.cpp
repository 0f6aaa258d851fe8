#include "toolkit/Subdivision.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "model/Settings.h"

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
  connect(BtThresh, &QPushButton::clicked, this, &TFrSubdivision::ThresholdsClicked);
}

void TFrSubdivision::SetSubdiv(bool with) {
  (with ? RBWith : RBWithout)->setChecked(true);
  BtThresh->setEnabled(with);
}

void TFrSubdivision::RBSubdivClick() {
  Settings.WithSubdiv = RBWith->isChecked();
  BtThresh->setEnabled(RBWith->isChecked());
}
