/*
 * Edits the star's point count, its single or double form, the two sizes and the pen. The point
 * count waits for Apply; radios and sliders write to the design at once and call DesignChanged.
 * The controls for the second star are usable only while the design holds a double star, a state
 * EnableDouble derives from SingleStar.
 */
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
  StarGroup = new QGroupBox(" Star ", this);
  BranchesEdit = new QLineEdit(StarGroup);
  ApplyButton = new QPushButton("Apply", StarGroup);
  SingleRadio = new QRadioButton("Single star", StarGroup);
  DoubleRadio = new QRadioButton("Double star", StarGroup);
  constexpr auto heart = FieldOf<&StarPaper::HeartSize>(), second = FieldOf<&StarPaper::DoubleSize>();
  // The slider ranges are set before the stored values are loaded, since a slider clamps its value
  // to the range it has at that time.
  CenterSlider = TrackBar(StarGroup, heart.Least, heart.Most);
  Star2Slider = TrackBar(StarGroup, second.Least, second.Most);
  DoubleSizeLabel = new QLabel("Size of double", StarGroup);
  Star2MinLabel = new QLabel("Min", StarGroup);
  Star2MaxLabel = new QLabel("Max", StarGroup);
  auto* g = new QGridLayout(StarGroup);
  g->addWidget(new QLabel("Number of points", StarGroup), 0, 0);
  g->addWidget(BranchesEdit, 0, 1);
  g->addWidget(ApplyButton, 0, 2);
  g->addWidget(SingleRadio, 1, 0);
  g->addWidget(DoubleRadio, 1, 1, 1, 2);
  g->addWidget(new QLabel("Size of heart", StarGroup), 2, 0, 1, 3);
  g->addWidget(CenterSlider, 3, 0, 1, 3);
  // Max stands at the left, where the slider has its lowest value: a smaller HeartSize is
  // captioned as the bigger heart. The second slider below runs the usual way, Min at the left.
  g->addWidget(new QLabel("Max", StarGroup), 4, 0, Qt::AlignLeft);
  g->addWidget(new QLabel("Min", StarGroup), 4, 2, Qt::AlignRight);
  g->addWidget(DoubleSizeLabel, 5, 0, 1, 3);
  g->addWidget(Star2Slider, 6, 0, 1, 3);
  g->addWidget(Star2MinLabel, 7, 0, Qt::AlignLeft);
  g->addWidget(Star2MaxLabel, 7, 2, Qt::AlignRight);
  AddToColumn(StarGroup);
  Pen1 = MakePenEditor(this, design_.LineStyles, 0, "Lines");
  AddToColumn(Pen1);

  BindCountEdit(BranchesEdit, ApplyButton, &design_.PointCount);
  // Values are loaded before the sliders are connected, because setValue emits valueChanged and
  // would otherwise write to the design and announce a change.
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

// Reads the design, not the radios, so SingleStar must be up to date before the call. The controls
// are greyed, not hidden, and DoubleSize keeps its value while the star is single.
void StarEditor::EnableDouble() {
  const bool on = !design_.SingleStar;
  for (QWidget* w : {static_cast<QWidget*>(Star2Slider), static_cast<QWidget*>(DoubleSizeLabel),
                     static_cast<QWidget*>(Star2MinLabel), static_cast<QWidget*>(Star2MaxLabel)})
    w->setEnabled(on);
}

void StarEditor::ApplyButtonClick() {
  long long v = 0;
  constexpr auto points = FieldOf<&StarPaper::PointCount>();
  if (!CheckIntegerEdit(BranchesEdit, points.Least, points.Most, v)) return;
  design_.PointCount = static_cast<int32_t>(v);
  DesignChanged(this);
}

// Serves both radios. They exclude each other within StarGroup, so the state of SingleRadio alone
// tells which was chosen.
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
