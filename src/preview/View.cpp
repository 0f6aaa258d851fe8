/*
 * Keeps a rendered image of the sheet with the current design, and turns mouse and key events into
 * changes of that design. Mouse events on the page box reach MouseDown, MouseMove and MouseUp;
 * Hover finds what lies under the pointer, MouseDown picks a DragState from it, DragTo follows the
 * pointer and Release ends the drag. A change marks the image stale, and Page draws it again when
 * it is next needed. Hit tests use positions that rendering leaves behind, so Page runs before
 * Hover. Zoom swaps the page and its buttons for a scrolled true-colour image, and LeaveZoom swaps
 * them back.
 */
#include "preview/View.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "model/Current.h"
#include "model/Etiquettes.h"
#include "model/Pap.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "output/PreviewTools.h"
#include "output/TableDrag.h"
#include "papers/lines/PapTable.h"
#include "papers/lines/StrokeList.h"
#include "platform/QtCanvas.h"
#include "platform/QtExport.h"
#include "platform/Recording.h"
#include "toolkit/FrameRegistry.h"
#include "toolkit/WinEtiquettes.h"

// Set by the constructor and cleared by the destructor; the free functions below test it, so they
// do nothing while no window exists.
TWinView* WinView = nullptr;

void RefreshPreview() {
  if (WinView) WinView->RefreshPreview();
}

void LeaveZoom() {
  if (WinView) WinView->LeaveZoom();
}

void FollowEditor(TFrEditor& frame) {
  // The frame is also the context object of these connections, so they end with it. The window may
  // go first: the lambdas look WinView up at each call instead of holding a pointer.
  QObject::connect(&frame, &TFrEditor::Changed, &frame, [] { RefreshPreview(); });
  QObject::connect(&frame, &TFrEditor::ColoursChanged, &frame, [] { LeaveZoom(); });
  QObject::connect(&frame, &TFrEditor::AreaChanged, &frame, [] {
    if (!WinView || !CurrentDesign) return;
    WinView->LeaveZoom();
    // A design with a fixed Ratio is resized by its corners. The corners are handles 0 to 3, so a
    // count of 4 drops the handles on the sides.
    WinView->SetHandleCount(CurrentDesign->Ratio != 0 ? 4 : 8);
    WinView->Relayout();
    WinView->UpdateAreaRect();
    WinView->RefreshMargins();
  });
}

namespace {
constexpr int kMinClientWidth = 480, kMinClientHeight = 450;

// Indexed like Handles: the four corners first, with diagonal cursors, then the four sides. Hover
// relies on this order, and so does a HandleCount of 4.
const Qt::CursorShape kHandleCursor[8] = {Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor,
                                          Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeHorCursor,
                                          Qt::SizeVerCursor,   Qt::SizeHorCursor};

// Hundredths of a millimetre per pixel of a screen side.
Extended ScaleOf(qreal millimetres, int pixels) {
  // Guards the division below and a screen that reports no pixels; 2540 hundredths of a millimetre
  // are one inch, here taken as 96 pixels.
  if (pixels <= 1) return 2540.0L / 96;
  if (millimetres <= 0) millimetres = pixels * 25.4 / 96;  // no physical size: 96 pixels per inch
  // For 1920 pixels over 508 mm this is 50800 / 1919.7, about 26.46 hundredths of a millimetre per
  // pixel.
  return Extended(millimetres) * 100 / (pixels - 0.3L);
}
}  // namespace

// The page paint box.
class TPreviewBox : public QWidget {
 public:
  TPreviewBox(TWinView* view, QWidget* parent) : QWidget(parent), view_(view) {
    // Without tracking, Qt sends move events only while a button is held, and Hover could not
    // change the cursor over handles and labels.
    setMouseTracking(true);
    // Qt does not clear the box before a paint, which avoids flicker during drags; PaintBox has to
    // cover the whole dirty region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    view_->PaintBox(p, e->region());
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint q = e->position().toPoint();
    view_->MouseDown(e->button(), q.x(), q.y());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint q = e->position().toPoint();
    view_->MouseMove(q.x(), q.y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint q = e->position().toPoint();
    view_->MouseUp(e->button(), q.x(), q.y());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    const QPoint q = e->position().toPoint();
    // Qt sends this event in place of the second press, so MouseDown does not run for it and
    // DoubleClick does its own hit test.
    if (e->button() == Qt::LeftButton) view_->DoubleClick(q.x(), q.y());
  }

 private:
  TWinView* view_;
};

// The zoom paint box: the true-colour page at screen scale.
class TZoomBox : public QWidget {
 public:
  TZoomBox(TWinView* view, QWidget* parent) : QWidget(parent), view_(view) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    // The image has the size of the box, so the same rectangle serves as source and target, and
    // scrolling copies just the exposed strips.
    for (const QRect& r : e->region()) p.drawImage(r.topLeft(), view_->zoomImage_, r);
  }

 private:
  TWinView* view_;
};

TWinView::TWinView(QWidget* parent) : QWidget(parent, Qt::Window), ZoomMetafile(std::make_unique<TMetafile>()) {
  WinView = this;
  setWindowTitle("Tesselor : preview");
  setMinimumSize(kMinClientWidth, kMinClientHeight);

  PanelPap = new QWidget(this);
  PanelPap->setAutoFillBackground(true);
  QPalette white = PanelPap->palette();
  white.setColor(QPalette::Window, Qt::white);
  PanelPap->setPalette(white);
  // The page box is a child of PanelPap, so hiding the panel for the zoom hides the page with it.
  PBView = new TPreviewBox(this, PanelPap);

  PanelButtons = new QWidget(this);
  FrButtons = new TFrViewButtons(PanelButtons);
  FrButtons->OnAreaChanged = [this] { UpdateAreaRect(); };
  FrButtons->OnInsertText = [this] { InsertText(); };
  FrButtons->OnZoom = [this] { Zoom(); };
  FrButtons->OnAutoMargins = [this] {
    QToolButton* b = FrButtons->BtMargins;
    // The menu opens at the right edge of the button. It is the same menu as the one a right click
    // on the page opens.
    PopupPaper->popup(b->mapToGlobal(QPoint(b->width(), 0)));
  };

  PanelZoom = new QScrollArea(this);
  PanelZoom->setBackgroundRole(QPalette::Dark);
  // Created without a parent because setWidget hands the box over to the scroll area, which then
  // owns it.
  PBZoom = new TZoomBox(this, nullptr);
  PanelZoom->setWidget(PBZoom);
  PanelZoom->hide();
  BtUnZoom = new QPushButton("Un-zoom", this);
  // The button takes no focus, so showing or clicking it leaves the keyboard where it was.
  BtUnZoom->setFocusPolicy(Qt::NoFocus);
  BtUnZoom->hide();
  connect(BtUnZoom, &QPushButton::clicked, this, [this] { LeaveZoom(); });

  BuildMenus();
  // Installed on the application, the filter sees events before whichever control has the focus.
  // It also sees those of other windows, which eventFilter has to sort out.
  qApp->installEventFilter(this);
  resize(560, 760);
  if (CurrentDesign) RefreshMargins();
}

TWinView::~TWinView() {
  // The test keeps a window that is destroyed late from clearing the pointer to a newer one.
  if (WinView == this) WinView = nullptr;
}

void TWinView::BuildMenus() {
  PopupEtiq = new QMenu(this);
  // The two factors do not undo each other: 12 grows to 15, and 15 shrinks to 11.25, before
  // FitLabelFontSize has its say.
  PopupEtiq->addAction("&Bigger", this, [this] { LabelResize(1.25L); });
  PopupEtiq->addAction("Smaller", this, [this] { LabelResize(0.75L); });
  PopupEtiq->addAction("Erase", this, [this] { LabelErase(); });
  PopupEtiq->addAction("Clone", this, [this] { LabelClone(); });
  PopupEtiq->addAction("Edit", this, [this] {
    // EditHoverLabel works on HoverLabel, which may have changed since the menu opened; menuLabel_
    // still holds the label that was right-clicked.
    HoverLabel = menuLabel_;
    EditHoverLabel();
  });
  PopupEtiq->addAction("Center &horz", this, [this] { LabelCentre(true, false); });
  PopupEtiq->addAction("Center &vert", this, [this] { LabelCentre(false, true); });
  PopupEtiq->addAction("Center b&oth", this, [this] { LabelCentre(true, true); });
  PopupEtiq->addAction("Cancel");

  PopupPaper = new QMenu(this);
  PopupPaper->addAction("Full paper", this, [this] { PaperFull(); });
  PopupPaper->addAction("Standard margins", this, [this] { PaperStandard(); });
  PopupPaper->addAction("Center &horz", this, [this] { PaperCentre(true, false); });
  PopupPaper->addAction("Center &vert", this, [this] { PaperCentre(false, true); });
  PopupPaper->addAction("Center &both", this, [this] { PaperCentre(true, true); });
  PopupPaper->addAction("Cancel");

  PopupCle = new QMenu(this);
  const char* clefs[] = {"No clef", "G clef", "F clef", "C1 clef", "C2 clef", "C3 clef", "C4 clef"};
  // The position in the list is the value passed to ChooseClef, so the names must stay in this
  // order. The value is captured by copy, as v changes with the loop.
  for (uint8_t v = 0; v < 7; ++v) PopupCle->addAction(clefs[v], this, [this, v] { ChooseClef(v); });
  PopupCle->addAction("Cancel");
}

namespace {
// What the current design offers on the preview besides its drawing, if anything.
TPreviewTools* Tools() { return CurrentDesign ? CurrentDesign->PreviewTools() : nullptr; }

// The tools of a design whose staves take their clef from the preview, if the current one is.
TPreviewTools* ClefDesign() {
  // Null both without a design and for a design that does not take clefs here, so callers need one
  // test.
  TPreviewTools* t = Tools();
  return t && t->ClefsChosenInPreview() ? t : nullptr;
}
}  // namespace

const QCursor& TWinView::CursCleFa() {
  // An F clef, black on a white rim so that it shows on the staves.
  static const QCursor cursor = [] {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    TStrokeList::TPolygons glyph = ClefGlyph(cgF).Polygons(2, 4, 26, 26);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const std::vector<TPoint>& poly : glyph) {
      QPolygonF q;
      for (const TPoint& pt : poly) q << QPointF(pt.x, pt.y);
      path.addPolygon(q);
      path.closeSubpath();
    }
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 pixel pen is centred on the outline. The black fill then covers its inner half, which
    // leaves a white rim about 1 pixel wide; filling first would thin the glyph instead.
    p.setPen(QPen(Qt::white, 2));
    p.drawPath(path);
    p.fillPath(path, Qt::black);
    return QCursor(pm, 4, 4);
  }();
  return cursor;
}

void TWinView::ChooseClef(uint8_t clef) {
  TPreviewTools* m = ClefDesign();
  // HoverStaff is not cleared by ResetPointer or at the start of Hover, so it still names the
  // staff when the menu's choice arrives. A refused choice leaves the page as it is.
  if (!m || !m->ChooseClef(HoverStaff, clef)) return;
  InvalidatePage();
}

// --- the page --------------------------------------------------------------

void TWinView::InvalidatePage() {
  // Nothing is drawn here: update only queues a paint, so several changes in a row cost one
  // rendering, done by Page.
  pageStale_ = true;
  PBView->update();
}

void TWinView::RenderPage() {
  const QSize s = PBView->size();
  // A QPainter cannot work on a null image, so an empty box still gets an image of 1 by 1 pixel.
  if (page_.size() != s) page_ = QImage(s.isEmpty() ? QSize(1, 1) : s, QImage::Format_RGB32);
  TDrawResult drawn = RenderPreviewPage(page_, CurrentDesign, AreaRect, HandleCount, Locked);
  clefZones_.clear();
  // Zones are kept just for designs that take clefs here; for others the list stays empty and
  // Hover finds no staff.
  if (ClefDesign()) clefZones_ = std::move(drawn.Zones);
  pageStale_ = false;
}

const QImage& TWinView::Page() {
  // The size is compared as well, so a resized box gets a new page even where nobody marked it
  // stale.
  if (pageStale_ || page_.size() != PBView->size()) RenderPage();
  return page_;
}

void TWinView::PaintBox(QPainter& p, const QRegion& dirty) {
  // Renders if needed, so that page_ is current when it is copied below. The band is painted over
  // the copy and not into page_, so a drag needs no new rendering.
  Page();
  PaintPreviewBox(p, page_, dirty, band_);
}

void TWinView::SetBand(const TRubberBand& b) {
  const TRubberBand from = band_;
  // The new band must be in place before the loop, because repaint calls PaintBox at once and that
  // reads band_. The old band is kept to tell which parts have to be restored.
  band_ = b;
  for (const QRect& r : BandRepaint(from, band_)) PBView->repaint(r);
}

void TWinView::RefreshPreview() {
  LeaveZoom();
  InvalidatePage();
}

void TWinView::LeaveZoom() {
  // Lets callers use this freely when there is no zoom, and spares them the layout below. The test
  // is on the hidden flag, which also holds while the window itself is not shown.
  if (PanelZoom->isHidden()) return;
  PanelZoom->hide();
  PanelPap->show();
  PanelButtons->show();
  BtUnZoom->hide();
  // Ends in UpdateAreaRect, so the area and the handles are computed afresh on the way back to the
  // page.
  Relayout();
}

bool TWinView::Zoomed() const { return !PanelZoom->isHidden(); }

void TWinView::UpdateAreaRect() {
  // Without a design the last rectangle stays; the handles are derived from AreaRect, so they have
  // to follow it.
  if (CurrentDesign) AreaRect = PreviewAreaRect(*CurrentDesign);
  Handles = AreaHandles(AreaRect);
  InvalidatePage();
}

void TWinView::SetLocked(bool locked) {
  Locked = locked;
  FrButtons->SetButtonsLocked(locked);
  // A handle, table line or staff found before the lock must not stay marked, nor its cursor
  // remain on the page.
  ResetPointer();
  InvalidatePage();
}

void TWinView::SetHandleCount(int count) {
  // HandleCount is the bound of Hover's loop over Handles, which has 8 entries, so a larger count
  // would read past the end.
  HandleCount = std::clamp(count, 0, 8);
  InvalidatePage();
}

void TWinView::Relayout() {
  const int cw = width(), ch = height();
  PanelZoom->setGeometry(0, 0, cw, ch);
  const QSize bs = BtUnZoom->sizeHint();
  BtUnZoom->setGeometry(cw - 3 * bs.width() / 2, ch - 4 * bs.height(), bs.width(), bs.height());

  const QSize fs = FrButtons->sizeHint();
  // The strip is 6 pixels higher than the buttons, 3 above and 3 below.
  const int bph = fs.height() + 6;
  PanelButtons->setGeometry(0, ch - bph, cw, bph);
  FrButtons->setGeometry((cw - fs.width()) / 2, 3, fs.width(), fs.height());

  const int avH = ch - (bph + 6), avW = cw - 6;
  const Extended ratio = PrintableHeight / PrintableWidth;
  int w, h;
  // Compares the free space with the shape of the sheet to find the limiting side. For a sheet of
  // 20 by 28 cm the ratio is 1.4; a space of 554 by 654 pixels has 1.18, so the height limits and
  // the page becomes 467 by 654.
  if (avW > 0 && Extended(avH) / avW >= ratio) {
    w = cw - 6;
    h = Nearest(avW * ratio);
  } else {
    h = avH;
    w = Nearest(avH / ratio);
  }
  // The divisions below need a page of at least one pixel, even when the window leaves no room.
  w = std::max(w, 1), h = std::max(h, 1);
  PanelPap->setGeometry((cw - w) / 2, (ch - bph - h) / 2, w, h);
  PBView->setGeometry(0, 0, w, h);

  // The scale is taken from the longer side, where rounding to whole pixels weighs least: 28 cm
  // over 654 pixels gives about 0.0428 cm per pixel.
  PreviewCmPerPixel = PBView->width() > PBView->height() ? PrintableWidth / PBView->width()
                                                         : PrintableHeight / PBView->height();
  // The pixels for 5 cm, rounded down plus one, so that they span more than 5 cm. At 0.0428 cm per
  // pixel that is 116 + 1 = 117.
  MinAreaPixels = TruncInt(5 / PreviewCmPerPixel) + 1;
  // Comes last because the area in pixels depends on the scale just set.
  UpdateAreaRect();
}

void TWinView::Activated() {
  // The release of a drag may have gone to another window. A DragState left over would make
  // MouseDown ignore every later press.
  DragState = TDragState::None;
  band_ = {};
  const QScreen* s = screen();
  if (!s) return;
  const QSize px = s->geometry().size();
  const QSizeF mm = s->physicalSize();
  const Extended sx = ScaleOf(mm.width(), px.width()), sy = ScaleOf(mm.height(), px.height());
  // The window may have moved to another screen; an unchanged scale avoids rendering the page
  // again at each activation.
  if (sx != ScreenScaleX || sy != ScreenScaleY) {
    ScreenScaleX = sx;
    ScreenScaleY = sy;
    InvalidatePage();
  }
}

void TWinView::RefreshMargins() {
  if (CurrentDesign) FrButtons->ShowArea(*CurrentDesign);
}

void TWinView::SetUnitCaptions() { FrButtons->SetUnitCaptions(); }

int TWinView::ButtonsPanelWidth() const { return FrButtons->sizeHint().width(); }

// --- the mouse -------------------------------------------------------------

void TWinView::ResetPointer() {
  PBView->setCursor(Qt::ArrowCursor);
  hoverHandle_ = -1;
  hoverArea_ = false;
  HoverColumn = HoverRow = -1;
  hoverClef_ = false;
}

void TWinView::Hover(int x, int y) {
  hoverHandle_ = -1;
  hoverArea_ = false;
  hoverClef_ = false;
  HoverLabel = -1;
  HoverColumn = HoverRow = -1;
  // The order of the tests is the priority: handles, table lines, labels, staves, then the area,
  // which lies beneath the rest. MouseDown depends on at most one kind being set.
  for (int i = 0; i < HandleCount; ++i)
    if (InRect(Handles[i], x, y)) {
      hoverHandle_ = i;
      PBView->setCursor(kHandleCursor[i]);
      return;
    }
  if (TableHover(x, y)) return;
  if (CurrentDesign) {
    TListEtiquettes& labels = CurrentDesign->Labels;
    // The first match in list order wins where labels overlap.
    for (size_t i = 0; i < labels.Count(); ++i)
      if (labels[i].Region.Contains(x, y)) {
        HoverLabel = static_cast<int32_t>(i);
        PBView->setCursor(Qt::PointingHandCursor);
        return;
      }
    if (const TPreviewTools* m = ClefDesign()) {
      for (const TDrawZone& z : clefZones_)
        if (InRect({z.Left, z.Top, z.Right, z.Bottom}, x, y)) {
          HoverStaff = m->StaffOfZone(z.Index);
          hoverClef_ = true;
          PBView->setCursor(CursCleFa());
          return;
        }
      PBView->setCursor(Qt::ArrowCursor);
    }
  }
  // Reached when nothing more specific was hit, so hoverArea_ means a free spot of the area.
  hoverArea_ = InRect(AreaRect, x, y);
  PBView->setCursor(hoverArea_ ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void TWinView::MouseDown(Qt::MouseButton button, int x, int y) {
  // A second button pressed during a drag must not start another one.
  if (Locked || !CurrentDesign || DragState != TDragState::None) return;
  Page();  // the labels' screen outlines belong to the page as shown
  Hover(x, y);
  if (button == Qt::LeftButton) {
    if (hoverHandle_ >= 0) {
      StartHandleDrag(hoverHandle_);
    } else if (HoverColumn >= 0 || HoverRow >= 0) {
      TableLineDown();
    } else if (HoverLabel >= 0) {
      const TEtiquette& l = CurrentDesign->Labels[size_t(HoverLabel)];
      DragState = TDragState::Label;
      DragX = x, DragY = y;
      TRubberBand b;
      b.kind = TRubberBand::rbLabel;
      // The selected outline stays where the label was, while DragTo moves the other one with the
      // pointer.
      b.outline = b.selected = l.Outline;
      SetBand(b);
    } else if (hoverClef_) {
      PopupCle->popup(PBView->mapToGlobal(QPoint(x, y)));
    } else if (hoverArea_) {
      DragState = TDragState::Move;
      DragX = x, DragY = y;
      // A move works on this copy, so AreaRect keeps the place the drag started from until
      // Release.
      MovingRect = AreaRect;
      SetBand({TRubberBand::rbRect, MovingRect, {}, {}});
    }
  } else if (button == Qt::RightButton) {
    if (hoverHandle_ >= 0 || HoverColumn >= 0 || HoverRow >= 0) return;
    const QPoint at = PBView->mapToGlobal(QPoint(x, y));
    if (HoverLabel >= 0) {
      // Kept apart from HoverLabel, which changes with the pointer, while the menu's actions come
      // later.
      menuLabel_ = HoverLabel;
      PopupEtiq->popup(at);
    } else if (hoverArea_ && Tools() && Tools()->FlagsParts()) {
      // For such a design a click inside the area does not open the paper menu, even when no part
      // was toggled; that menu still opens outside the area.
      if (Tools()->TogglePartAt(AreaRect, TableColumnMode, x, y)) InvalidatePage();
    } else if (hoverClef_) {
      PopupCle->popup(at);
    } else {
      PopupPaper->popup(at);
    }
  }
}

void TWinView::StartHandleDrag(int i) {
  DragState = HandleDragState(i);
  // Gives the point on the edge or corner that belongs to the handle. It becomes both the drag
  // origin and the new pointer position, so an off-centre press on the handle adds no offset.
  const TPoint at = HandleDragStart(AreaRect, i);
  DragX = at.x, DragY = at.y;
  // The pointer sits exactly on the edge it moves from now on.
  QCursor::setPos(PBView->mapToGlobal(QPoint(DragX, DragY)));
  SetBand({TRubberBand::rbRect, AreaRect, {}, {}});
}

TPaintBox TWinView::Box() const {
  // Width and height less one are the last pixel positions: a box 467 pixels wide ends at 466.
  return {PreviewCmPerPixel, MinAreaPixels, PBView->width() - 1, PBView->height() - 1, PrintableWidth, PrintableHeight};
}

void TWinView::MouseMove(int x, int y) {
  if (Locked || !CurrentDesign) return;
  if (DragState == TDragState::None) {
    // During a drag neither the rendering nor Hover runs, so the label or table line picked up
    // stays the one in HoverLabel, HoverColumn or HoverRow.
    Page();
    Hover(x, y);
  } else {
    DragTo(x, y);
  }
}

void TWinView::DragTo(int x, int y) {
  TPap& d = *CurrentDesign;
  if (DragState == TDragState::Label) {
    // The index is checked again, as the list may have become shorter since the press.
    if (HoverLabel < 0 || size_t(HoverLabel) >= d.Labels.Count()) return;
    TEtiquette& l = d.Labels[size_t(HoverLabel)];
    // Moves by the step since the last event and then takes the pointer as the new origin. From
    // 100 to 107 to 110 the label moves by 7 and then by 3; without the new origin it would move
    // by 7 and then by 10.
    l.MoveBy(x - DragX, y - DragY);
    DragX = x, DragY = y;
    TRubberBand b = band_;
    b.outline = l.Outline;
    SetBand(b);
    return;
  }
  if (DragState == TDragState::RowLine || DragState == TDragState::ColumnLine) {
    // The drag is a local copy that DragTableLineTo can update, so X and Y are written back. The
    // table itself changes in TableLineDrop.
    TAreaDrag drag{DragState, DragX, DragY, MovingRect};
    SetBand({TRubberBand::rbRect, DragTableLineTo(AreaRect, drag, x, y), {}, {}});
    DragX = drag.X, DragY = drag.Y;
    return;
  }
  // Relies on the order of the enumeration: the move and the resizing states lie between Move and
  // BottomLeft.
  if (DragState < TDragState::Move || DragState > TDragState::BottomLeft) return;
  TAreaDrag drag{DragState, DragX, DragY, MovingRect};
  const TRect band = DragAreaTo(d, AreaRect, drag, x, y, Box());
  DragX = drag.X, DragY = drag.Y, MovingRect = drag.Moving;
  if (DragState == TDragState::Move) {
    // During a move the panel shows the figures of the moving rectangle. It needs a named
    // variable, since ShowArea writes the width and height into what it is given.
    TAreaBox moving = MovingArea(d, MovingRect, Box());
    FrButtons->ShowArea(moving);
  } else {
    FrButtons->ShowArea(d);
  }
  SetBand({TRubberBand::rbRect, band, {}, {}});
}

void TWinView::MouseUp(Qt::MouseButton button, int, int) {
  // Drags start with the left button, so letting go of the right one does not end them.
  if (Locked || button == Qt::RightButton || !CurrentDesign || DragState == TDragState::None) return;
  Release();
}

void TWinView::Release() {
  TPap& d = *CurrentDesign;
  if (DragState == TDragState::Label) {
    if (HoverLabel >= 0 && size_t(HoverLabel) < d.Labels.Count()) {
      TEtiquette& l = d.Labels[size_t(HoverLabel)];
      // Has to come before the position is derived from the outline, or a label dropped over the
      // edge would be stored there.
      l.KeepInside(PBView->width(), PBView->height());
      // Dropped on a table: the label keeps to the cell under the pointer, or is free again.
      const TPreviewTools* t = d.PreviewTools();
      if (!t || !t->DropLabel(AreaRect, l, DragX, DragY)) l.UpdatePosition();
    }
    HoverLabel = -1;
  } else if (DragState == TDragState::RowLine || DragState == TDragState::ColumnLine) {
    // Needs HoverColumn or HoverRow, so it must run before ResetPointer clears them.
    TableLineDrop();
  } else {
    AreaRect = ReleaseArea(d, AreaRect, {DragState, DragX, DragY, MovingRect}, Box());
    // The panel and the area's size follow the area as released: the outputs draw with that size.
    FrButtons->ShowArea(d);
  }
  Handles = AreaHandles(AreaRect);
  band_ = {};
  DragState = TDragState::None;
  ResetPointer();
  pageStale_ = true;
  // Drawn at once, so the band disappears and the released state shows in the same step.
  PBView->repaint();
}

void TWinView::DoubleClick(int x, int y) {
  if (Locked || !CurrentDesign) return;
  Page();
  Hover(x, y);
  if (HoverLabel >= 0) EditHoverLabel();
  // Clears the cursor set by Hover; the release that follows a double click finds no drag and is
  // ignored.
  ResetPointer();
  DragState = TDragState::None;
}

// --- tables ----------------------------------------------------------------

bool TWinView::TableHover(int x, int y) {
  const TPreviewTools* t = Tools();
  if (!t) return false;
  // TableColumnMode decides whether columns or rows can be picked up; the other index keeps the -1
  // Hover gave it.
  const bool columns = TableColumnMode;
  const int32_t i = t->LineAt(AreaRect, columns, x, y);
  if (i < 0) return false;
  (columns ? HoverColumn : HoverRow) = i;
  PBView->setCursor(columns ? Qt::SplitHCursor : Qt::SplitVCursor);
  return true;
}

void TWinView::TableLineDown() {
  const TPreviewTools* t = Tools();
  if (!t) return;
  const bool columns = HoverColumn >= 0;
  const TAreaDrag drag = t->StartLineDrag(AreaRect, columns, columns ? HoverColumn : HoverRow);
  // The design can refuse the line. DragState then stays None and the press has no effect.
  if (drag.State == TDragState::None) return;
  DragState = drag.State;
  DragX = drag.X, DragY = drag.Y;
  SetBand({TRubberBand::rbRect, TableLineBand(AreaRect, drag), {}, {}});
}

void TWinView::TableLineDrop() {
  TPreviewTools* t = Tools();
  if (!t) return;
  // The drag's state, not TableColumnMode, tells which index holds the line that was picked up.
  const int32_t line = DragState == TDragState::ColumnLine ? HoverColumn : HoverRow;
  if (line >= 0) t->DropLine(AreaRect, {DragState, DragX, DragY, AreaRect}, line);
}

// --- labels ----------------------------------------------------------------

TEtiquette* TWinView::MenuLabel() {
  // The index was stored when the menu opened, so it is checked against the current design's
  // labels each time. Callers take null as nothing to do.
  if (!CurrentDesign || menuLabel_ < 0 || size_t(menuLabel_) >= CurrentDesign->Labels.Count()) return nullptr;
  return &CurrentDesign->Labels[size_t(menuLabel_)];
}

void TWinView::EditHoverLabel() {
  if (Locked || !CurrentDesign || HoverLabel < 0 || size_t(HoverLabel) >= CurrentDesign->Labels.Count()) return;
  // The page is drawn again when the dialog reports a change; the pointer state is reset either
  // way.
  if (::EditLabel(CurrentDesign->Labels[size_t(HoverLabel)], this)) InvalidatePage();
  ResetPointer();
  DragState = TDragState::None;
}

void TWinView::LabelResize(Extended factor) {
  if (TEtiquette* l = MenuLabel()) {
    l->LabelFontSize = FitLabelFontSize(l->LabelFontSize * factor);
    ResetPointer();
    HoverLabel = -1;
    InvalidatePage();
  }
}

void TWinView::LabelErase() {
  if (!MenuLabel()) return;
  CurrentDesign->Labels.Delete(size_t(menuLabel_));
  // Deleting moves the later labels down, so after erasing label 2 the index would name the former
  // label 3.
  menuLabel_ = -1;
  ResetPointer();
  HoverLabel = -1;
  InvalidatePage();
}

void TWinView::LabelClone() {
  const TEtiquette* l = MenuLabel();
  if (!l) return;
  auto copy = std::make_unique<TEtiquette>();
  copy->AssignLabel(*l);
  // The copy belongs to no table cell, so it keeps to its own position instead of the original's
  // cell.
  copy->CellColumn = copy->CellRow = -1;
  // Shifted by 1 both ways, so that the copy does not hide the original, as far as
  // FitLabelPosition allows.
  copy->LabelX = FitLabelPosition(copy->LabelX + 1);
  copy->LabelY = FitLabelPosition(copy->LabelY + 1);
  CurrentDesign->Labels.Append(std::move(copy));
  ResetPointer();
  HoverLabel = -1;
  InvalidatePage();
}

void TWinView::LabelCentre(bool horz, bool vert) {
  TEtiquette* l = MenuLabel();
  if (!l) return;
  if (horz) l->CentreH(PBView->width());
  if (vert) l->CentreV(PBView->height());
  InvalidatePage();
}

void TWinView::InsertText() {
  if (!CurrentDesign || Locked) return;
  auto label = std::make_unique<TEtiquette>();
  // When the dialog is cancelled the new label is simply destroyed; the design takes it over only
  // after it is accepted.
  if (::EditLabel(*label, this)) {
    TEtiquette& l = CurrentDesign->Labels.Append(std::move(label));
    RenderPage();  // gives the new label its screen outline
    l.CentreH(PBView->width());
    l.CentreV(PBView->height());
    // The rendering above still shows the label at its old place, so the page is stale again once
    // it is centred.
    InvalidatePage();
  }
  FrButtons->EditL->setFocus(Qt::OtherFocusReason);
}

// --- the paper menu and the zoom -------------------------------------------

void TWinView::PaperFull() {
  if (!CurrentDesign) return;
  CurrentDesign->PlaceAreaFull(PrintableWidth, PrintableHeight);
  // ShowArea, called from here, also sets the design's AreaWidth and AreaHeight from the new
  // edges.
  RefreshMargins();
  UpdateAreaRect();
}

void TWinView::PaperStandard() {
  if (!CurrentDesign) return;
  CurrentDesign->PlaceAreaInset(PrintableWidth, PrintableHeight);
  RefreshMargins();
  UpdateAreaRect();
}

void TWinView::PaperCentre(bool horz, bool vert) {
  TPap* d = CurrentDesign;
  if (!d) return;
  if (horz) {
    // Taken before the left edge moves. On a sheet 20 wide, an area from 2 to 12 keeps its width
    // of 10 and goes to 5 and 15.
    const Extended w = d->AreaRight - d->AreaLeft;
    d->AreaLeft = (PrintableWidth - w) / 2;
    d->AreaRight = d->AreaLeft + w;
  }
  if (vert) {
    const Extended h = d->AreaBottom - d->AreaTop;
    d->AreaTop = (PrintableHeight - h) / 2;
    d->AreaBottom = d->AreaTop + h;
  }
  RefreshMargins();
  UpdateAreaRect();
}

void TWinView::Zoom() {
  if (!CurrentDesign) return;
  PanelPap->hide();
  PanelButtons->hide();
  PanelZoom->show();
  BtUnZoom->show();
  // The scroll area fills the whole window, so the button must be above it to be seen and clicked.
  BtUnZoom->raise();
  DragState = TDragState::None;
  band_ = {};
  ResetPointer();
  TQtTextMeasurer measurer;
  RenderMetafile(*ZoomMetafile, measurer, *CurrentDesign, true, dmZoom);
  // Warns but goes on: the zoom shows what was recorded up to the stop.
  if (ZoomMetafile->Stopped) QMessageBox::warning(this, "Tesselor", PageTooLargeMessage);
  // Frame size over screen scale gives pixels at real size: 21000 at 26.46 per pixel makes 794. At
  // least 1, so that the image is not null.
  const int w = std::max(1, Nearest(ZoomMetafile->FrameWidth / ScreenScaleX));
  const int h = std::max(1, Nearest(ZoomMetafile->FrameHeight / ScreenScaleY));
  zoomImage_ = QImage(w, h, QImage::Format_RGB32);
  zoomImage_.fill(Qt::white);
  {
    // The block ends the painter before the image is handed to the zoom box.
    QPainter p(&zoomImage_);
    PaintMetafile(*ZoomMetafile, p, 1 / static_cast<double>(ScreenScaleX), 1 / static_cast<double>(ScreenScaleY));
  }
  // The fixed size is what the scroll area takes its scroll range from.
  PBZoom->setFixedSize(w, h);
  PBZoom->update();
}

// --- window events ---------------------------------------------------------

bool TWinView::event(QEvent* e) {
  // Activation is noted here and still passed on, so Qt's own handling is kept.
  if (e->type() == QEvent::WindowActivate) Activated();
  return QWidget::event(e);
}

void TWinView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Relayout();
}

void TWinView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(212, 208, 200));
  // The hatching shows around the sheet, where no child widget covers the window.
  p.fillRect(rect(), QBrush(QColor(160, 160, 160), Qt::BDiagPattern));
}

void TWinView::closeEvent(QCloseEvent* e) {
  e->accept();
  if (OnClose)
    OnClose();
  else
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

bool TWinView::eventFilter(QObject* o, QEvent* e) {
  // Keys of this window before its controls. A key that goes on to a parent
  // comes here again; leaving the zoom twice does nothing more.
  if (e->type() != QEvent::KeyPress || !o->isWidgetType() || static_cast<QWidget*>(o)->window() != this)
    return QWidget::eventFilter(o, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  // Any key pressed in this window leaves the zoom first, and is then handled as usual.
  if (Zoomed()) BtUnZoom->click();
  if (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ControlModifier)) {
    if (OnSwitchWindow) OnSwitchWindow();
    // Swallowed even when no callback is set, so the focused control does not get the key.
    return true;
  }
  if (k->key() == Qt::Key_X && (k->modifiers() & Qt::AltModifier)) {
    close();
    return true;
  }
  return QWidget::eventFilter(o, e);
}
