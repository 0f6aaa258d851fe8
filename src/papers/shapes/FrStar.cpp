/*
 * Builds the editor panel of the star and carries the user's changes into design_. The constructor
 * creates the controls, loads them from the design and connects their signals last; after that
 * each handler stores its value in design_ and calls DesignChanged. Sliders and radio buttons act
 * at once, while a typed number of points goes through the range check in BtApplyClick.
 */
#include "papers/shapes/FrStar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "papers/shapes/FrShapeParts.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

TFrStar::TFrStar(TPapStar& design, QWidget* parent) : TFrOf(design, parent) {
  GroupBox1 = new QGroupBox(" Star ", this);
  EditBranches = new QLineEdit(GroupBox1);
  BtApply = new QPushButton("Apply", GroupBox1);
  RBSingle = new QRadioButton("Single star", GroupBox1);
  RBDouble = new QRadioButton("Double star", GroupBox1);
  TBCenter = TrackBar(GroupBox1, 0, 20);
  TBStar2 = TrackBar(GroupBox1, 5, 25);
  Label5 = new QLabel("Size of double", GroupBox1);
  LabelStar2Min = new QLabel("Min", GroupBox1);
  LabelStar2Max = new QLabel("Max", GroupBox1);
  auto* g = new QGridLayout(GroupBox1);
  g->addWidget(new QLabel("Number of points", GroupBox1), 0, 0);
  g->addWidget(EditBranches, 0, 1);
  g->addWidget(BtApply, 0, 2);
  g->addWidget(RBSingle, 1, 0);
  g->addWidget(RBDouble, 1, 1, 1, 2);
  g->addWidget(new QLabel("Size of heart", GroupBox1), 2, 0, 1, 3);
  g->addWidget(TBCenter, 3, 0, 1, 3);
  g->addWidget(new QLabel("Max", GroupBox1), 4, 0, Qt::AlignLeft);
  g->addWidget(new QLabel("Min", GroupBox1), 4, 2, Qt::AlignRight);
  g->addWidget(Label5, 5, 0, 1, 3);
  g->addWidget(TBStar2, 6, 0, 1, 3);
  g->addWidget(LabelStar2Min, 7, 0, Qt::AlignLeft);
  g->addWidget(LabelStar2Max, 7, 2, Qt::AlignRight);
  AddToColumn(GroupBox1);
  FrTraitSimple1 = PenEditor(this, design_.LineSet, 0, "Lines");
  AddToColumn(FrTraitSimple1);

  BindCountEdit(EditBranches, BtApply, &design_.PointCount);
  // The sliders take their values before valueChanged is connected, so loading the panel does not
  // run the handlers and report a change nobody made.
  TBCenter->setValue(design_.HeartSize);
  TBStar2->setValue(design_.DoubleSize);
  (design_.SingleStar ? RBSingle : RBDouble)->setChecked(true);
  EnableDouble();
  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
  connect(RBSingle, &QRadioButton::clicked, this, [this] { RBSingleDoubleClick(); });
  connect(RBDouble, &QRadioButton::clicked, this, [this] { RBSingleDoubleClick(); });
  connect(TBCenter, &QSlider::valueChanged, this, [this](int v) { TBCenterChange(v); });
  connect(TBStar2, &QSlider::valueChanged, this, [this](int v) { TBStar2Change(v); });
}

// Follows design_.SingleStar, not the radio buttons, so a caller has to store the new choice
// first, as RBSingleDoubleClick does.
void TFrStar::EnableDouble() {
  const bool on = !design_.SingleStar;
  for (QWidget* w : {static_cast<QWidget*>(TBStar2), static_cast<QWidget*>(Label5),
                     static_cast<QWidget*>(LabelStar2Min), static_cast<QWidget*>(LabelStar2Max)})
    w->setEnabled(on);
}

// Accepts 4 to 100 points. If the check fails, the design keeps its former count and no change is
// reported.
void TFrStar::BtApplyClick() {
  long long v = 0;
  if (!CheckIntegerEdit(EditBranches, 4, 100, v)) return;
  design_.PointCount = static_cast<int32_t>(v);
  DesignChanged(this);
}

// Serves both buttons: they exclude each other, so reading RBSingle alone settles the choice.
void TFrStar::RBSingleDoubleClick() {
  design_.SingleStar = RBSingle->isChecked();
  EnableDouble();
  DesignChanged(this);
}

void TFrStar::TBCenterChange(int position) {
  design_.HeartSize = position;
  DesignChanged(this);
}

void TFrStar::TBStar2Change(int position) {
  design_.DoubleSize = position;
  DesignChanged(this);
}

TESSELOR_FRAME(TFrStar, TPapStar)
