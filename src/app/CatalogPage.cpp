#include "CatalogPage.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "MainWindowControl.h"
#include "model/CurrentDesign.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "kinds/Catalog.h"
#include "kinds/KindTable.h"

namespace {
const QColor kNavy(0, 0, 128);
const QColor kGreyText(128, 128, 128);
const QColor kGreyOnNavy(176, 176, 176);
// The submenu triangle: 5 wide, its left edge twice its width in from the item's right.
constexpr int kTriangleWidth = 5;
// Room a row's text takes beside the triangle, a few pixels clear of it (or alone), so that no caption is cut.
constexpr int kTriangleRoom = 2 * kTriangleWidth + 4;
constexpr int kTextGap = 2;

bool HasSubmenu(int category) { return Catalog[category].Count > 1; }

// Where a move key takes the selection sel of a list whose last row is last;
// nothing for another key, or when the selection is already there.
std::optional<int> MoveTarget(int key, int sel, int last) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_Home:
      if (sel != 0) return 0;
      break;
    case Qt::Key_PageDown:
    case Qt::Key_End:
      if (sel != last) return last;
      break;
    case Qt::Key_Up:
      if (sel > 0) return sel - 1;
      break;
    case Qt::Key_Down:
      if (sel < last) return sel + 1;
      break;
    default:
      break;
  }
  return std::nullopt;
}

bool EntryBuilt(int category, int entry) {
    return KindBuilt(Catalog[category].Entries[entry].Kind);
}

bool CategoryBuilt(int category) {
  if (category == kSavedCategory) return true;
  for (int e = 0; e < Catalog[category].Count; ++e)
    if (EntryBuilt(category, e)) return true;
  return false;
}

// Whether the entry makes designs of design's kind: a design restored at start
// need not be the one the selection was left on.
bool MakesKindOf(int category, int entry, const Design* design) {
  if (!design) return false;
  const int kind = Catalog[category].Entries[entry].Kind;
  if (design->Kind == kind) return true;
  // The half and quarter circles store the full circle's kind number.
  const std::unique_ptr<Design> fresh = CreateDesign(kind);
  return fresh && fresh->Kind == design->Kind;
}

CatalogMenuList::CatalogItem CategoryItem(int c) {
  CatalogMenuList::CatalogItem it;
  it.text = Catalog[c].Name;
  it.color = c == kSavedCategory ? QColor(Qt::red) : QColor(Qt::black);
  it.submenu = HasSubmenu(c);
  it.greyed = !CategoryBuilt(c);
  return it;
}
}  // namespace

// ---------------------------------------------------------------- CatalogMenuList

CatalogMenuList::CatalogMenuList(CatalogPage* owner, int itemHeight)
    : QFrame(owner), owner_(owner), itemHeight_(itemHeight) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);  // moves without a button arrive while the catalog holds the capture
  setAutoFillBackground(false);
  // Rows are 16 pixels at 96 dpi: a text size that fits them and the 150-pixel list.
  QFont f = font();
  f.setPixelSize(std::max(8, itemHeight * 11 / 16));
  setFont(f);
}

void CatalogMenuList::SetItemIndex(int i) {
  if (i == index_) return;
  index_ = i;
  update();
}

void CatalogMenuList::Append(const CatalogItem& item) {
  items_.push_back(item);
  update();
}

void CatalogMenuList::RemoveLast() {
  if (items_.empty()) return;
  items_.pop_back();
  if (index_ >= Count()) index_ = -1;
  update();
}

int CatalogMenuList::RowAt(int y) const {
  const int d = y - contentsRect().top();
  return d < 0 ? -1 : d / itemHeight_;
}

bool CatalogMenuList::event(QEvent* e) {
  // Every key belongs to the catalog: no shortcut, no Tab focus move.
  if (e->type() == QEvent::ShortcutOverride) {
    e->accept();
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QFrame::event(e);
}

void CatalogMenuList::keyPressEvent(QKeyEvent* e) {
  e->accept();
  owner_->ListKey(this, e->key());
}

void CatalogMenuList::mouseMoveEvent(QMouseEvent* e) { owner_->PointerMoved(mapTo(owner_, e->position().toPoint())); }

void CatalogMenuList::mousePressEvent(QMouseEvent* e) { owner_->PointerClicked(mapTo(owner_, e->position().toPoint())); }

void CatalogMenuList::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);  // the sunken border
  QPainter p(this);
  const QRect cr = contentsRect();
  p.fillRect(cr, Qt::white);
  p.setClipRect(cr);
  for (int i = 0; i < Count(); ++i) {
    const CatalogItem& it = items_[static_cast<size_t>(i)];
    const QRect r(cr.left(), cr.top() + i * itemHeight_, cr.width(), itemHeight_);
    if (!r.intersects(e->rect())) continue;
    const bool sel = i == index_;
    if (sel) p.fillRect(r, kNavy);
    QColor text = sel ? palette().color(QPalette::HighlightedText) : it.color;
    if (it.greyed) text = sel ? kGreyOnNavy : kGreyText;
    p.setPen(text);
    const int textRight = it.submenu ? r.right() + 1 - 2 * kTriangleWidth - 1 : r.right() + 1;
    p.drawText(QRect(r.left(), r.top() + 1, textRight - r.left(), r.height() - 1), Qt::AlignLeft | Qt::AlignTop,
               it.text);
    if (it.submenu) {
      // 5 wide, 9 high, its left edge twice its width in from the right, 4 below the top.
      const int x = r.right() + 1 - 2 * kTriangleWidth, y = r.top() + 4;
      const QPoint tri[3] = {QPoint(x, y), QPoint(x, y + 8), QPoint(x + 4, y + 4)};
      const QColor c = sel ? QColor(Qt::white) : QColor(Qt::black);
      p.setPen(c);
      p.setBrush(c);
      p.drawPolygon(tri, 3);
      p.setBrush(Qt::NoBrush);
    }
  }
}

// -------------------------------------------------------------- CatalogPage

CatalogPage::CatalogPage(QWidget* parent) : QWidget(parent) {
  const int dpi = logicalDpiY();
  const auto s = [dpi](int v) { return v * dpi / 96; };
  itemHeight_ = 16 * dpi / 96;

  cat_ = new CatalogMenuList(this, itemHeight_);
  for (int c = 0; c < kCategoryCount; ++c) cat_->Append(CategoryItem(c));
  // Each list as wide as its longest caption needs, at least the 150 and 3/4 of it that fit the usual font.
  const QFontMetrics fm(cat_->font());
  const int border = 2 * cat_->frameWidth();
  int catText = 0, entryText = 0;
  for (int c = 0; c < kCategoryCount; ++c) {
    catText = std::max(catText, fm.horizontalAdvance(Catalog[c].Name) + (HasSubmenu(c) ? kTriangleRoom : kTextGap));
    for (int e = 0; e < Catalog[c].Count; ++e)
      entryText = std::max(entryText, fm.horizontalAdvance(Catalog[c].Entries[e].Name) + kTextGap);
  }
  const int catWidth = std::max(s(150), catText + border);
  const int entryWidth = std::max(catWidth * 3 / 4, entryText + border);
  setFixedSize(std::max(s(290), s(14) + catWidth + entryWidth + s(14)), s(264));

  BackToCurrentButton = new QPushButton("Back to current paper", this);
  BackToCurrentButton->setGeometry(s(14), s(225), catWidth, s(25));
  BackToCurrentButton->setFocusPolicy(Qt::NoFocus);
  connect(BackToCurrentButton, &QPushButton::clicked, this, [this] { Choose(false); });
  cat_->setGeometry(BackToCurrentButton->x(), 0, BackToCurrentButton->width(), s(16 * kCategoryCount + 8));

  for (int c = 0; c < kCategoryCount; ++c) {
    auto* l = new CatalogMenuList(this, itemHeight_);
    for (int e = 0; e < Catalog[c].Count; ++e) {
      CatalogMenuList::CatalogItem it;
      it.text = Catalog[c].Entries[e].Name;
      it.color = Qt::black;
      it.greyed = c != kSavedCategory && !EntryBuilt(c, e);
      l->Append(it);
    }
    l->setGeometry(cat_->x() + cat_->width(), s(16 * c), entryWidth, s(16 * Catalog[c].Count + 6));
    l->hide();
    entries_.push_back(l);
  }

  hover_ = new QTimer(this);
  hover_->setSingleShot(true);
  hover_->setInterval(400);
  connect(hover_, &QTimer::timeout, this, &CatalogPage::ShowEntries);

  if (SavedDesigns.Count() == 0) {
    cat_->RemoveLast();
    ResizeCategoryList();
  }
}

void CatalogPage::ResizeCategoryList() { cat_->resize(cat_->width(), cat_->Count() * itemHeight_ + 4); }

void CatalogPage::Reset() {
  if (current_) current_->hide();
  cat_->SetItemIndex(0);
  current_ = entries_[0];
  current_->show();
  current_->SetItemIndex(0);
}

void CatalogPage::RemoveSavedCategory() {
  if (cat_->Count() > kSavedCategory) cat_->RemoveLast();
  ResizeCategoryList();
  Reset();
}

void CatalogPage::AddSavedCategory() {
  if (cat_->Count() != kSavedCategory) return;
  cat_->Append(CategoryItem(kSavedCategory));
  ResizeCategoryList();
}

void CatalogPage::ShowPlaceOf(const Design& design) {
  int c = 0, e = 0;
  if (design.Kind >= kKindCount || !CatalogPlace(design.Kind, c, e)) return;
  if (current_) current_->hide();
  cat_->SetItemIndex(c);
  current_ = entries_[static_cast<size_t>(c)];
  current_->SetItemIndex(e);
  if (HasSubmenu(c)) current_->show();
}

void CatalogPage::SelectCategory(int i) {
  cat_->SetItemIndex(i);
  cat_->setFocus();
  if (current_) current_->hide();
  current_ = entries_[static_cast<size_t>(i)];
  current_->SetItemIndex(0);
}

void CatalogPage::ShowEntries() {
  hover_->stop();
  if (current_) current_->show();
}

void CatalogPage::Open() {
  openCategory_ = cat_->ItemIndex();
  openEntry_ = current_ ? current_->ItemIndex() : 0;
  open_ = true;
  if (cat_->isVisible()) cat_->grabMouse();
  MovePointerOut(cat_);
  if (current_) MovePointerOut(current_);
  const int c = cat_->ItemIndex();
  if (c >= 0 && HasSubmenu(c) && current_) {
    current_->show();
    current_->setFocus();
  } else {
    cat_->setFocus();
  }
}

void CatalogPage::Choose(bool confirm) {
  hover_->stop();
  if (QWidget::mouseGrabber() == cat_) cat_->releaseMouse();
  open_ = false;
  const int c = cat_->ItemIndex();
  const int e = current_ ? current_->ItemIndex() : -1;
  if (confirm && c == kSavedCategory && SavedDesigns.Count() > 0) {
    CurrentDesign = SavedDesigns.SavedDesign(0);
    if (GlobalMainWindow) GlobalMainWindow->ShowSavedDesigns(0);
    return;
  }
  // An entry whose class is not built yet cannot be chosen.
  bool take = confirm && c >= 0 && c < kSavedCategory && e >= 0 && e < Catalog[c].Count && EntryBuilt(c, e);
  if (take && (c != openCategory_ || e != openEntry_ || !MakesKindOf(c, e, CatalogDesign))) {
    std::unique_ptr<Design> d = CreateDesign(Catalog[c].Entries[e].Kind);
    if (d && GlobalMainWindow)
      GlobalMainWindow->ReplaceCatalogDesign(std::move(d));
    else
      take = false;
  }
  if (!take && openCategory_ >= 0 && openCategory_ < cat_->Count()) {
    // Back to the choice of the current design, so that reopening and confirming an
    // entry that was only browsed makes that entry's design.
    if (current_) current_->hide();
    cat_->SetItemIndex(openCategory_);
    current_ = entries_[static_cast<size_t>(openCategory_)];
    current_->SetItemIndex(openEntry_);
  }
  if (GlobalMainWindow) GlobalMainWindow->ShowCurrentDesign();
}

void CatalogPage::MovePointerOut(const QWidget* list) {
  const QPoint g = QCursor::pos();
  const QPoint p = list->mapFromGlobal(g);
  if (list->contentsRect().contains(p)) QCursor::setPos(g.x(), g.y() + list->height() - p.y());
}

void CatalogPage::PointerMoved(QPoint p) {
  if (!open_) return;
  if (cat_->geometry().contains(p)) {
    const int row = cat_->RowAt(p.y() - cat_->y());
    if (row != cat_->ItemIndex() && row >= 0 && row < cat_->Count()) {
      hover_->stop();
      SelectCategory(row);
      if (HasSubmenu(row)) hover_->start();
    } else if (!cat_->hasFocus()) {
      cat_->setFocus();
    }
  } else if (current_ && current_->isVisible() && current_->geometry().contains(p)) {
    const int row = current_->RowAt(p.y() - current_->y());
    // The rows below the last entry (the list's bottom margin) select nothing.
    if (row != current_->ItemIndex() && row >= 0 && row < current_->Count()) {
      current_->SetItemIndex(row);
      current_->setFocus();
    } else if (!current_->hasFocus()) {
      current_->setFocus();
    }
  }
}

void CatalogPage::PointerClicked(QPoint p) {
  if (!open_) return;
  const bool inside =
      cat_->geometry().contains(p) || (current_ && current_->isVisible() && current_->geometry().contains(p));
  Choose(inside);
}

void CatalogPage::mousePressEvent(QMouseEvent* e) {
  // Reached only when the capture failed (some platforms refuse it).
  PointerClicked(e->position().toPoint());
}

void CatalogPage::ListKey(CatalogMenuList* list, int key) {
  hover_->stop();
  if (list != cat_ && list != current_) return;
  // Enter chooses and Escape gives up, from either list.
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
    Choose(key != Qt::Key_Escape);
  else if (list == cat_)
    CategoryKey(key);
  else
    EntryKey(key);
}

void CatalogPage::CategoryKey(int key) {
  const int sel = cat_->ItemIndex();
  // A move key moves the selection; Left and the other keys do nothing.
  if (key != Qt::Key_Right) {
    if (const std::optional<int> to = MoveTarget(key, sel, cat_->Count() - 1)) {
      MovePointerOut(cat_);
      SelectCategory(*to);
    }
    return;
  }
  if (sel < 0) return;
  if (current_ && current_ != entries_[static_cast<size_t>(sel)]) current_->hide();
  current_ = entries_[static_cast<size_t>(sel)];
  current_->SetItemIndex(0);
  if (HasSubmenu(sel)) {
    current_->show();
    current_->setFocus();
    MovePointerOut(current_);
  }
}

void CatalogPage::EntryKey(int key) {
  CatalogMenuList* l = current_;
  // A move key moves the selection; Right and the other keys do nothing.
  if (key == Qt::Key_Left) {
    l->hide();
    cat_->setFocus();
  } else if (const std::optional<int> to = MoveTarget(key, l->ItemIndex(), l->Count() - 1)) {
    MovePointerOut(l);
    l->SetItemIndex(*to);
  }
}
