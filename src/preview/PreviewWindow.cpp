/*
 * Shows the current design as a page scaled to the window and lets the mouse move or resize its
 * area, drag table lines and labels, and open menus, with a button panel below and a full-size
 * zoom view. A change to the design marks the page stale, and the next paint or mouse event
 * renders it into an image that also yields the screen outlines and clef zones Hover tests
 * against. A press turns the hovered item into a drag state, DragTo follows the pointer with a
 * rubber band drawn over the unchanged page, and Release commits the result. Menu and button
 * commands change CurrentDesign directly, then refresh the margins, rectangles or page.
 */
#include "PreviewWindow.h"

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

#include "model/CurrentDesign.h"
#include "model/TextLabel.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "page/PreviewTools.h"
#include "page/TableDrag.h"
#include "designs/miscellaneous/TablePaper.h"
#include "designs/music/StrokeList.h"
#include "QtCanvas.h"
#include "QtExport.h"
#include "canvas/RecordingCanvas.h"
#include "shared/DesignEditor.h"
#include "shared/TextLabelDialog.h"

PreviewWindow* GlobalPreviewWindow = nullptr;

void RefreshPreview() {
  if (GlobalPreviewWindow) GlobalPreviewWindow->RefreshPreview();
}

void LeaveZoom() {
  if (GlobalPreviewWindow) GlobalPreviewWindow->LeaveZoom();
}

// The editor itself is the context object of each connection, so the connections end with it, and
// the handlers look up the global window at call time because it may be gone by then.
void FollowEditor(DesignEditor& frame) {
  QObject::connect(&frame, &DesignEditor::Changed, &frame, [] { RefreshPreview(); });
  QObject::connect(&frame, &DesignEditor::ColorsChanged, &frame, [] { LeaveZoom(); });
  QObject::connect(&frame, &DesignEditor::AreaChanged, &frame, [] {
    if (!GlobalPreviewWindow || !CurrentDesign) return;
    GlobalPreviewWindow->LeaveZoom();
    // A design with a fixed ratio gets handles 0 to 3, the ones with diagonal cursors; the other
    // four would change one side alone.
    GlobalPreviewWindow->SetHandleCount(CurrentDesign->Ratio != 0 ? 4 : 8);
    GlobalPreviewWindow->Relayout();
    GlobalPreviewWindow->UpdateAreaRect();
    GlobalPreviewWindow->RefreshMargins();
  });
}

namespace {
constexpr int kMinClientWidth = 480, kMinClientHeight = 450;

// Indexed by handle number: 0 to 3 are corners, 4 to 7 are sides. Hover depends on this order and
// on SetHandleCount keeping the count at 8 or less.
const Qt::CursorShape kHandleCursor[8] = {Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor,
                                          Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeHorCursor,
                                          Qt::SizeVerCursor,   Qt::SizeHorCursor};

// Hundredths of a millimetre per pixel of a screen side.
Extended ScaleOf(qreal millimetres, int pixels) {
  // One pixel or less gives no usable scale, and zero pixels without a physical size would make
  // the result meaningless, so 96 pixels per inch is assumed. A side of 1920 pixels with no
  // physical size counts as 508 mm, giving 50800 / 1919.7, about 26.46.
  if (pixels <= 1) return 2540.0L / 96;
  if (millimetres <= 0) millimetres = pixels * 25.4 / 96;  // no physical size: 96 pixels per inch
  return Extended(millimetres) * 100 / (pixels - 0.3L);
}
}  // namespace

// The page paint box.
class PreviewBox : public QWidget {
 public:
  PreviewBox(PreviewWindow* view, QWidget* parent) : QWidget(parent), view_(view) {
    // Without tracking, Qt reports moves only while a button is held, and the hover cursors would
    // not change.
    setMouseTracking(true);
    // Qt no longer clears the background before painting, so PaintBox has to cover the whole
    // exposed region itself.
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
    if (e->button() == Qt::LeftButton) view_->DoubleClick(q.x(), q.y());
  }

 private:
  PreviewWindow* view_;
};

// The zoom paint box: the true-colour page at screen scale.
class ZoomBox : public QWidget {
 public:
  ZoomBox(PreviewWindow* view, QWidget* parent) : QWidget(parent), view_(view) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    // Source and target rectangles coincide, so scrolling copies just the newly exposed parts of
    // the image.
    for (const QRect& r : e->region()) p.drawImage(r.topLeft(), view_->zoomImage_, r);
  }

 private:
  PreviewWindow* view_;
};

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window), ZoomMetafile(std::make_unique<Metafile>()) {
  GlobalPreviewWindow = this;
  setWindowTitle("Tesselor : preview");
  setMinimumSize(kMinClientWidth, kMinClientHeight);

  DesignPanel = new QWidget(this);
  DesignPanel->setAutoFillBackground(true);
  QPalette white = DesignPanel->palette();
  white.setColor(QPalette::Window, Qt::white);
  DesignPanel->setPalette(white);
  ViewPaintBox = new PreviewBox(this, DesignPanel);

  ButtonsPanel = new QWidget(this);
  Buttons = new ViewButtons(ButtonsPanel);
  Buttons->OnAreaChanged = [this] { UpdateAreaRect(); };
  Buttons->OnInsertText = [this] { InsertText(); };
  Buttons->OnZoom = [this] { Zoom(); };
  Buttons->OnAutoMargins = [this] {
    QToolButton* b = Buttons->MarginsButton;
    PaperMenu->popup(b->mapToGlobal(QPoint(b->width(), 0)));
  };

  ZoomScroll = new QScrollArea(this);
  ZoomScroll->setBackgroundRole(QPalette::Dark);
  // Created without a parent because setWidget hands ownership to the scroll area.
  ZoomPaintBox = new ZoomBox(this, nullptr);
  ZoomScroll->setWidget(ZoomPaintBox);
  ZoomScroll->hide();
  UnZoomButton = new QPushButton("Un-zoom", this);
  UnZoomButton->setFocusPolicy(Qt::NoFocus);
  UnZoomButton->hide();
  connect(UnZoomButton, &QPushButton::clicked, this, [this] { LeaveZoom(); });

  BuildMenus();
  // Installed on the application so that keys are seen before the focused control gets them;
  // eventFilter then ignores widgets of other windows.
  qApp->installEventFilter(this);
  resize(560, 760);
  if (CurrentDesign) RefreshMargins();
}

PreviewWindow::~PreviewWindow() {
  // A newer window may have taken over the global pointer, which must then stay as it is.
  if (GlobalPreviewWindow == this) GlobalPreviewWindow = nullptr;
}

void PreviewWindow::BuildMenus() {
  LabelMenu = new QMenu(this);
  LabelMenu->addAction("&Bigger", this, [this] { LabelResize(1.25L); });
  LabelMenu->addAction("Smaller", this, [this] { LabelResize(0.75L); });
  LabelMenu->addAction("Erase", this, [this] { LabelErase(); });
  LabelMenu->addAction("Clone", this, [this] { LabelClone(); });
  LabelMenu->addAction("Edit", this, [this] {
    // EditHoverLabel works on HoverLabel, which may have changed since the menu opened, so the
    // label that was right-clicked is put back first.
    HoverLabel = menuLabel_;
    EditHoverLabel();
  });
  LabelMenu->addAction("Center &horz", this, [this] { LabelCentre(true, false); });
  LabelMenu->addAction("Center &vert", this, [this] { LabelCentre(false, true); });
  LabelMenu->addAction("Center b&oth", this, [this] { LabelCentre(true, true); });
  LabelMenu->addAction("Cancel");

  PaperMenu = new QMenu(this);
  PaperMenu->addAction("Full paper", this, [this] { PaperFull(); });
  PaperMenu->addAction("Standard margins", this, [this] { PaperStandard(); });
  PaperMenu->addAction("Center &horz", this, [this] { PaperCentre(true, false); });
  PaperMenu->addAction("Center &vert", this, [this] { PaperCentre(false, true); });
  PaperMenu->addAction("Center &both", this, [this] { PaperCentre(true, true); });
  PaperMenu->addAction("Cancel");

  ClefMenu = new QMenu(this);
  const char* clefs[] = {"No clef", "G clef", "F clef", "C1 clef", "C2 clef", "C3 clef", "C4 clef"};
  // The position in the list is the value passed to ChooseClef, 0 for no clef up to 6, so
  // reordering the captions changes what gets chosen. The value is captured by copy because the
  // loop variable is gone when the action runs.
  for (uint8_t v = 0; v < 7; ++v) ClefMenu->addAction(clefs[v], this, [this, v] { ChooseClef(v); });
  ClefMenu->addAction("Cancel");
}

namespace {
// What the current design offers on the preview besides its drawing, if anything.
PreviewTools* Tools() { return CurrentDesign ? CurrentDesign->KindPreviewTools() : nullptr; }

// The tools of a design whose staves take their clef from the preview, if the current one is.
PreviewTools* ClefDesign() {
  PreviewTools* t = Tools();
  return t && t->ClefsChosenInPreview() ? t : nullptr;
}
}  // namespace

// Built on first use and kept, since Hover asks for it on each move over a clef zone. The glyph's
// polygons are joined into one path, outlined in white first and then filled in black, so that
// just the outer half of the outline remains visible. The hot spot is at (4, 4).
const QCursor& PreviewWindow::FClefCursor() {
  // An F clef, black on a white rim so that it shows on the staves.
  static const QCursor cursor = [] {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    StrokeList::PolygonList glyph = ClefGlyph(cgF).Polygons(2, 4, 26, 26);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const std::vector<Point>& poly : glyph) {
      QPolygonF q;
      for (const Point& pt : poly) q << QPointF(pt.x, pt.y);
      path.addPolygon(q);
      path.closeSubpath();
    }
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.drawPath(path);
    p.fillPath(path, Qt::black);
    return QCursor(pm, 4, 4);
  }();
  return cursor;
}

void PreviewWindow::ChooseClef(uint8_t clef) {
  PreviewTools* m = ClefDesign();
  // HoverStaff still holds the staff found by the Hover that preceded the menu, as ResetPointer
  // leaves it alone. If the design declines the clef, the page is not redrawn.
  if (!m || !m->ChooseClef(HoverStaff, clef)) return;
  InvalidatePage();
}

// --- the page --------------------------------------------------------------

void PreviewWindow::InvalidatePage() {
  // update() only schedules a paint, so several invalidations in one handler cost a single
  // rendering.
  pageStale_ = true;
  ViewPaintBox->update();
}

void PreviewWindow::RenderPage() {
  const QSize s = ViewPaintBox->size();
  if (page_.size() != s) page_ = QImage(s.isEmpty() ? QSize(1, 1) : s, QImage::Format_RGB32);
  DrawResult drawn = RenderPreviewPage(page_, CurrentDesign, AreaRect, HandleCount, Locked);
  // Zones of the previous page must not outlive it, or Hover would find clefs where none are
  // drawn; they are filled again only for a design that takes its clefs from here.
  clefZones_.clear();
  if (ClefDesign()) clefZones_ = std::move(drawn.Zones);
  pageStale_ = false;
}

const QImage& PreviewWindow::Page() {
  // The size test catches a box resized without an invalidation. Mouse handlers call this before
  // Hover because rendering is what refreshes the clef zones and label outlines.
  if (pageStale_ || page_.size() != ViewPaintBox->size()) RenderPage();
  return page_;
}

void PreviewWindow::PaintBox(QPainter& p, const QRegion& dirty) {
  Page();
  // The band is painted over the finished image and not into it, so a drag repaints without
  // rendering the design again.
  PaintPreviewBox(p, page_, dirty, band_);
}

void PreviewWindow::SetBand(const RubberBand& b) {
  // The old band is kept until the repaint rectangles are worked out from both, so that its trace
  // is erased as the new one appears. repaint() draws at once, which keeps the band with the
  // pointer.
  const RubberBand from = band_;
  band_ = b;
  for (const QRect& r : BandRepaint(from, band_)) ViewPaintBox->repaint(r);
}

void PreviewWindow::RefreshPreview() {
  LeaveZoom();
  InvalidatePage();
}

void PreviewWindow::LeaveZoom() {
  // RefreshPreview comes through here on each change, so without a zoom it returns before the
  // relayout.
  if (ZoomScroll->isHidden()) return;
  ZoomScroll->hide();
  DesignPanel->show();
  ButtonsPanel->show();
  UnZoomButton->hide();
  Relayout();
}

// isHidden reports the view's own state, so the answer holds even while the whole window is not on
// screen.
bool PreviewWindow::Zoomed() const { return !ZoomScroll->isHidden(); }

void PreviewWindow::UpdateAreaRect() {
  // Without a design the last rectangle stays, and the handles are still derived from it.
  if (CurrentDesign) AreaRect = PreviewAreaRect(*CurrentDesign);
  Handles = AreaHandles(AreaRect);
  InvalidatePage();
}

void PreviewWindow::SetLocked(bool locked) {
  Locked = locked;
  Buttons->SetButtonsLocked(locked);
  // The mouse handlers return early while locked, so a hover cursor left from before would
  // otherwise stay on.
  ResetPointer();
  InvalidatePage();
}

void PreviewWindow::SetHandleCount(int count) {
  HandleCount = std::clamp(count, 0, 8);
  InvalidatePage();
}

void PreviewWindow::Relayout() {
  const int cw = width(), ch = height();
  // The zoom view is laid out even while hidden, so Zoom has only to show it. The button floats
  // half its width from the right edge and three of its heights above the bottom.
  ZoomScroll->setGeometry(0, 0, cw, ch);
  const QSize bs = UnZoomButton->sizeHint();
  UnZoomButton->setGeometry(cw - 3 * bs.width() / 2, ch - 4 * bs.height(), bs.width(), bs.height());

  const QSize fs = Buttons->sizeHint();
  const int bph = fs.height() + 6;
  ButtonsPanel->setGeometry(0, ch - bph, cw, bph);
  Buttons->setGeometry((cw - fs.width()) / 2, 3, fs.width(), fs.height());

  const int avH = ch - (bph + 6), avW = cw - 6;
  // The page fills whichever side runs out first. With 554 by 654 pixels free and a ratio of 1.4,
  // 654 / 554 is about 1.18 and so less than 1.4: the height stays 654 and the width becomes 654 /
  // 1.4, about 467.
  const Extended ratio = PrintableHeight / PrintableWidth;
  int w, h;
  if (avW > 0 && Extended(avH) / avW >= ratio) {
    w = cw - 6;
    h = Nearest(avW * ratio);
  } else {
    h = avH;
    w = Nearest(avH / ratio);
  }
  // A very small window can give zero or negative sizes, and the scale below divides by them.
  w = std::max(w, 1), h = std::max(h, 1);
  DesignPanel->setGeometry((cw - w) / 2, (ch - bph - h) / 2, w, h);
  ViewPaintBox->setGeometry(0, 0, w, h);

  // The scale is taken from the longer side, where rounding to whole pixels makes the smaller
  // relative error.
  PreviewCmPerPixel = ViewPaintBox->width() > ViewPaintBox->height() ? PrintableWidth / ViewPaintBox->width()
                                                         : PrintableHeight / ViewPaintBox->height();
  // The smallest whole number of pixels that spans more than 5 units: at 0.03 per pixel, 166.67 is
  // cut to 166 and gives 167.
  MinAreaPixels = TruncInt(5 / PreviewCmPerPixel) + 1;
  // Comes last, so that the area rectangle and handles are renewed after the box and the scale
  // have their new values.
  UpdateAreaRect();
}

// A drag interrupted by leaving the window is given up here. The scale is read again because the
// window may now be on another screen, and the page is invalidated only when it differs.
void PreviewWindow::Activated() {
  DragState = DragTarget::None;
  band_ = {};
  const QScreen* s = screen();
  if (!s) return;
  const QSize px = s->geometry().size();
  const QSizeF mm = s->physicalSize();
  const Extended sx = ScaleOf(mm.width(), px.width()), sy = ScaleOf(mm.height(), px.height());
  if (sx != ScreenScaleX || sy != ScreenScaleY) {
    ScreenScaleX = sx;
    ScreenScaleY = sy;
    InvalidatePage();
  }
}

void PreviewWindow::RefreshMargins() {
  if (CurrentDesign) Buttons->ShowArea(*CurrentDesign);
}

void PreviewWindow::SetUnitCaptions() { Buttons->SetUnitCaptions(); }

int PreviewWindow::ButtonsPanelWidth() const { return Buttons->sizeHint().width(); }

// --- the mouse -------------------------------------------------------------

void PreviewWindow::ResetPointer() {
  // HoverLabel and HoverStaff are deliberately not part of the reset: menu commands still read the
  // staff, and callers that must forget the label set it to -1 themselves.
  ViewPaintBox->setCursor(Qt::ArrowCursor);
  hoverHandle_ = -1;
  hoverArea_ = false;
  HoverColumn = HoverRow = -1;
  hoverClef_ = false;
}

// The first hit wins, in the order handles, table line, labels, clef zones, area. What lies on top
// of the area is thus found before the area, and of two overlapping labels the one earlier in the
// list is taken. HoverStaff means something only after hoverClef_ was set.
void PreviewWindow::Hover(int x, int y) {
  hoverHandle_ = -1;
  hoverArea_ = false;
  hoverClef_ = false;
  HoverLabel = -1;
  HoverColumn = HoverRow = -1;
  for (int i = 0; i < HandleCount; ++i)
    if (InRect(Handles[i], x, y)) {
      hoverHandle_ = i;
      ViewPaintBox->setCursor(kHandleCursor[i]);
      return;
    }
  if (TableHover(x, y)) return;
  if (CurrentDesign) {
    TextLabelList& labels = CurrentDesign->Labels;
    for (size_t i = 0; i < labels.Count(); ++i)
      if (labels[i].Region.Contains(x, y)) {
        HoverLabel = static_cast<int32_t>(i);
        ViewPaintBox->setCursor(Qt::PointingHandCursor);
        return;
      }
    if (const PreviewTools* m = ClefDesign()) {
      for (const DrawZone& z : clefZones_)
        if (InRect({z.Left, z.Top, z.Right, z.Bottom}, x, y)) {
          HoverStaff = m->StaffOfZone(z.Index);
          hoverClef_ = true;
          ViewPaintBox->setCursor(FClefCursor());
          return;
        }
      ViewPaintBox->setCursor(Qt::ArrowCursor);
    }
  }
  hoverArea_ = InRect(AreaRect, x, y);
  ViewPaintBox->setCursor(hoverArea_ ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void PreviewWindow::MouseDown(Qt::MouseButton button, int x, int y) {
  // A second button pressed during a drag is ignored, so the drag state and its start point
  // survive.
  if (Locked || !CurrentDesign || DragState != DragTarget::None) return;
  Page();  // the labels' screen outlines belong to the page as shown
  Hover(x, y);
  if (button == Qt::LeftButton) {
    if (hoverHandle_ >= 0) {
      StartHandleDrag(hoverHandle_);
    } else if (HoverColumn >= 0 || HoverRow >= 0) {
      TableLineDown();
    } else if (HoverLabel >= 0) {
      const TextLabel& l = CurrentDesign->Labels[size_t(HoverLabel)];
      DragState = DragTarget::Label;
      DragX = x, DragY = y;
      RubberBand b;
      b.kind = RubberBand::rbLabel;
      // Both outlines start equal; DragTo then updates outline alone, so selected keeps marking
      // where the label was picked up.
      b.outline = b.selected = l.Outline;
      SetBand(b);
    } else if (hoverClef_) {
      ClefMenu->popup(ViewPaintBox->mapToGlobal(QPoint(x, y)));
    } else if (hoverArea_) {
      DragState = DragTarget::Move;
      DragX = x, DragY = y;
      MovingRect = AreaRect;
      SetBand({RubberBand::rbRect, MovingRect, {}, {}});
    }
  } else if (button == Qt::RightButton) {
    if (hoverHandle_ >= 0 || HoverColumn >= 0 || HoverRow >= 0) return;
    const QPoint at = ViewPaintBox->mapToGlobal(QPoint(x, y));
    if (HoverLabel >= 0) {
      // popup() returns at once and later hovering changes HoverLabel, so the menu's label is
      // remembered separately.
      menuLabel_ = HoverLabel;
      LabelMenu->popup(at);
    } else if (hoverArea_ && Tools() && Tools()->FlagsParts()) {
      // For a design that flags parts, a right click inside the area opens no paper menu, even if
      // nothing was toggled there.
      if (Tools()->TogglePartAt(AreaRect, Tools()->LinesAreColumns(), x, y)) InvalidatePage();
    } else if (hoverClef_) {
      ClefMenu->popup(at);
    } else {
      PaperMenu->popup(at);
    }
  }
}

void PreviewWindow::StartHandleDrag(int i) {
  DragState = HandleDragState(i);
  const Point at = HandleDragStart(AreaRect, i);
  DragX = at.x, DragY = at.y;
  // The pointer sits exactly on the edge it moves from now on.
  QCursor::setPos(ViewPaintBox->mapToGlobal(QPoint(DragX, DragY)));
  SetBand({RubberBand::rbRect, AreaRect, {}, {}});
}

PreviewPaintBox PreviewWindow::Box() const {
  // The box limits are the last valid pixel positions, one less than the size: a width of 467
  // gives 466.
  return {PreviewCmPerPixel, MinAreaPixels, ViewPaintBox->width() - 1, ViewPaintBox->height() - 1, PrintableWidth, PrintableHeight};
}

void PreviewWindow::MouseMove(int x, int y) {
  if (Locked || !CurrentDesign) return;
  if (DragState == DragTarget::None) {
    Page();
    Hover(x, y);
  } else {
    DragTo(x, y);
  }
}

void PreviewWindow::DragTo(int x, int y) {
  Design& d = *CurrentDesign;
  if (DragState == DragTarget::Label) {
    // The index is checked on each move, as the label list may have become shorter since the
    // press.
    if (HoverLabel < 0 || size_t(HoverLabel) >= d.Labels.Count()) return;
    TextLabel& l = d.Labels[size_t(HoverLabel)];
    // The label moves by the step since the last event, and the start point follows. Pointer
    // positions 100, 104 and 109 give steps of 4 and 5, 9 in all.
    l.MoveBy(x - DragX, y - DragY);
    DragX = x, DragY = y;
    RubberBand b = band_;
    b.outline = l.Outline;
    SetBand(b);
    return;
  }
  if (DragState == DragTarget::RowLine || DragState == DragTarget::ColumnLine) {
    // The drag values travel in a local struct, and its position is read back afterwards so that
    // the next move goes on from there.
    AreaDrag drag{DragState, DragX, DragY, MovingRect};
    SetBand({RubberBand::rbRect, DragTableLineTo(AreaRect, drag, x, y), {}, {}});
    DragX = drag.X, DragY = drag.Y;
    return;
  }
  // Relies on the enum keeping the moving and resizing states together, from Move to BottomLeft.
  if (DragState < DragTarget::Move || DragState > DragTarget::BottomLeft) return;
  AreaDrag drag{DragState, DragX, DragY, MovingRect};
  const Rect band = DragAreaTo(d, AreaRect, drag, x, y, Box());
  DragX = drag.X, DragY = drag.Y, MovingRect = drag.Moving;
  if (DragState == DragTarget::Move) {
    // While the whole area moves, the panel shows figures worked out from MovingRect; while an
    // edge is dragged, it shows those of the design.
    AreaBox moving = MovingArea(d, MovingRect, Box());
    Buttons->ShowArea(moving);
  } else {
    Buttons->ShowArea(d);
  }
  SetBand({RubberBand::rbRect, band, {}, {}});
}

void PreviewWindow::MouseUp(Qt::MouseButton button, int, int) {
  // The release position is not used: the drop happens at DragX and DragY, as the last move left
  // them.
  if (Locked || button == Qt::RightButton || !CurrentDesign || DragState == DragTarget::None) return;
  Release();
}

void PreviewWindow::Release() {
  Design& d = *CurrentDesign;
  if (DragState == DragTarget::Label) {
    if (HoverLabel >= 0 && size_t(HoverLabel) < d.Labels.Count()) {
      TextLabel& l = d.Labels[size_t(HoverLabel)];
      // The label is brought inside the box before its place is settled, either by the table cell
      // or by UpdatePosition.
      l.KeepInside(ViewPaintBox->width(), ViewPaintBox->height());
      // Dropped on a table: the label keeps to the cell under the pointer, or is free again.
      const PreviewTools* t = d.KindPreviewTools();
      if (!t || !t->DropLabel(AreaRect, l, DragX, DragY)) l.UpdatePosition();
    }
    HoverLabel = -1;
  } else if (DragState == DragTarget::RowLine || DragState == DragTarget::ColumnLine) {
    TableLineDrop();
  } else {
    AreaRect = ReleaseArea(d, AreaRect, {DragState, DragX, DragY, MovingRect}, Box());
    // The panel and the area's size follow the area as released: the outputs draw with that size.
    Buttons->ShowArea(d);
  }
  Handles = AreaHandles(AreaRect);
  // DragState is cleared only after the drop, which still reads it. The band can be dropped
  // without SetBand because the whole box is repainted below.
  band_ = {};
  DragState = DragTarget::None;
  ResetPointer();
  pageStale_ = true;
  ViewPaintBox->repaint();
}

void PreviewWindow::DoubleClick(int x, int y) {
  if (Locked || !CurrentDesign) return;
  // The click before a double click ends in Release, which sets HoverLabel to -1, so the label has
  // to be found again.
  Page();
  Hover(x, y);
  if (HoverLabel >= 0) EditHoverLabel();
  ResetPointer();
  DragState = DragTarget::None;
}

// --- tables ----------------------------------------------------------------

bool PreviewWindow::TableHover(int x, int y) {
  const PreviewTools* t = Tools();
  if (!t) return false;
  // A design offers either column lines or row lines here, so at most one of HoverColumn and
  // HoverRow is set. Returning true ends the search in Hover.
  const bool columns = t->LinesAreColumns();
  const int32_t i = t->LineAt(AreaRect, columns, x, y);
  if (i < 0) return false;
  (columns ? HoverColumn : HoverRow) = i;
  ViewPaintBox->setCursor(columns ? Qt::SplitHCursor : Qt::SplitVCursor);
  return true;
}

void PreviewWindow::TableLineDown() {
  const PreviewTools* t = Tools();
  if (!t) return;
  const bool columns = HoverColumn >= 0;
  const AreaDrag drag = t->StartLineDrag(AreaRect, columns, columns ? HoverColumn : HoverRow);
  // The design can refuse to have this line dragged; the state then stays None and later moves
  // just hover.
  if (drag.State == DragTarget::None) return;
  DragState = drag.State;
  DragX = drag.X, DragY = drag.Y;
  SetBand({RubberBand::rbRect, TableLineBand(AreaRect, drag), {}, {}});
}

void PreviewWindow::TableLineDrop() {
  PreviewTools* t = Tools();
  if (!t) return;
  // The index found at the press is still valid, since MouseMove does not hover during a drag and
  // ResetPointer runs after the drop.
  const int32_t line = DragState == DragTarget::ColumnLine ? HoverColumn : HoverRow;
  if (line >= 0) t->DropLine(AreaRect, {DragState, DragX, DragY, AreaRect}, line);
}

// --- labels ----------------------------------------------------------------

TextLabel* PreviewWindow::MenuLabel() {
  // Checked on each use because labels may have gone while the menu was open. The pointer is meant
  // for immediate use, before the list changes.
  if (!CurrentDesign || menuLabel_ < 0 || size_t(menuLabel_) >= CurrentDesign->Labels.Count()) return nullptr;
  return &CurrentDesign->Labels[size_t(menuLabel_)];
}

void PreviewWindow::EditHoverLabel() {
  if (Locked || !CurrentDesign || HoverLabel < 0 || size_t(HoverLabel) >= CurrentDesign->Labels.Count()) return;
  if (::EditLabel(CurrentDesign->Labels[size_t(HoverLabel)], this)) InvalidatePage();
  ResetPointer();
  DragState = DragTarget::None;
}

void PreviewWindow::LabelResize(Extended factor) {
  if (TextLabel* l = MenuLabel()) {
    // Before fitting, 12 becomes 15 with Bigger, and Smaller then gives 11.25, so the two do not
    // undo each other.
    l->LabelFontSize = FitLabelFontSize(l->LabelFontSize * factor);
    ResetPointer();
    HoverLabel = -1;
    InvalidatePage();
  }
}

void PreviewWindow::LabelErase() {
  if (!MenuLabel()) return;
  CurrentDesign->Labels.Delete(size_t(menuLabel_));
  // Deleting shifts the later labels down by one, so a kept index would point to a different
  // label.
  menuLabel_ = -1;
  ResetPointer();
  HoverLabel = -1;
  InvalidatePage();
}

void PreviewWindow::LabelClone() {
  const TextLabel* l = MenuLabel();
  if (!l) return;
  auto copy = std::make_unique<TextLabel>();
  copy->AssignLabel(*l);
  // The copy does not inherit the original's table cell, and it is shifted by 1 both ways so that
  // it does not hide the original.
  copy->CellColumn = copy->CellRow = -1;
  copy->LabelX = FitLabelPosition(copy->LabelX + 1);
  copy->LabelY = FitLabelPosition(copy->LabelY + 1);
  CurrentDesign->Labels.Append(std::move(copy));
  ResetPointer();
  HoverLabel = -1;
  InvalidatePage();
}

void PreviewWindow::LabelCentre(bool horz, bool vert) {
  TextLabel* l = MenuLabel();
  if (!l) return;
  if (horz) l->CentreH(ViewPaintBox->width());
  if (vert) l->CentreV(ViewPaintBox->height());
  InvalidatePage();
}

void PreviewWindow::InsertText() {
  if (!CurrentDesign || Locked) return;
  auto label = std::make_unique<TextLabel>();
  // If the dialog is cancelled, the label is still owned here and disappears with the pointer.
  if (::EditLabel(*label, this)) {
    TextLabel& l = CurrentDesign->Labels.Append(std::move(label));
    RenderPage();  // gives the new label its screen outline
    l.CentreH(ViewPaintBox->width());
    l.CentreV(ViewPaintBox->height());
    InvalidatePage();
  }
  Buttons->LeftEdit->setFocus(Qt::OtherFocusReason);
}

// --- the paper menu and the zoom -------------------------------------------

void PreviewWindow::PaperFull() {
  if (!CurrentDesign) return;
  CurrentDesign->PlaceAreaFull(PrintableWidth, PrintableHeight);
  RefreshMargins();
  UpdateAreaRect();
}

void PreviewWindow::PaperStandard() {
  if (!CurrentDesign) return;
  CurrentDesign->PlaceAreaInset(PrintableWidth, PrintableHeight);
  RefreshMargins();
  UpdateAreaRect();
}

void PreviewWindow::PaperCentre(bool horz, bool vert) {
  Design* d = CurrentDesign;
  if (!d) return;
  if (horz) {
    // The width is taken before the left edge moves. With 19 printable and an area from 3 to 13,
    // the width is 10 and the area ends up from 4.5 to 14.5.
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

void PreviewWindow::Zoom() {
  if (!CurrentDesign) return;
  DesignPanel->hide();
  ButtonsPanel->hide();
  ZoomScroll->show();
  UnZoomButton->show();
  UnZoomButton->raise();
  // A drag under way is dropped, since the page box is hidden and its release may not arrive.
  DragState = DragTarget::None;
  band_ = {};
  ResetPointer();
  QtTextMeasurer measurer;
  RenderMetafile(*ZoomMetafile, measurer, *CurrentDesign, true, dmZoom);
  // A stopped drawing is still shown, as far as it was recorded.
  if (ZoomMetafile->Stopped) QMessageBox::warning(this, "Tesselor", PageTooLargeMessage);
  // Frame size and scale are both in 0.01 mm, so the quotient is in pixels: 21000 / 26.4625 gives
  // about 794. At least one pixel is kept so that the image is valid.
  const int w = std::max(1, Nearest(ZoomMetafile->FrameWidth / ScreenScaleX));
  const int h = std::max(1, Nearest(ZoomMetafile->FrameHeight / ScreenScaleY));
  zoomImage_ = QImage(w, h, QImage::Format_RGB32);
  zoomImage_.fill(Qt::white);
  {
    // The block ends the painter before the image is shown, as drawing on it must be finished by
    // then.
    QPainter p(&zoomImage_);
    PaintMetafile(*ZoomMetafile, p, 1 / static_cast<double>(ScreenScaleX), 1 / static_cast<double>(ScreenScaleY));
  }
  // The fixed size is what makes the scroll area offer scroll bars when the page is larger than
  // the window.
  ZoomPaintBox->setFixedSize(w, h);
  ZoomPaintBox->update();
}

// --- window events ---------------------------------------------------------

bool PreviewWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Activated();
  return QWidget::event(e);
}

void PreviewWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Relayout();
}

void PreviewWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(212, 208, 200));
  // The pattern brush leaves its gaps unpainted, so the solid colour has to go down first.
  p.fillRect(rect(), QBrush(QColor(160, 160, 160), Qt::BDiagPattern));
}

void PreviewWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  if (OnClose)
    OnClose();
  else
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

bool PreviewWindow::eventFilter(QObject* o, QEvent* e) {
  // Keys of this window before its controls. A key that goes on to a parent
  // comes here again; leaving the zoom twice does nothing more.
  if (e->type() != QEvent::KeyPress || !o->isWidgetType() || static_cast<QWidget*>(o)->window() != this)
    return QWidget::eventFilter(o, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  // Any key leaves the zoom and is then still handled as usual, so Alt+X closes the window from
  // there as well.
  if (Zoomed()) UnZoomButton->click();
  if (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ControlModifier)) {
    if (OnSwitchWindow) OnSwitchWindow();
    // The key is swallowed even with no handler set, so that Ctrl+Tab does not reach the controls.
    return true;
  }
  if (k->key() == Qt::Key_X && (k->modifiers() & Qt::AltModifier)) {
    close();
    return true;
  }
  return QWidget::eventFilter(o, e);
}
