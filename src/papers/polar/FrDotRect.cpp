/*
 * Edits a rectangle of dots, with one axis editor for each direction. The controls are bound to
 * the design first and connected afterwards. Each axis handler reads back its own three fields, so
 * a change across leaves the spacing down as it was.
 */
#include "papers/polar/FrDotRect.h"

#include <QCheckBox>

#include "toolkit/AxeDot.h"
#include "toolkit/Dot.h"

TFrDotRect::TFrDotRect(TPapDotRect& design, QWidget* parent) : TFrOf(design, parent) {
  TPapDotRect& d = design_;
  FrAxeDotX = new TFrAxeDot(this);
  FrAxeDotY = new TFrAxeDot(this);
  CBStaggered = new QCheckBox("Staggered dots", this);
  FrDot1 = new TFrDot(this);
  // The casts give the list one element type, which the braces could not deduce from three
  // different widget classes.
  for (QWidget* w : {static_cast<QWidget*>(FrAxeDotX), static_cast<QWidget*>(FrAxeDotY),
                     static_cast<QWidget*>(CBStaggered), static_cast<QWidget*>(FrDot1)})
    AddToColumn(w);
  FrAxeDotX->BindDotAxis("Abscissa", d.XScaleKind, &d.XDivCount, d.XDivIndex);
  FrAxeDotY->BindDotAxis("Ordinate", d.YScaleKind, &d.YDivCount, d.YDivIndex);
  CBStaggered->setChecked(d.WithSubdiv);
  FrDot1->BindDot(&d.LineSet, 0, "Dots");

  connect(FrAxeDotX, &TFrAxeDot::ScaleChanged, this, [this] { ScaleXChange(); });
  connect(FrAxeDotX, &TFrAxeDot::DivChanged, this, [this] { DivXChange(); });
  connect(FrAxeDotY, &TFrAxeDot::ScaleChanged, this, [this] { ScaleYChange(); });
  connect(FrAxeDotY, &TFrAxeDot::DivChanged, this, [this] { DivYChange(); });
  // The clicked signal is not sent by setChecked, so setting the box above does not count as an
  // edit.
  connect(CBStaggered, &QCheckBox::clicked, this, [this] { CBStaggeredClick(); });
}

// A new scale and a new division are read back alike, since ReadAxis fetches kind, index and count
// together.
void TFrDotRect::ScaleXChange() { DivXChange(); }

void TFrDotRect::DivXChange() {
  if (FrAxeDotX->ReadAxis(design_.XScaleKind, design_.XDivIndex, design_.XDivCount)) DesignChanged(this);
}

void TFrDotRect::ScaleYChange() { DivYChange(); }

void TFrDotRect::DivYChange() {
  if (FrAxeDotY->ReadAxis(design_.YScaleKind, design_.YDivIndex, design_.YDivCount)) DesignChanged(this);
}

void TFrDotRect::CBStaggeredClick() {
  design_.WithSubdiv = CBStaggered->isChecked();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrDotRect, TPapDotRect)
