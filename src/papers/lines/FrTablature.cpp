/*
 * Edits a tablature through two arrow-stepped numbers, one typed line distance and two pen
 * editors. The numbers are stored on each step; the distance goes through BindLineSpacing and so
 * has the same 0.1 to 0.5 cm limits as the music manuscript.
 */
#include "papers/lines/FrTablature.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "model/Settings.h"
#include "papers/lines/FrMusicManu.h"
#include "toolkit/TraitSimple.h"

TFrTablature::TFrTablature(TPapTablature& design, QWidget* parent) : TFrOf(design, parent) {
  TPapTablature& d = design_;
  GBTablature = new QGroupBox(" Tablature ", this);
  SENumber = ArrowSpin(GBTablature, 4, 8, d.LinesPerStaff);
  EditDistStrings = new QLineEdit(GBTablature);
  EditDistStrings->setMaxLength(8);
  LblUnit = new QLabel(QString::fromStdString(UnitName), GBTablature);
  BtApply = new QPushButton("Apply", GBTablature);
  BtApply->setFocusPolicy(Qt::NoFocus);
  SEDistStaves = ArrowSpin(GBTablature, 2, 20, d.ScoreGap);
  SEDistStaves->setSuffix(" x string space");
  auto* grid = new QGridLayout(GBTablature);
  grid->addWidget(new QLabel("Number of lines in a staff", GBTablature), 0, 0);
  grid->addWidget(SENumber, 0, 1, 1, 2);
  grid->addWidget(new QLabel("Distance between lines", GBTablature), 1, 0);
  grid->addWidget(EditDistStrings, 1, 1);
  grid->addWidget(LblUnit, 1, 2);
  grid->addWidget(BtApply, 1, 3);
  grid->addWidget(new QLabel("Distance between staves", GBTablature), 2, 0);
  grid->addWidget(SEDistStaves, 2, 1, 1, 3);

  FrTraitSimple1 = new TFrTraitSimple(this);
  FrTraitSimple2 = new TFrTraitSimple(this);
  AddToColumn(GBTablature);
  AddToColumn(FrTraitSimple1);
  AddToColumn(FrTraitSimple2);
  // The design's pens came from the multi-pen line set: changes go back there.
  FrTraitSimple1->BindPen(&d.LineSet, 1, "Center lines", &Settings.MultiLineSet);
  // Pen 0 belongs to the outer lines and pen 1 to the inner ones, so the editor placed second
  // holds the first pen.
  FrTraitSimple2->BindPen(&d.LineSet, 0, "Top and bottom lines", &Settings.MultiLineSet);
  BindLineSpacing(EditDistStrings, BtApply, d.LineSpacing);

  // Connected last, so the start values set by ArrowSpin do not come back as changes.
  connect(SENumber, &QSpinBox::valueChanged, this, [this](int v) {
    design_.LinesPerStaff = v;
    DesignChanged(this);
  });
  connect(SEDistStaves, &QSpinBox::valueChanged, this, [this](int v) {
    design_.ScoreGap = v;
    DesignChanged(this);
  });
}

TESSELOR_FRAME(TFrTablature, TPapTablature)
