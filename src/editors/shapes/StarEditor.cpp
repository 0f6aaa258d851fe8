#include "shapes/StarEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "shapes/ShapeParts.h"
#include "shared/EntryEdit.h"
#include "shared/PenEditor.h"

StarEditor::StarEditor(StarPaper& design, QWidget* parent) : EditorOf(design, parent) {
  CirclesGroup = new QGroupBox(" Star ", this);
  BranchesEdit = new QLineEdit(CirclesGroup);
  ApplyButton = new QPushButton("Apply", CirclesGroup);
  SingleRadio = new QRadioButton("Single star", CirclesGroup);
  DoubleRadio = new QRadioButton("Double star", CirclesGroup);
  CenterSlider = TrackBar(CirclesGroup, 0, 20);
  Star2Slider = TrackBar(CirclesGroup, 5, 25);
  HorizontalResolutionLabel = new QLabel("Size of double", CirclesGroup);
  Star2MinLabel = new QLabel("Min", CirclesGroup);
  Star2MaxLabel = new QLabel("Max", CirclesGroup);
  auto* g = new QGridLayout(CirclesGroup);
  g->addWidget(new QLabel("Number of points", CirclesGroup), 0, 0);
  g->addWidget(BranchesEdit, 0, 1);
  g->addWidget(ApplyButton, 0, 2);
  g->addWidget(SingleRadio, 1, 0);
  g->addWidget(DoubleRadio, 1, 1, 1, 2);
  g->addWidget(new QLabel("Size of heart", CirclesGroup), 2, 0, 1, 3);
  g->addWidget(CenterSlider, 3, 0, 1, 3);
  g->addWidget(new QLabel("Max", CirclesGroup), 4, 0, Qt::AlignLeft);
  g->addWidget(new QLabel("Min", CirclesGroup), 4, 2, Qt::AlignRight);
  g->addWidget(HorizontalResolutionLabel, 5, 0, 1, 3);
  g->addWidget(Star2Slider, 6, 0, 1, 3);
  g->addWidget(Star2MinLabel, 7, 0, Qt::AlignLeft);
  g->addWidget(Star2MaxLabel, 7, 2, Qt::AlignRight);
  AddToColumn(CirclesGroup);
  Pen1 = MakePenEditor(this, design_.LineStyles, 0, "Lines");
  AddToColumn(Pen1);

  BindCountEdit(BranchesEdit, ApplyButton, &design_.PointCount);
  CenterSlider->setValue(design_.HeartSize);
  Star2Slider->setValue(design_.DoubleSize);
  (design_.SingleStar ? SingleRadio : DoubleRadio)->setChecked(true);
  EnableDouble();
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(SingleRadio, &QRadioButton::clicked, this, [this] { SingleRadioDoubleClick(); });
  connect(DoubleRadio, &QRadioButton::clicked, this, [this] { SingleRadioDoubleClick(); });
  connect(CenterSlider, &QSlider::valueChanged, this, [this](int v) { CenterSliderChange(v); });
  connect(Star2Slider, &QSlider::valueChanged, this, [this](int v) { Star2SliderChange(v); });
}

void StarEditor::EnableDouble() {
  const bool on = !design_.SingleStar;
  for (QWidget* w : {static_cast<QWidget*>(Star2Slider), static_cast<QWidget*>(HorizontalResolutionLabel),
                     static_cast<QWidget*>(Star2MinLabel), static_cast<QWidget*>(Star2MaxLabel)})
    w->setEnabled(on);
}

void StarEditor::ApplyButtonClick() {
  long long v = 0;
  if (!CheckIntegerEdit(BranchesEdit, 4, 100, v)) return;
  design_.PointCount = static_cast<int32_t>(v);
  DesignChanged(this);
}

void StarEditor::SingleRadioDoubleClick() {
  design_.SingleStar = SingleRadio->isChecked();
  EnableDouble();
  DesignChanged(this);
}

void StarEditor::CenterSliderChange(int position) {
  design_.HeartSize = position;
  DesignChanged(this);
}

void StarEditor::Star2SliderChange(int position) {
  design_.DoubleSize = position;
  DesignChanged(this);
}

TESSELOR_EDITOR(StarEditor, StarPaper)
