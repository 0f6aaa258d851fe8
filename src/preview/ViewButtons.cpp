#include "preview/ViewButtons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "model/Current.h"
#include "model/Entry.h"
#include "model/Pap.h"
#include "model/Settings.h"
#include "toolkit/EntryEdit.h"

namespace {
constexpr Extended kMinSide = 5;       // cm
constexpr Extended kUnchanged = 0.005;  // cm: smaller differences are typing noise

QString Shown(Extended cm) { return QString::fromStdString(FormatFixed(cm * UnitFactor, 2, LocaleDecimalSeparator())); }

QToolButton* SpeedButton(const QString& text, const QString& hint) {
  auto* b = new QToolButton;
  b->setText(text);
  b->setToolTip(hint);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setFocusPolicy(Qt::NoFocus);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return b;
}
// far := near + size; past the sheet's end, the side is pushed back against it.
void PlaceSide(Extended& near, Extended& far, Extended size, Extended sheet) {
  far = near + size;
  if (far > sheet) {
    far = sheet;
    near = sheet - size;
  }
}
}  // namespace

Extended EntryToCm(long double value) {
  return std::trunc(value * 100 + 0.0000000001L) / 100 / UnitFactor;
}

TFrViewButtons::TFrViewButtons(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(6);

  const auto edit = [this](int tag) {
    auto* e = new QLineEdit;
    e->setFixedWidth(48);
    e->setProperty("tag", tag);
    BindEntryKeys(e, [this, tag] { EditEnter(tag); }, [this, e] { RestoreEdit(e); });
    return e;
  };
  const auto caption = [](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
  };

  GroupMargins = new QGroupBox(" Margins ");
  auto* gm = new QGridLayout(GroupMargins);
  gm->setContentsMargins(6, 2, 6, 4);
  gm->setSpacing(3);
  EditL = edit(0);
  EditT = edit(1);
  EditR = edit(2);
  EditB = edit(3);
  gm->addWidget(caption("Left", EditL), 0, 0);
  gm->addWidget(EditL, 0, 1);
  gm->addWidget(caption("Right", EditR), 0, 2);
  gm->addWidget(EditR, 0, 3);
  gm->addWidget(caption("Top", EditT), 1, 0);
  gm->addWidget(EditT, 1, 1);
  gm->addWidget(caption("Bottom", EditB), 1, 2);
  gm->addWidget(EditB, 1, 3);
  BtApplyMargins = new QPushButton("Apply");
  gm->addWidget(BtApplyMargins, 2, 2, 1, 2);
  row->addWidget(GroupMargins);

  GroupSize = new QGroupBox(" Size ");
  auto* gs = new QGridLayout(GroupSize);
  gs->setContentsMargins(6, 2, 6, 4);
  gs->setSpacing(3);
  EditW = edit(4);
  EditH = edit(5);
  gs->addWidget(caption("Width", EditW), 0, 0);
  gs->addWidget(EditW, 0, 1);
  gs->addWidget(caption("Height", EditH), 1, 0);
  gs->addWidget(EditH, 1, 1);
  BtApplySize = new QPushButton("Apply");
  gs->addWidget(BtApplySize, 2, 0, 1, 2, Qt::AlignRight);
  row->addWidget(GroupSize);

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(2);
  BtText = SpeedButton("Insert text", "Create a title");
  BtMargins = SpeedButton("Auto margins", "Preset margins");
  BtZoom = SpeedButton("Zoom", "Enlarge with true colors");
  buttons->addWidget(BtText);
  buttons->addWidget(BtMargins);
  buttons->addWidget(BtZoom);
  row->addLayout(buttons);

  // Tab order: the margins left, top, right, bottom, then the size.
  setTabOrder(EditL, EditT);
  setTabOrder(EditT, EditR);
  setTabOrder(EditR, EditB);
  setTabOrder(EditB, BtApplyMargins);
  setTabOrder(BtApplyMargins, EditW);
  setTabOrder(EditW, EditH);
  setTabOrder(EditH, BtApplySize);

  connect(BtApplyMargins, &QPushButton::clicked, this, [this] { ApplyClicked(true); });
  connect(BtApplySize, &QPushButton::clicked, this, [this] { ApplyClicked(false); });
  connect(BtText, &QToolButton::clicked, this, [this] {
    if (OnInsertText) OnInsertText();
  });
  connect(BtMargins, &QToolButton::clicked, this, [this] {
    if (OnAutoMargins) OnAutoMargins();
  });
  connect(BtZoom, &QToolButton::clicked, this, [this] {
    if (OnZoom) OnZoom();
  });
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QLineEdit* TFrViewButtons::Edit(int tag) const {
  QLineEdit* const edits[] = {EditL, EditT, EditR, EditB, EditW, EditH};
  return tag >= 0 && tag < 6 ? edits[tag] : nullptr;
}

void TFrViewButtons::ShowEdges(Extended left, Extended top, Extended right, Extended bottom) {
  // A drag shows the area at every pointer move: edits that keep their text are not repainted.
  const auto show = [](QLineEdit* e, Extended cm) {
    const QString text = Shown(cm);
    if (e->text() != text) e->setText(text);
  };
  show(EditL, left);
  show(EditT, top);
  show(EditR, PrintableWidth - right);
  show(EditB, PrintableHeight - bottom);
  show(EditW, right - left);
  show(EditH, bottom - top);
}

void TFrViewButtons::ShowArea(TPap& a) {
  ShowEdges(a.AreaLeft, a.AreaTop, a.AreaRight, a.AreaBottom);
  a.AreaWidth = a.AreaRight - a.AreaLeft;
  a.AreaHeight = a.AreaBottom - a.AreaTop;
}

void TFrViewButtons::ShowArea(TAreaBox& a) {
  ShowEdges(a.AreaLeft, a.AreaTop, a.AreaRight, a.AreaBottom);
  a.AreaWidth = a.AreaRight - a.AreaLeft;
  a.AreaHeight = a.AreaBottom - a.AreaTop;
}

void TFrViewButtons::SetButtonsLocked(bool locked) {
  for (QWidget* w : std::initializer_list<QWidget*>{EditL, EditT, EditR, EditB, EditW, EditH, BtText, BtMargins,
                                                     BtApplyMargins, BtApplySize})
    w->setEnabled(!locked);
  BtZoom->setEnabled(true);
}

void TFrViewButtons::SetUnitCaptions() {
  const QString unit = QString::fromStdString(UnitName);
  GroupMargins->setTitle(" Margins (" + unit + ")");
  GroupSize->setTitle(" Size (" + unit + ")");
}

void TFrViewButtons::RestoreEdit(QLineEdit* e) {
  const TPap* d = CurrentDesign;
  if (!d || !e) return;
  switch (e->property("tag").toInt()) {
    case 0: e->setText(Shown(d->AreaLeft)); break;
    case 1: e->setText(Shown(d->AreaTop)); break;
    case 2: e->setText(Shown(PrintableWidth - d->AreaRight)); break;
    case 3: e->setText(Shown(PrintableHeight - d->AreaBottom)); break;
    case 4: e->setText(Shown(d->AreaRight - d->AreaLeft)); break;
    case 5: e->setText(Shown(d->AreaBottom - d->AreaTop)); break;
  }
}

bool TFrViewButtons::ReadEntry(QLineEdit* e, Extended minCm, Extended maxCm, Extended& cm) {
  long double v = 0;
  if (!CheckDecimalEdit(e, 2, minCm * UnitFactor, maxCm * UnitFactor, v)) {
    entryFailed_ = true;
    return false;
  }
  cm = EntryToCm(v);
  return true;
}

bool TFrViewButtons::ApplyMargins() {
  entryFailed_ = false;
  TPap* d = CurrentDesign;
  if (!d) return false;
  Extended l, t, r, b;
  if (!ReadEntry(EditL, 0, PrintableWidth - kMinSide, l) || !ReadEntry(EditT, 0, PrintableHeight - kMinSide, t) ||
      !ReadEntry(EditR, 0, PrintableWidth - kMinSide, r) || !ReadEntry(EditB, 0, PrintableHeight - kMinSide, b))
    return false;
  const bool lc = std::fabs(l - d->AreaLeft) > kUnchanged;
  const bool tc = std::fabs(t - d->AreaTop) > kUnchanged;
  const bool rc = std::fabs(r - (PrintableWidth - d->AreaRight)) > kUnchanged;
  const bool bc = std::fabs(b - (PrintableHeight - d->AreaBottom)) > kUnchanged;
  if (rc) {
    d->AreaRight = PrintableWidth - r;
    if (d->AreaRight - d->AreaLeft < kMinSide) d->AreaLeft = d->AreaRight - kMinSide;
  }
  if (lc) {
    d->AreaLeft = l;
    if (d->AreaRight - d->AreaLeft < kMinSide) d->AreaRight = d->AreaLeft + kMinSide;
  }
  if (bc) {
    d->AreaBottom = PrintableHeight - b;
    if (d->AreaBottom - d->AreaTop < kMinSide) d->AreaTop = d->AreaBottom - kMinSide;
  }
  if (tc) {
    d->AreaTop = t;
    if (d->AreaBottom - d->AreaTop < kMinSide) d->AreaBottom = d->AreaTop + kMinSide;
  }
  const bool changed = lc || tc || rc || bc;
  if (changed) {
    if (d->Ratio > 0.01L) FitAspect(d->AreaRight - d->AreaLeft, d->AreaBottom - d->AreaTop);
    ShowArea(*d);
  }
  return changed;
}

bool TFrViewButtons::ApplySize() {
  entryFailed_ = false;
  TPap* d = CurrentDesign;
  if (!d) return false;
  Extended w, h;
  if (!ReadEntry(EditW, kMinSide, PrintableWidth, w) || !ReadEntry(EditH, kMinSide, PrintableHeight, h)) return false;
  bool changed = false;
  placedWidth_ = placedHeight_ = 0;
  if (d->Ratio < 0.01L) {
    d->AreaWidth = d->AreaRight - d->AreaLeft;
    d->AreaHeight = d->AreaBottom - d->AreaTop;
    if (std::fabs(w - d->AreaWidth) > kUnchanged) {
      changed = true;
      PlaceWidth(*d, w);
    }
    if (std::fabs(h - d->AreaHeight) > kUnchanged) {
      changed = true;
      PlaceHeight(*d, h);
    }
  } else {
    changed = FitAspect(w, h);
  }
  if (changed) {
    ShowArea(*d);
    // The size as entered: right - left can come out an ulp short of it, a whole step less in a drawing.
    if (placedWidth_ > 0) d->AreaWidth = placedWidth_;
    if (placedHeight_ > 0) d->AreaHeight = placedHeight_;
  }
  return changed;
}

void TFrViewButtons::PlaceWidth(TPap& d, Extended w) {
  placedWidth_ = w;
  PlaceSide(d.AreaLeft, d.AreaRight, w, PrintableWidth);
}

void TFrViewButtons::PlaceHeight(TPap& d, Extended h) {
  placedHeight_ = h;
  PlaceSide(d.AreaTop, d.AreaBottom, h, PrintableHeight);
}

bool TFrViewButtons::FitAspect(Extended width, Extended height) {
  TPap* d = CurrentDesign;
  if (!d || d->Ratio <= 0) return false;
  const Extended r = d->Ratio;
  const bool wc = std::fabs(d->AreaWidth - width) > kUnchanged;
  const bool hc = std::fabs(d->AreaHeight - height) > kUnchanged;
  if (wc) {
    if (PrintableHeight < PrintableWidth * r && PrintableHeight <= width * r) width = PrintableHeight / r;
    PlaceWidth(*d, width);
    PlaceHeight(*d, width * r);
  } else if (hc) {
    if (PrintableWidth < PrintableHeight / r && PrintableWidth <= height / r) height = PrintableWidth * r;
    PlaceHeight(*d, height);
    PlaceWidth(*d, height / r);
  }
  return wc || hc;
}

void TFrViewButtons::EditEnter(int tag) {
  const bool ok = tag < 4 ? ApplyMargins() : ApplySize();
  if (ok && OnAreaChanged) OnAreaChanged();
}

void TFrViewButtons::ApplyClicked(bool margins) {
  const bool ok = margins ? ApplyMargins() : ApplySize();
  if (ok && OnAreaChanged) OnAreaChanged();
  // A refused entry keeps the focus on its edit.
  if (!entryFailed_) EditL->setFocus(Qt::OtherFocusReason);
}
