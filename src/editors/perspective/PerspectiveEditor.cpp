/*
 * Fills the controls from the design first and connects them last, so showing the stored values
 * runs none of the handlers. From then on the handlers copy control values into the design and
 * announce them with DesignChanged. Axis changes count when ReadAxis accepts them, typed angles
 * wait for Apply and are checked as a pair, and the isometric button goes through that same Apply
 * path.
 */
#include "perspective/PerspectiveEditor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "shared/CartesianAxisEditor.h"
#include "shared/EntryEdit.h"
#include "shared/LineSetEditor.h"

PerspectiveEditor::PerspectiveEditor(PerspectivePaper& design, QWidget* parent) : EditorOf(design, parent) {
  PerspectivePaper& d = design_;
  AxisEditor = new CartesianAxisEditor(this);
  // Only the equal spacings: "Metric", "Imperial", "N divided".
  while (AxisEditor->ScaleCombo->count() > 3) AxisEditor->ScaleCombo->removeItem(AxisEditor->ScaleCombo->count() - 1);
  AxisEditor->AllowGraduations = false;

  PerspectiveAnglesGroup = new QGroupBox(" Perspective angles ", this);
  LeftLabel = new QLabel("Left", PerspectiveAnglesGroup);
  LeftAngleEdit = new QLineEdit(PerspectiveAnglesGroup);
  RightLabel = new QLabel("Right", PerspectiveAnglesGroup);
  RightAngleEdit = new QLineEdit(PerspectiveAnglesGroup);
  ApplyButton = new QPushButton("Apply", PerspectiveAnglesGroup);
  IsometricButton = new QPushButton(QString::fromUtf8("Isometric 30\u00B0"), PerspectiveAnglesGroup);
  // Without focus, a mouse click on either button leaves the caret in the angle field being
  // edited.
  for (QPushButton* b : {ApplyButton, IsometricButton}) b->setFocusPolicy(Qt::NoFocus);
  auto* angles = new QGridLayout(PerspectiveAnglesGroup);
  angles->addWidget(LeftLabel, 0, 0);
  angles->addWidget(LeftAngleEdit, 0, 1);
  angles->addWidget(RightLabel, 0, 2);
  angles->addWidget(RightAngleEdit, 0, 3);
  angles->addWidget(ApplyButton, 0, 4);
  angles->addWidget(IsometricButton, 1, 0, 1, 5);

  VerticalLinesGroup = new QGroupBox(" Vertical lines ", this);
  WithVerticalsRadio = new QRadioButton("With", VerticalLinesGroup);
  WithoutVerticalsRadio = new QRadioButton("Without", VerticalLinesGroup);
  auto* verticals = new QHBoxLayout(VerticalLinesGroup);
  verticals->addWidget(WithVerticalsRadio);
  verticals->addWidget(WithoutVerticalsRadio);
  verticals->addStretch(1);

  AddToColumn(AxisEditor);
  AddToColumn(PerspectiveAnglesGroup);
  AddToColumn(VerticalLinesGroup);
  LineSetPanel = AddLineSet(d.LineStyles);

  // This sets the starting state; later choices of scale and division come back through ReadAxis
  // in DivChange.
  AxisEditor->BindAxis("Horizontal axis", d.ScaleKind, false, &d.MediumEvery, &d.MajorEvery, &d.DivCount,
                       d.DivIndex);
  LeftAngleEdit->setText(QString::number(d.LeftAngle));
  RightAngleEdit->setText(QString::number(d.RightAngle));
  (d.WithVerticals ? WithVerticalsRadio : WithoutVerticalsRadio)->setChecked(true);

  connect(AxisEditor, &CartesianAxisEditor::ScaleChanged, this, [this] { AxisEditorScaleComboChange(); });
  connect(AxisEditor, &CartesianAxisEditor::DivChanged, this, [this] { DivChange(); });
  // The angle is captured by reference to the design's field, so the text put back is the value
  // stored at that moment, not the one present when the frame was built.
  const auto restore = [](QLineEdit* edit, const int32_t& angle) {
    return [edit, &angle] {
      edit->setText(QString::number(angle));
      edit->selectAll();
    };
  };
  BindEntryKeys(LeftAngleEdit, ApplyButton, restore(LeftAngleEdit, d.LeftAngle));
  BindEntryKeys(RightAngleEdit, ApplyButton, restore(RightAngleEdit, d.RightAngle));
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(IsometricButton, &QPushButton::clicked, this, [this] { IsometricButtonClick(); });
  for (QRadioButton* rb : {WithVerticalsRadio, WithoutVerticalsRadio})
    connect(rb, &QRadioButton::clicked, this, [this] { VerticalsClicked(); });
}

// ReadAxis fetches the scale kind together with the division, so a change of scale needs no path
// of its own.
void PerspectiveEditor::AxisEditorScaleComboChange() { DivChange(); }

void PerspectiveEditor::DivChange() {
  if (AxisEditor->ReadAxis(design_.ScaleKind, design_.DivIndex, design_.DivCount)) DesignChanged(this);
}

void PerspectiveEditor::ApplyButtonClick() {
  long long left = 0, right = 0;
  // The limits are taken from the paper's own fields at compile time, so the range is not repeated
  // here.
  constexpr auto leftAngle = FieldOf<&PerspectivePaper::LeftAngle>(), rightAngle = FieldOf<&PerspectivePaper::RightAngle>();
  // Both entries are checked before either is stored: a bad right angle leaves the old left angle
  // in the design too.
  if (!CheckIntegerEdit(LeftAngleEdit, leftAngle.Least, leftAngle.Most, left)) return;
  if (!CheckIntegerEdit(RightAngleEdit, rightAngle.Least, rightAngle.Most, right)) return;
  design_.LeftAngle = static_cast<int32_t>(left);
  design_.RightAngle = static_cast<int32_t>(right);
  DesignChanged(this);
}

void PerspectiveEditor::IsometricButtonClick() {
  LeftAngleEdit->setText("30");
  RightAngleEdit->setText("30");
  // The click runs ApplyButtonClick through its connection, so 30 and 30 are checked, stored and
  // announced like typed angles.
  ApplyButton->click();
}

// Both radios lead here. They exclude each other, so reading "With" is enough: choosing "Without"
// makes it false.
void PerspectiveEditor::VerticalsClicked() {
  design_.WithVerticals = WithVerticalsRadio->isChecked();
  DesignChanged(this);
}

TESSELOR_EDITOR(PerspectiveEditor, PerspectivePaper)
