/*
 * Builds the editing column for an axonometric design and writes the user's entries back into it.
 * The constructor trims the scale list, fills the controls from the design and only then connects
 * the handlers. Spacing and vertical lines take effect at once, while the two angles wait for
 * Apply. Each change is stored in the design before DesignChanged is called.
 */
#include "papers/polar/FrAxono.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "toolkit/AxeCart.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitMulti.h"

TFrAxono::TFrAxono(TPapAxono& design, QWidget* parent) : TFrOf(design, parent) {
  TPapAxono& d = design_;
  FrAxeCart1 = new TFrAxeCart(this);
  // Only the equal spacings: "Metric", "Imperial", "N divided".
  while (FrAxeCart1->CBScale->count() > 3) FrAxeCart1->CBScale->removeItem(FrAxeCart1->CBScale->count() - 1);
  FrAxeCart1->AllowGraduations = false;

  GBAnglesPerspective = new QGroupBox(" Perspective angles ", this);
  Label46 = new QLabel("Left", GBAnglesPerspective);
  EditLeftAngle = new QLineEdit(GBAnglesPerspective);
  Label47 = new QLabel("Right", GBAnglesPerspective);
  EditRightAngle = new QLineEdit(GBAnglesPerspective);
  BtApply = new QPushButton("Apply", GBAnglesPerspective);
  BtIsometric = new QPushButton(QString::fromUtf8("Isometric 30\u00B0"), GBAnglesPerspective);
  // Clicking either button leaves the keyboard focus in the angle entry being edited.
  for (QPushButton* b : {BtApply, BtIsometric}) b->setFocusPolicy(Qt::NoFocus);
  auto* angles = new QGridLayout(GBAnglesPerspective);
  angles->addWidget(Label46, 0, 0);
  angles->addWidget(EditLeftAngle, 0, 1);
  angles->addWidget(Label47, 0, 2);
  angles->addWidget(EditRightAngle, 0, 3);
  angles->addWidget(BtApply, 0, 4);
  angles->addWidget(BtIsometric, 1, 0, 1, 5);

  GBVLinesAxo = new QGroupBox(" Vertical lines ", this);
  RBWithAxoV = new QRadioButton("With", GBVLinesAxo);
  RBWithoutAxoV = new QRadioButton("Without", GBVLinesAxo);
  auto* verticals = new QHBoxLayout(GBVLinesAxo);
  verticals->addWidget(RBWithAxoV);
  verticals->addWidget(RBWithoutAxoV);
  verticals->addStretch(1);

  AddToColumn(FrAxeCart1);
  AddToColumn(GBAnglesPerspective);
  AddToColumn(GBVLinesAxo);
  FrTraitMulti1 = AddLineSet(d.LineSet);

  // The axis editor gets pointers into the design itself, so the design has to outlive this frame.
  FrAxeCart1->BindAxis("Horizontal axis", d.ScaleKind, false, &d.MediumEvery, &d.MajorEvery, &d.DivCount,
                       d.DivIndex);
  EditLeftAngle->setText(QString::number(d.LeftAngle));
  EditRightAngle->setText(QString::number(d.RightAngle));
  (d.WithVerticals ? RBWithAxoV : RBWithoutAxoV)->setChecked(true);

  connect(FrAxeCart1, &TFrAxeCart::ScaleChanged, this, [this] { FrAxeCart1CBScaleChange(); });
  connect(FrAxeCart1, &TFrAxeCart::DivChanged, this, [this] { DivChange(); });
  // The angle is captured by reference to the design's field, so the text put back is the value
  // stored at that moment, not the one the frame opened with.
  const auto restore = [](QLineEdit* edit, const int32_t& angle) {
    return [edit, &angle] {
      edit->setText(QString::number(angle));
      edit->selectAll();
    };
  };
  BindEntryKeys(EditLeftAngle, BtApply, restore(EditLeftAngle, d.LeftAngle));
  BindEntryKeys(EditRightAngle, BtApply, restore(EditRightAngle, d.RightAngle));
  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
  connect(BtIsometric, &QPushButton::clicked, this, [this] { BtIsometricClick(); });
  // The clicked signal comes from the user's action and not from setChecked, so filling the
  // buttons reports no change.
  for (QRadioButton* rb : {RBWithAxoV, RBWithoutAxoV})
    connect(rb, &QRadioButton::clicked, this, [this] { RBVerticClick(); });
}

void TFrAxono::FrAxeCart1CBScaleChange() { DivChange(); }

// When ReadAxis returns false the design is not reported as changed.
void TFrAxono::DivChange() {
  if (FrAxeCart1->ReadAxis(design_.ScaleKind, design_.DivIndex, design_.DivCount)) DesignChanged(this);
}

// Both entries are checked before either is stored: with a good left angle and a bad right one,
// the design keeps its old pair.
void TFrAxono::BtApplyClick() {
  long long left = 0, right = 0;
  if (!CheckIntegerEdit(EditLeftAngle, TPapAxono::kLeastAngle, TPapAxono::kMostAngle, left)) return;
  if (!CheckIntegerEdit(EditRightAngle, TPapAxono::kLeastAngle, TPapAxono::kMostAngle, right)) return;
  design_.LeftAngle = static_cast<int32_t>(left);
  design_.RightAngle = static_cast<int32_t>(right);
  DesignChanged(this);
}

// Goes through the Apply button so that the preset takes the same check, storage and notification
// as typed angles.
void TFrAxono::BtIsometricClick() {
  EditLeftAngle->setText("30");
  EditRightAngle->setText("30");
  BtApply->click();
}

void TFrAxono::RBVerticClick() {
  design_.WithVerticals = RBWithAxoV->isChecked();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrAxono, TPapAxono)
