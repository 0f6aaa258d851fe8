/*
 * Edits a Mercator design: the longitude axis lives in the Y fields and the latitude in XStep. The
 * axis editor is cut down before it is bound, and its signals lead to AxeYChange, which reads it
 * back. The latitude is typed, checked and stored by its own Apply button.
 */
#include "papers/rectangular/FrMercator.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Entry.h"
#include "papers/rectangular/PapMercator.h"
#include "toolkit/AxeCart.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitMulti.h"

namespace {
constexpr long double kMinLatitude = 0, kMaxLatitude = 80;
}  // namespace

TFrMercator::TFrMercator(TPapMercator& design, QWidget* parent) : TFrOf(design, parent) {
  // The loop below removes items from the end, so the first two scales keep their indices. It runs
  // before BindAxis, which then works with the shortened list.
  FrAxeCartY = new TFrAxeCart(this);
  // The longitudes follow the ordinate's metric or imperial divisions.
  while (FrAxeCartY->CBScale->count() > 2) FrAxeCartY->CBScale->removeItem(FrAxeCartY->CBScale->count() - 1);
  FrAxeCartY->AllowGraduations = false;

  GBLatitude = new QGroupBox(" Latitude ", this);
  EditLatitude = new QLineEdit(GBLatitude);
  BtApplyLatitude = new QPushButton("Apply", GBLatitude);
  BtApplyLatitude->setFocusPolicy(Qt::NoFocus);
  auto* row = new QHBoxLayout(GBLatitude);
  row->addWidget(EditLatitude);
  row->addWidget(new QLabel("(0 to 80°)", GBLatitude));
  row->addStretch(1);
  row->addWidget(BtApplyLatitude);
  TPapMercator& d = design_;
  AddToColumn(FrAxeCartY);
  AddToColumn(GBLatitude);
  FrTraitMulti1 = AddLineSet(d.LineSet);
  FrAxeCartY->BindAxis("Longitude", d.YScaleKind, d.YGraduations, &d.YMediumEvery, &d.YMajorEvery, &d.YDivCount,
                       d.YDivIndex);
  ShowLatitude();

  connect(FrAxeCartY, &TFrAxeCart::ScaleChanged, this, [this] { YScaleChange(); });
  connect(FrAxeCartY, &TFrAxeCart::DivChanged, this, [this] { AxeYChange(); });
  BindEntryKeys(EditLatitude, BtApplyLatitude, [this] {
    ShowLatitude();
    EditLatitude->selectAll();
  });
  connect(BtApplyLatitude, &QPushButton::clicked, this, [this] { BtApplyLatitudeClick(); });
}

// Shows one decimal; the design may hold a finer value, as BtApplyLatitudeClick stores the number
// without rounding it.
void TFrMercator::ShowLatitude() {
  EditLatitude->setText(QString::fromStdString(FormatFixed(design_.XStep, 1, LocaleDecimalSeparator())));
}

// No group depends on the scale kind here, so a new scale needs only the axis read.
void TFrMercator::YScaleChange() { AxeYChange(); }

void TFrMercator::AxeYChange() {
  if (FrAxeCartY->ReadAxis(design_.YScaleKind, design_.YDivIndex, design_.YDivCount))
    DesignChanged(this);
}

// Accepts degrees from 0 to 80. On a failed check the method returns early, leaving the stored
// latitude as it was and reporting no change.
void TFrMercator::BtApplyLatitudeClick() {
  long double v = 0;
  if (!CheckDecimalEdit(EditLatitude, -1, kMinLatitude, kMaxLatitude, v)) return;
  design_.XStep = v;
  DesignChanged(this);
}

TESSELOR_FRAME(TFrMercator, TPapMercator)
