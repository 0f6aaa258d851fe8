/*
 * Edits the gaps, slant and pens of ruled line papers, with one class serving both the paired and
 * the single kind. The flag passed to Build decides whether the pair gap row exists; without it
 * EditDistPair stays null, which is tested before each use. Typed entries are stored together on
 * Apply, while the check box acts at once.
 */
#include "papers/lines/FrPairedLine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/Settings.h"
#include "papers/lines/FrTrackBar.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

namespace {
constexpr long double kMinGap = 0.1L, kMaxGap = 5, kMaxPair = 1;
constexpr long long kMinAngle = 45, kMaxAngle = 90;

QString AngleText(Extended degrees) { return QString::number(Nearest(degrees)); }
}  // namespace

TFrPairedLine::TFrPairedLine(TPapPairedLine& design, QWidget* parent) : TFrPairedLine(design, parent, true) {}

TFrPairedLine::TFrPairedLine(TPapPairedLine& design, QWidget* parent, bool paired) : TFrOf(design, parent) {
  Build(paired);
}

TFrSingleLine::TFrSingleLine(TPapSingleLine& design, QWidget* parent) : TFrPairedLine(design, parent, false) {}

void TFrPairedLine::Build(bool paired) {
  GBGeometry = new QGroupBox(" Geometry ", this);
  auto* g = new QGridLayout(GBGeometry);
  g->addWidget(new QLabel("Space between", GBGeometry), 0, 0, 1, 3);
  int row = 1;
  // Adds one row and moves row on, so the rows below close up when the pair gap is left out: the
  // angle lands on row 4 with pairs and on row 3 without.
  const auto lengthRow = [&](const QString& caption) {
    auto* e = new QLineEdit(GBGeometry);
    e->setMaxLength(10);
    g->addWidget(new QLabel(caption, GBGeometry), row, 0);
    g->addWidget(e, row, 1);
    g->addWidget(new QLabel(QString::fromStdString(UnitName), GBGeometry), row, 2);
    ++row;
    return e;
  };
  if (paired) EditDistPair = lengthRow("paired lines");
  EditDistGroup = lengthRow(paired ? "group of lines" : "horiz lines");
  EditDistIncli = lengthRow("inclined lines");
  EditAngle = new QLineEdit(GBGeometry);
  EditAngle->setMaxLength(3);
  g->addWidget(new QLabel("Angle of inclined lines", GBGeometry), row, 0);
  g->addWidget(EditAngle, row, 1);
  g->addWidget(new QLabel("degrees", GBGeometry), row, 2);
  ++row;
  CBWithIncli = new QCheckBox("Show inclined lines", GBGeometry);
  g->addWidget(CBWithIncli, row, 0, 1, 2);
  BtApply = new QPushButton("Apply", GBGeometry);
  BtApply->setFocusPolicy(Qt::NoFocus);
  g->addWidget(BtApply, row, 2);
  g->setColumnStretch(1, 1);
  AddToColumn(GBGeometry);

  FrTraitHoriz = AddPen(design_.LineSet, 0, "Horizontal lines");
  FrTraitIncli = AddPen(design_.LineSet, 1, "Inclined lines");

  // e and field are copied into the restore handler, which runs after this lambda is gone. It
  // reads the design again, so the text returns to the value stored last.
  const auto bindLength = [this](QLineEdit* e, Extended TPapPairedLine::* field) {
    e->setText(LengthText(design_.*field));
    BindEntryKeys(e, BtApply, [this, e, field] {
      e->setText(LengthText(design_.*field));
      e->selectAll();
    });
  };
  if (EditDistPair) bindLength(EditDistPair, &TPapPairedLine::PairGap);
  bindLength(EditDistGroup, &TPapPairedLine::GroupGap);
  bindLength(EditDistIncli, &TPapPairedLine::SlantGap);
  EditAngle->setText(AngleText(design_.SlantAngle));
  BindEntryKeys(EditAngle, BtApply, [this] {
    EditAngle->setText(AngleText(design_.SlantAngle));
    EditAngle->selectAll();
  });
  CBWithIncli->setChecked(design_.ShowSlant);
  FrTraitIncli->setVisible(design_.ShowSlant);
  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
  // Qt sends clicked for the user's clicks but not for setChecked, so setting the box from code
  // stores nothing.
  connect(CBWithIncli, &QCheckBox::clicked, this, [this] { CBWithIncliClick(); });
}

// One refused entry ends the whole step, so a wrong angle also keeps the gaps from being stored.
// With a UnitFactor of 10 a pair gap must lie within 1 and 10 and a group gap within 1 and 50; a
// pair gap of 2 is stored as 0.2.
void TFrPairedLine::BtApplyClick() {
  const long double f = UnitFactor;
  long double pair = 0, group = 0, incli = 0;
  long long angle = 0;
  if (EditDistPair && !CheckDecimalEdit(EditDistPair, -1, kMinGap * f, kMaxPair * f, pair)) return;
  if (!CheckDecimalEdit(EditDistGroup, -1, kMinGap * f, kMaxGap * f, group)) return;
  if (!CheckDecimalEdit(EditDistIncli, -1, kMinGap * f, kMaxGap * f, incli)) return;
  if (!CheckIntegerEdit(EditAngle, kMinAngle, kMaxAngle, angle)) return;
  if (EditDistPair) design_.PairGap = pair / f;
  design_.GroupGap = group / f;
  design_.SlantGap = incli / f;
  design_.SlantAngle = static_cast<Extended>(angle);
  DesignChanged(this);
}

// Only the inclined pen's controls are hidden with the lines. The angle and gap entries stay
// visible, and Apply still checks them.
void TFrPairedLine::CBWithIncliClick() {
  design_.ShowSlant = CBWithIncli->isChecked();
  FrTraitIncli->setVisible(design_.ShowSlant);
  DesignChanged(this);
}

TESSELOR_FRAME(TFrPairedLine, TPapPairedLine)
TESSELOR_FRAME(TFrSingleLine, TPapSingleLine)
