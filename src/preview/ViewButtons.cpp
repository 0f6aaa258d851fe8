/*
 * Holds the margin and size edits beside the preview and writes what is typed into the current
 * design's area. Enter in an edit or a click on Apply leads to ApplyMargins or ApplySize, which
 * read the edits, move the area's edges and show the result; OnAreaChanged is called when
 * something changed. Lengths are kept in centimetres and converted to the chosen unit for display.
 * AreaWidth and AreaHeight keep the last sides shown, and FitAspect compares against them to see
 * which side was changed, so ShowArea must run after it.
 */
#include "ViewButtons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "model/CurrentDesign.h"
#include "model/Entry.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "shared/EntryEdit.h"

namespace {
constexpr Extended kMinSide = 5;       // cm
constexpr Extended kUnchanged = 0.005;  // cm: smaller differences are typing noise

// UnitFactor is the number of shown units in a centimetre: with a factor of 10, 2.5 cm reads
// 25.00.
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
  // On a sheet of 20, a side of 10 starting at 15 would end at 25, so it becomes 10 to 20. The
  // size must not exceed the sheet, or the near edge turns negative.
  if (far > sheet) {
    far = sheet;
    near = sheet - size;
  }
}
}  // namespace

Extended EntryToCm(long double value) {
  // Cuts to two decimals in the shown unit and converts back: with a factor of 1, 2.549 becomes
  // 2.54. The tiny addition saves entries whose product falls just under a whole number, which
  // would otherwise lose a hundredth.
  return std::trunc(value * 100 + 0.0000000001L) / 100 / UnitFactor;
}

ViewButtons::ViewButtons(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(6);

  // The tag ties an edit to its value: 0 to 3 are the margins left, top, right and bottom, 4 and 5
  // the width and height. Edit, RestoreEdit and EditEnter depend on these numbers.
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

  MarginsGroup = new QGroupBox(" Margins ");
  // The widgets are made without a parent; the layouts give them one when they are added, and with
  // it an owner.
  auto* gm = new QGridLayout(MarginsGroup);
  gm->setContentsMargins(6, 2, 6, 4);
  gm->setSpacing(3);
  LeftEdit = edit(0);
  TopEdit = edit(1);
  RightEdit = edit(2);
  BottomEdit = edit(3);
  gm->addWidget(caption("Left", LeftEdit), 0, 0);
  gm->addWidget(LeftEdit, 0, 1);
  gm->addWidget(caption("Right", RightEdit), 0, 2);
  gm->addWidget(RightEdit, 0, 3);
  gm->addWidget(caption("Top", TopEdit), 1, 0);
  gm->addWidget(TopEdit, 1, 1);
  gm->addWidget(caption("Bottom", BottomEdit), 1, 2);
  gm->addWidget(BottomEdit, 1, 3);
  ApplyMarginsButton = new QPushButton("Apply");
  gm->addWidget(ApplyMarginsButton, 2, 2, 1, 2);
  row->addWidget(MarginsGroup);

  SizeGroup = new QGroupBox(" Size ");
  auto* gs = new QGridLayout(SizeGroup);
  gs->setContentsMargins(6, 2, 6, 4);
  gs->setSpacing(3);
  WidthEdit = edit(4);
  HeightEdit = edit(5);
  gs->addWidget(caption("Width", WidthEdit), 0, 0);
  gs->addWidget(WidthEdit, 0, 1);
  gs->addWidget(caption("Height", HeightEdit), 1, 0);
  gs->addWidget(HeightEdit, 1, 1);
  ApplySizeButton = new QPushButton("Apply");
  gs->addWidget(ApplySizeButton, 2, 0, 1, 2, Qt::AlignRight);
  row->addWidget(SizeGroup);

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(2);
  TextButton = SpeedButton("Insert text", "Create a title");
  MarginsButton = SpeedButton("Auto margins", "Preset margins");
  ZoomButton = SpeedButton("Zoom", "Enlarge with true colors");
  buttons->addWidget(TextButton);
  buttons->addWidget(MarginsButton);
  buttons->addWidget(ZoomButton);
  row->addLayout(buttons);

  // Tab order: the margins left, top, right, bottom, then the size.
  setTabOrder(LeftEdit, TopEdit);
  setTabOrder(TopEdit, RightEdit);
  setTabOrder(RightEdit, BottomEdit);
  setTabOrder(BottomEdit, ApplyMarginsButton);
  setTabOrder(ApplyMarginsButton, WidthEdit);
  setTabOrder(WidthEdit, HeightEdit);
  setTabOrder(HeightEdit, ApplySizeButton);

  connect(ApplyMarginsButton, &QPushButton::clicked, this, [this] { ApplyClicked(true); });
  connect(ApplySizeButton, &QPushButton::clicked, this, [this] { ApplyClicked(false); });
  // The callbacks are tested at the click, so the owner may set them after construction or leave
  // them unset.
  connect(TextButton, &QToolButton::clicked, this, [this] {
    if (OnInsertText) OnInsertText();
  });
  connect(MarginsButton, &QToolButton::clicked, this, [this] {
    if (OnAutoMargins) OnAutoMargins();
  });
  connect(ZoomButton, &QToolButton::clicked, this, [this] {
    if (OnZoom) OnZoom();
  });
  // Keeps the panel at its size hint, which the window uses to place it.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QLineEdit* ViewButtons::Edit(int tag) const {
  QLineEdit* const edits[] = {LeftEdit, TopEdit, RightEdit, BottomEdit, WidthEdit, HeightEdit};
  return tag >= 0 && tag < 6 ? edits[tag] : nullptr;
}

void ViewButtons::ShowEdges(Extended left, Extended top, Extended right, Extended bottom) {
  // A drag shows the area at every pointer move: edits that keep their text are not repainted.
  const auto show = [](QLineEdit* e, Extended cm) {
    const QString text = Shown(cm);
    if (e->text() != text) e->setText(text);
  };
  show(LeftEdit, left);
  show(TopEdit, top);
  // The right and bottom edits hold distances from the sheet's end: a right edge at 15 on a sheet
  // of 20 reads 5.00.
  show(RightEdit, PrintableWidth - right);
  show(BottomEdit, PrintableHeight - bottom);
  show(WidthEdit, right - left);
  show(HeightEdit, bottom - top);
}

void ViewButtons::ShowArea(Design& a) {
  ShowEdges(a.AreaLeft, a.AreaTop, a.AreaRight, a.AreaBottom);
  // The stored sides follow the edges at each display, so showing a design also changes it.
  a.AreaWidth = a.AreaRight - a.AreaLeft;
  a.AreaHeight = a.AreaBottom - a.AreaTop;
}

// Same steps for an area that is not yet the design's, such as one being moved, so that the design
// stays untouched.
void ViewButtons::ShowArea(AreaBox& a) {
  ShowEdges(a.AreaLeft, a.AreaTop, a.AreaRight, a.AreaBottom);
  a.AreaWidth = a.AreaRight - a.AreaLeft;
  a.AreaHeight = a.AreaBottom - a.AreaTop;
}

void ViewButtons::SetButtonsLocked(bool locked) {
  for (QWidget* w : std::initializer_list<QWidget*>{LeftEdit, TopEdit, RightEdit, BottomEdit, WidthEdit, HeightEdit, TextButton, MarginsButton,
                                                     ApplyMarginsButton, ApplySizeButton})
    w->setEnabled(!locked);
  // Zooming does not change the design, so it stays available while the rest is locked.
  ZoomButton->setEnabled(true);
}

void ViewButtons::SetUnitCaptions() {
  const QString unit = QString::fromStdString(UnitName);
  MarginsGroup->setTitle(" Margins (" + unit + ")");
  SizeGroup->setTitle(" Size (" + unit + ")");
}

void ViewButtons::RestoreEdit(QLineEdit* e) {
  const Design* d = CurrentDesign;
  // Without a design there is no value to go back to, and the typed text stays.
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

bool ViewButtons::ReadEntry(QLineEdit* e, Extended minCm, Extended maxCm, Extended& cm) {
  long double v = 0;
  // The limits are converted too, because the check is made in the unit the user types. On failure
  // cm keeps its old value, and entryFailed_ lets ApplyClicked know.
  if (!CheckDecimalEdit(e, 2, minCm * UnitFactor, maxCm * UnitFactor, v)) {
    entryFailed_ = true;
    return false;
  }
  cm = EntryToCm(v);
  return true;
}

bool ViewButtons::ApplyMargins() {
  entryFailed_ = false;
  Design* d = CurrentDesign;
  if (!d) return false;
  Extended l, t, r, b;
  // The four entries are read before an edge is moved, so a refused one leaves the design as it
  // was. The upper limits leave kMinSide free, which keeps the corrections below on the sheet.
  if (!ReadEntry(LeftEdit, 0, PrintableWidth - kMinSide, l) || !ReadEntry(TopEdit, 0, PrintableHeight - kMinSide, t) ||
      !ReadEntry(RightEdit, 0, PrintableWidth - kMinSide, r) || !ReadEntry(BottomEdit, 0, PrintableHeight - kMinSide, b))
    return false;
  // An edge at 2.123 cm shows as 2.12 when the unit is the centimetre. The difference of 0.003
  // counts as unchanged, so applying untouched edits does not shift the area. The flags are taken
  // before any edge moves.
  const bool lc = std::fabs(l - d->AreaLeft) > kUnchanged;
  const bool tc = std::fabs(t - d->AreaTop) > kUnchanged;
  const bool rc = std::fabs(r - (PrintableWidth - d->AreaRight)) > kUnchanged;
  const bool bc = std::fabs(b - (PrintableHeight - d->AreaBottom)) > kUnchanged;
  if (rc) {
    d->AreaRight = PrintableWidth - r;
    if (d->AreaRight - d->AreaLeft < kMinSide) d->AreaLeft = d->AreaRight - kMinSide;
  }
  // The left margin is applied after the right one and wins a conflict. With 12 entered for both
  // on a sheet of 20, the right edge goes to 8, then the left to 12, and the right is pushed to
  // 17. Top and bottom work alike.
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
    // AreaWidth and AreaHeight still hold the old sides here, since ShowArea comes after. If the
    // area was only shifted, FitAspect sees equal sides and leaves the edges alone.
    if (d->Ratio > 0.01L) FitAspect(d->AreaRight - d->AreaLeft, d->AreaBottom - d->AreaTop);
    ShowArea(*d);
  }
  return changed;
}

bool ViewButtons::ApplySize() {
  entryFailed_ = false;
  Design* d = CurrentDesign;
  if (!d) return false;
  Extended w, h;
  if (!ReadEntry(WidthEdit, kMinSide, PrintableWidth, w) || !ReadEntry(HeightEdit, kMinSide, PrintableHeight, h)) return false;
  bool changed = false;
  // Zero means that the side was not placed in this call; values of an earlier call must not reach
  // the end of this one.
  placedWidth_ = placedHeight_ = 0;
  // Without a ratio the two sides are independent, and one that was not changed keeps its edges.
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

void ViewButtons::PlaceWidth(Design& d, Extended w) {
  placedWidth_ = w;
  // The near edge stays where it is unless the new width would run past the sheet.
  PlaceSide(d.AreaLeft, d.AreaRight, w, PrintableWidth);
}

void ViewButtons::PlaceHeight(Design& d, Extended h) {
  placedHeight_ = h;
  PlaceSide(d.AreaTop, d.AreaBottom, h, PrintableHeight);
}

bool ViewButtons::FitAspect(Extended width, Extended height) {
  Design* d = CurrentDesign;
  if (!d || d->Ratio <= 0) return false;
  const Extended r = d->Ratio;
  const bool wc = std::fabs(d->AreaWidth - width) > kUnchanged;
  const bool hc = std::fabs(d->AreaHeight - height) > kUnchanged;
  // When both sides changed, the width decides and the entered height is dropped.
  if (wc) {
    // Ratio is height over width. With 1.5 on a sheet of 20 by 28, a width of 20 would need a
    // height of 30, so the width is cut to 28 / 1.5, about 18.67, and the height becomes 28.
    if (PrintableHeight < PrintableWidth * r && PrintableHeight <= width * r) width = PrintableHeight / r;
    PlaceWidth(*d, width);
    PlaceHeight(*d, width * r);
  } else if (hc) {
    // The same limit the other way: with a ratio of 0.5 on that sheet, a height of 12 would need a
    // width of 24, so it becomes 10 by 20.
    if (PrintableWidth < PrintableHeight / r && PrintableWidth <= height / r) height = PrintableWidth * r;
    PlaceHeight(*d, height);
    PlaceWidth(*d, height / r);
  }
  return wc || hc;
}

void ViewButtons::EditEnter(int tag) {
  // Enter applies the whole group of the edit, not just its own value.
  const bool ok = tag < 4 ? ApplyMargins() : ApplySize();
  if (ok && OnAreaChanged) OnAreaChanged();
}

void ViewButtons::ApplyClicked(bool margins) {
  // False can mean a refused entry or no change at all. entryFailed_, cleared at the start of both
  // methods, tells the two apart below.
  const bool ok = margins ? ApplyMargins() : ApplySize();
  if (ok && OnAreaChanged) OnAreaChanged();
  // A refused entry keeps the focus on its edit.
  if (!entryFailed_) LeftEdit->setFocus(Qt::OtherFocusReason);
}
