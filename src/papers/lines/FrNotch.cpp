/*
 * Edits a notch design through one typed width and three sliders. The sliders write their raw
 * position into the design on each move; the width is written only by Apply, after a range check.
 * Values are shown first and the slider handlers attached last, so opening the frame alters
 * nothing.
 */
#include "papers/lines/FrNotch.h"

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
constexpr long double kMinWidth = 0.4L, kMaxWidth = 5;
}

TFrNotch::TFrNotch(TPapNotch& design, QWidget* parent) : TFrOf(design, parent) {
  GBNotches = new QGroupBox(" Notches ", this);
  EditWNotch = new QLineEdit(GBNotches);
  EditWNotch->setMaxLength(10);
  LblUnit = new QLabel(QString::fromStdString(UnitName), GBNotches);
  BtApply = new QPushButton("Apply", GBNotches);
  BtApply->setFocusPolicy(Qt::NoFocus);
  const QString widthMarks[3] = {"0.1", "0.5", "1.0"};
  // Going by the marks, a position counts tenths of the notch width: 1 is 0.1, 5 is 0.5 and 10 is
  // 1.0.
  TBHeight = new TFrTrackBar(1, 10, widthMarks, "x notch width", GBNotches);
  auto* g = new QGridLayout(GBNotches);
  g->addWidget(new QLabel("Width", GBNotches), 0, 0);
  g->addWidget(EditWNotch, 0, 1);
  g->addWidget(LblUnit, 0, 2);
  g->addWidget(BtApply, 0, 3);
  g->addWidget(new QLabel("Height", GBNotches), 1, 0);
  g->addWidget(TBHeight, 1, 1, 1, 3);
  g->setColumnStretch(1, 1);

  GBSpaces = new QGroupBox(" Spaces between notches ", this);
  const QString horizMarks[3] = {"0", "0.5", "1.0"}, verticMarks[3] = {"1", "3", "5"};
  TBHoriz = new TFrTrackBar(0, 10, horizMarks, "x notch width", GBSpaces);
  // Here a position counts halves of the notch height, so 2 is 1, 6 is 3 and 10 is 5.
  TBVertic = new TFrTrackBar(2, 10, verticMarks, "x notch height", GBSpaces);
  auto* s = new QGridLayout(GBSpaces);
  s->addWidget(new QLabel("Horizontal", GBSpaces), 0, 0);
  s->addWidget(TBHoriz, 0, 1);
  s->addWidget(new QLabel("Vertical", GBSpaces), 1, 0);
  s->addWidget(TBVertic, 1, 1);
  s->setColumnStretch(1, 1);

  AddToColumn(GBNotches);
  AddToColumn(GBSpaces);
  FrTraitLines = AddPen(design_.LineSet, 0, "Lines");

  EditWNotch->setText(LengthText(design_.NotchWidth));
  TBHeight->SetPosition(design_.NotchHeight);
  TBHoriz->SetPosition(design_.NotchGapX);
  TBVertic->SetPosition(design_.NotchGapY);
  BindEntryKeys(EditWNotch, BtApply, [this] {
    EditWNotch->setText(LengthText(design_.NotchWidth));
    EditWNotch->selectAll();
  });
  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
  // Makes a handler for one field through a member pointer. Both captures are by value, because
  // the handler outlives this constructor.
  const auto store = [this](int32_t TPapNotch::* field) {
    return [this, field](int v) {
      design_.*field = v;
      DesignChanged(this);
    };
  };
  TBHeight->OnChange = store(&TPapNotch::NotchHeight);
  TBHoriz->OnChange = store(&TPapNotch::NotchGapX);
  TBVertic->OnChange = store(&TPapNotch::NotchGapY);
}

void TFrNotch::BtApplyClick() {
  long double v = 0;
  // The limits are scaled to the display unit to match the entry: with a UnitFactor of 10 they are
  // 4 and 50, and 12 is stored as 1.2.
  if (!CheckDecimalEdit(EditWNotch, -1, kMinWidth * UnitFactor, kMaxWidth * UnitFactor, v)) return;
  design_.NotchWidth = v / UnitFactor;
  DesignChanged(this);
}

TESSELOR_FRAME(TFrNotch, TPapNotch)
