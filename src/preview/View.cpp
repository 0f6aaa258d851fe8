#include "preview/View.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "app/MainOps.h"
#include "model/Current.h"
#include "model/Etiquettes.h"
#include "model/Pap.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "platform/QtCanvas.h"
#include "platform/QtExport.h"
#include "platform/Recording.h"
#include "toolkit/FrameRegistry.h"
#include "toolkit/WinEtiquettes.h"

TWinView* WinView = nullptr;

void RefreshPreview() {
  if (WinView) WinView->RefreshPreview();
}

void LeaveZoom() {
  if (WinView) WinView->LeaveZoom();
}

void FollowEditor(TFrEditor& frame) {
  QObject::connect(&frame, &TFrEditor::Changed, &frame, [] { RefreshPreview(); });
  QObject::connect(&frame, &TFrEditor::ColoursChanged, &frame, [] { LeaveZoom(); });
}

namespace {
constexpr TColour kRed = 0x000000FF;
constexpr int kHandleSize = 6;
constexpr int kMinClientWidth = 480, kMinClientHeight = 450;

const Qt::CursorShape kHandleCursor[8] = {Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor,
                                          Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeHorCursor,
                                          Qt::SizeVerCursor,   Qt::SizeHorCursor};

std::vector<TPoint> Corners(const TRect& r) {
  return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
}

QRect Bounds(const std::array<TPoint, 5>& pts) {
  int l = pts[0].x, t = pts[0].y, r = l, b = t;
  for (const TPoint& p : pts) {
    l = std::min(l, p.x), t = std::min(t, p.y);
    r = std::max(r, p.x), b = std::max(b, p.y);
  }
  return QRect(QPoint(l, t), QPoint(r, b));
}

// Hundredths of a millimetre per pixel of a screen side.
Extended ScaleOf(qreal millimetres, int pixels) {
  if (pixels <= 1) return 2540.0L / 96;
  if (millimetres <= 0) millimetres = pixels * 25.4 / 96;  // no physical size: 96 pixels per inch
  return Extended(millimetres) * 100 / (pixels - 0.3L);
}
}  // namespace

std::array<TRect, 8> AreaHandles(const TRect& a) {
  const int mx = (a.left + a.right - 3) / 2, my = (a.top + a.bottom - 3) / 2;
  const int s = kHandleSize;
  return {TRect{a.left, a.top, a.left + s, a.top + s},
          TRect{a.right - s, a.top, a.right, a.top + s},
          TRect{a.right - s, a.bottom - s, a.right, a.bottom},
          TRect{a.left, a.bottom - s, a.left + s, a.bottom},
          TRect{mx, a.top, mx + s, a.top + s},
          TRect{a.right - s, my, a.right, my + s},
          TRect{mx, a.bottom - s, mx + s, a.bottom},
          TRect{a.left, my, a.left + s, my + s}};
}

bool InRect(const TRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void RenderPreviewPage(QImage& page, TPap* design, const TRect& area, int handleCount, bool locked) {
  page.fill(Qt::white);
  if (!design) return;
  if (design->AreaWidth <= 0 || design->AreaHeight <= 0) design->UpdateAreaSize();
  QPainter p(&page);
  TQtCanvas c(p, 1 / static_cast<double>(ScreenScaleX), 1 / static_cast<double>(ScreenScaleY));
  PreviewPage(c, *design, area);
  if (locked) return;
  c.SetPen({kRed, 0, TPenStyle::psSolid, TPenMode::pmCopy});
  c.SetBrush({kRed, TBrushStyle::bsSolid});
  c.Polyline(Corners(area));
  const std::array<TRect, 8> h = AreaHandles(area);
  for (int i = 0; i < std::clamp(handleCount, 0, 8); ++i) c.FillRect(h[i]);
}

std::vector<QRect> BandRects(const TRubberBand& b) {
  if (b.kind == TRubberBand::rbRect) {
    const int l = std::min(b.rect.left, b.rect.right), t = std::min(b.rect.top, b.rect.bottom);
    const int r = std::max(b.rect.left, b.rect.right), bt = std::max(b.rect.top, b.rect.bottom);
    // The four sides only: a thin frame is cheap to repaint whatever the area's size.
    return {QRect(l - 1, t - 1, r - l + 3, 3), QRect(r - 1, t - 1, 3, bt - t + 3), QRect(l - 1, bt - 1, r - l + 3, 3),
            QRect(l - 1, t - 1, 3, bt - t + 3)};
  }
  if (b.kind == TRubberBand::rbLabel)
    return {Bounds(b.outline).adjusted(-2, -2, 2, 2), Bounds(b.selected).adjusted(-2, -2, 2, 2)};
  return {};
}

std::vector<QRect> BandRepaint(const TRubberBand& from, const TRubberBand& to) {
  // Painting through a clip of many thin rectangles costs far more than a
  // few small repaints: each side's old and new place go together.
  constexpr qint64 kSmall = 100000;  // pixels
  std::vector<QRect> a = BandRects(from), b = BandRects(to);
  if (a.size() != b.size()) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  std::vector<QRect> out;
  for (size_t i = 0; i < a.size(); ++i) {
    const QRect u = a[i] | b[i];
    if (qint64(u.width()) * u.height() <= kSmall) {
      out.push_back(u);
    } else {
      out.push_back(a[i]);
      out.push_back(b[i]);
    }
  }
  return out;
}

namespace {
// Exclusive-or of the band's colour with the page, dotted, as seen on screen.
constexpr QRgb kXorAqua = 0x0000FFFF;

// One side of a rectangle band: a one-pixel strip of the page with every other pixel inverted.
void PaintXorStrip(QPainter& p, const QImage& page, const QRect& side, const QRect& within) {
  const QRect strip = side & page.rect() & within;
  if (strip.isEmpty()) return;
  QImage s = page.copy(strip).convertToFormat(QImage::Format_RGB32);
  const bool horizontal = strip.height() == 1;
  const int n = horizontal ? strip.width() : strip.height();
  for (int i = 0; i < n; ++i) {
    const int x = strip.left() + (horizontal ? i : 0), y = strip.top() + (horizontal ? 0 : i);
    if ((x + y) & 1) continue;
    reinterpret_cast<QRgb*>(s.scanLine(horizontal ? 0 : i))[horizontal ? i : 0] ^= kXorAqua;
  }
  p.drawImage(strip.topLeft(), s);
}

void PolylinePixels(const std::array<TPoint, 5>& pts, const std::function<void(int, int, int)>& at) {
  int k = 0;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    int x = pts[i].x, y = pts[i].y;
    const int x1 = pts[i + 1].x, y1 = pts[i + 1].y;
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y), sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    int err = dx + dy;
    // Each segment leaves out its last pixel, where the next one starts.
    while (x != x1 || y != y1) {
      at(x, y, k++);
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x += sx;
      if (e2 <= dx) err += dx, y += sy;
    }
  }
}
}  // namespace

void PaintPreviewBox(QPainter& p, const QImage& page, const QRegion& dirty, const TRubberBand& b) {
  for (const QRect& r : dirty) p.drawImage(r.topLeft(), page, r);
  const QRect within = dirty.boundingRect();
  if (b.kind == TRubberBand::rbRect) {
    const int l = std::min(b.rect.left, b.rect.right), t = std::min(b.rect.top, b.rect.bottom);
    const int r = std::max(b.rect.left, b.rect.right), bt = std::max(b.rect.top, b.rect.bottom);
    PaintXorStrip(p, page, QRect(l, t, r - l + 1, 1), within);
    if (bt > t) PaintXorStrip(p, page, QRect(l, bt, r - l + 1, 1), within);
    if (bt - t > 1) {
      PaintXorStrip(p, page, QRect(l, t + 1, 1, bt - t - 1), within);
      if (r > l) PaintXorStrip(p, page, QRect(r, t + 1, 1, bt - t - 1), within);
    }
  } else if (b.kind == TRubberBand::rbLabel) {
    const auto red = [&](QPainter& q) {
      TQtCanvas c(q, 1, 1);
      c.SetPen({kRed, 0, TPenStyle::psSolid, TPenMode::pmCopy});
      c.Polyline(std::vector<TPoint>(b.selected.begin(), b.selected.end()));
    };
    red(p);
    const QRect box = Bounds(b.outline) & page.rect();
    if (box.isEmpty()) return;
    QImage s = page.copy(box).convertToFormat(QImage::Format_RGB32);
    {
      QPainter q(&s);
      q.translate(-box.topLeft());
      red(q);
    }
    std::vector<uint8_t> done(size_t(box.width()) * size_t(box.height()), 0);
    PolylinePixels(b.outline, [&](int x, int y, int k) {
      if ((k & 1) || !box.contains(x, y)) return;
      const int u = x - box.left(), v = y - box.top();
      uint8_t& d = done[size_t(v) * size_t(box.width()) + size_t(u)];
      if (d) return;
      d = 1;
      reinterpret_cast<QRgb*>(s.scanLine(v))[u] ^= kXorAqua;
    });
    p.drawImage(box.topLeft(), s);
  }
}

// The page paint box.
class TPreviewBox : public QWidget {
 public:
  TPreviewBox(TWinView* view, QWidget* parent) : QWidget(parent), view_(view) {
    setMouseTracking(true);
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
  TWinView* view_;
};

// The zoom paint box: the true-colour page at screen scale.
class TZoomBox : public QWidget {
 public:
  TZoomBox(TWinView* view, QWidget* parent) : QWidget(parent), view_(view) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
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
  PBView = new TPreviewBox(this, PanelPap);

  PanelButtons = new QWidget(this);
  FrButtons = new TFrViewButtons(PanelButtons);
  FrButtons->OnAreaChanged = [this] { UpdateAreaRect(); };
  FrButtons->OnInsertText = [this] { InsertText(); };
  FrButtons->OnZoom = [this] { Zoom(); };
  FrButtons->OnAutoMargins = [this] {
    QToolButton* b = FrButtons->BtMargins;
    PopupPaper->popup(b->mapToGlobal(QPoint(b->width(), 0)));
  };

  PanelZoom = new QScrollArea(this);
  PanelZoom->setBackgroundRole(QPalette::Dark);
  PBZoom = new TZoomBox(this, nullptr);
  PanelZoom->setWidget(PBZoom);
  PanelZoom->hide();
  BtUnZoom = new QPushButton("Un-zoom", this);
  BtUnZoom->setFocusPolicy(Qt::NoFocus);
  BtUnZoom->hide();
  connect(BtUnZoom, &QPushButton::clicked, this, [this] { LeaveZoom(); });

  BuildMenus();
  qApp->installEventFilter(this);
  resize(560, 760);
  if (CurrentDesign) RefreshMargins();
}

TWinView::~TWinView() {
  if (WinView == this) WinView = nullptr;
}

void TWinView::BuildMenus() {
  PopupEtiq = new QMenu(this);
  PopupEtiq->addAction("&Bigger", this, [this] { LabelResize(1.25L); });
  PopupEtiq->addAction("Smaller", this, [this] { LabelResize(0.75L); });
  PopupEtiq->addAction("Erase", this, [this] { LabelErase(); });
  PopupEtiq->addAction("Clone", this, [this] { LabelClone(); });
  PopupEtiq->addAction("Edit", this, [this] {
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
}

// --- the page --------------------------------------------------------------

void TWinView::InvalidatePage() {
  pageStale_ = true;
  PBView->update();
}

void TWinView::RenderPage() {
  const QSize s = PBView->size();
  if (page_.size() != s) page_ = QImage(s.isEmpty() ? QSize(1, 1) : s, QImage::Format_RGB32);
  RenderPreviewPage(page_, CurrentDesign, AreaRect, HandleCount, Locked);
  pageStale_ = false;
}

const QImage& TWinView::Page() {
  if (pageStale_ || page_.size() != PBView->size()) RenderPage();
  return page_;
}

void TWinView::PaintBox(QPainter& p, const QRegion& dirty) {
  Page();
  PaintPreviewBox(p, page_, dirty, band_);
}

void TWinView::SetBand(const TRubberBand& b) {
  const TRubberBand from = band_;
  band_ = b;
  for (const QRect& r : BandRepaint(from, band_)) PBView->repaint(r);
}

void TWinView::RefreshPreview() {
  LeaveZoom();
  InvalidatePage();
}

void TWinView::LeaveZoom() {
  if (PanelZoom->isHidden()) return;
  PanelZoom->hide();
  PanelPap->show();
  PanelButtons->show();
  BtUnZoom->hide();
  Relayout();
}

bool TWinView::Zoomed() const { return !PanelZoom->isHidden(); }

void TWinView::UpdateAreaRect() {
  if (CurrentDesign) AreaRect = PreviewAreaRect(*CurrentDesign);
  Handles = AreaHandles(AreaRect);
  InvalidatePage();
}

void TWinView::SetLocked(bool locked) {
  Locked = locked;
  FrButtons->SetButtonsLocked(locked);
  ResetPointer();
  InvalidatePage();
}

void TWinView::SetHandleCount(int count) {
  HandleCount = std::clamp(count, 0, 8);
  InvalidatePage();
}

void TWinView::Relayout() {
  const int cw = width(), ch = height();
  PanelZoom->setGeometry(0, 0, cw, ch);
  const QSize bs = BtUnZoom->sizeHint();
  BtUnZoom->setGeometry(cw - 3 * bs.width() / 2, ch - 4 * bs.height(), bs.width(), bs.height());

  const QSize fs = FrButtons->sizeHint();
  const int bph = fs.height() + 6;
  PanelButtons->setGeometry(0, ch - bph, cw, bph);
  FrButtons->setGeometry((cw - fs.width()) / 2, 3, fs.width(), fs.height());

  const int avH = ch - (bph + 6), avW = cw - 6;
  const Extended ratio = PrintableHeight / PrintableWidth;
  int w, h;
  if (avW > 0 && Extended(avH) / avW >= ratio) {
    w = cw - 6;
    h = Nearest(avW * ratio);
  } else {
    h = avH;
    w = Nearest(avH / ratio);
  }
  w = std::max(w, 1), h = std::max(h, 1);
  PanelPap->setGeometry((cw - w) / 2, (ch - bph - h) / 2, w, h);
  PBView->setGeometry(0, 0, w, h);

  PreviewCmPerPixel = PBView->width() > PBView->height() ? PrintableWidth / PBView->width()
                                                         : PrintableHeight / PBView->height();
  MinAreaPixels = TruncInt(5 / PreviewCmPerPixel) + 1;
  UpdateAreaRect();
}

void TWinView::Activated() {
  DragState = TDragState::None;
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
}

void TWinView::Hover(int x, int y) {
  hoverHandle_ = -1;
  hoverArea_ = false;
  HoverLabel = -1;
  for (int i = 0; i < HandleCount; ++i)
    if (InRect(Handles[i], x, y)) {
      hoverHandle_ = i;
      PBView->setCursor(kHandleCursor[i]);
      return;
    }
  if (CurrentDesign) {
    TListEtiquettes& labels = CurrentDesign->Labels;
    for (size_t i = 0; i < labels.Count(); ++i)
      if (labels[i].Region.Contains(x, y)) {
        HoverLabel = static_cast<int32_t>(i);
        PBView->setCursor(Qt::PointingHandCursor);
        return;
      }
  }
  hoverArea_ = InRect(AreaRect, x, y);
  PBView->setCursor(hoverArea_ ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void TWinView::MouseDown(Qt::MouseButton button, int x, int y) {
  if (Locked || !CurrentDesign || DragState != TDragState::None) return;
  Page();  // the labels' screen outlines belong to the page as shown
  Hover(x, y);
  if (button == Qt::LeftButton) {
    if (hoverHandle_ >= 0) {
      StartHandleDrag(hoverHandle_);
    } else if (HoverLabel >= 0) {
      const TEtiquette& l = CurrentDesign->Labels[size_t(HoverLabel)];
      DragState = TDragState::Label;
      DragX = x, DragY = y;
      TRubberBand b;
      b.kind = TRubberBand::rbLabel;
      b.outline = b.selected = l.Outline;
      SetBand(b);
    } else if (hoverArea_) {
      DragState = TDragState::Move;
      DragX = x, DragY = y;
      MovingRect = AreaRect;
      SetBand({TRubberBand::rbRect, MovingRect, {}, {}});
    }
  } else if (button == Qt::RightButton) {
    if (hoverHandle_ >= 0) return;
    const QPoint at = PBView->mapToGlobal(QPoint(x, y));
    if (HoverLabel >= 0) {
      menuLabel_ = HoverLabel;
      PopupEtiq->popup(at);
    } else {
      PopupPaper->popup(at);
    }
  }
}

void TWinView::StartHandleDrag(int i) {
  DragState = HandleDragState(i);
  const TPoint at = HandleDragStart(AreaRect, i);
  DragX = at.x, DragY = at.y;
  // The pointer sits exactly on the edge it moves from now on.
  QCursor::setPos(PBView->mapToGlobal(QPoint(DragX, DragY)));
  SetBand({TRubberBand::rbRect, AreaRect, {}, {}});
}

TPaintBox TWinView::Box() const {
  return {PreviewCmPerPixel, MinAreaPixels, PBView->width() - 1, PBView->height() - 1, PrintableWidth, PrintableHeight};
}

void TWinView::MouseMove(int x, int y) {
  if (Locked || !CurrentDesign) return;
  if (DragState == TDragState::None) {
    Page();
    Hover(x, y);
  } else {
    DragTo(x, y);
  }
}

void TWinView::DragTo(int x, int y) {
  TPap& d = *CurrentDesign;
  if (DragState == TDragState::Label) {
    if (HoverLabel < 0 || size_t(HoverLabel) >= d.Labels.Count()) return;
    TEtiquette& l = d.Labels[size_t(HoverLabel)];
    l.MoveBy(x - DragX, y - DragY);
    DragX = x, DragY = y;
    TRubberBand b = band_;
    b.outline = l.Outline;
    SetBand(b);
    return;
  }
  if (DragState < TDragState::Move || DragState > TDragState::BottomLeft) return;
  TAreaDrag drag{DragState, DragX, DragY, MovingRect};
  const TRect band = DragAreaTo(d, AreaRect, drag, x, y, Box());
  DragX = drag.X, DragY = drag.Y, MovingRect = drag.Moving;
  if (DragState == TDragState::Move) {
    TAreaBox moving = MovingArea(d, MovingRect, Box());
    FrButtons->ShowArea(moving);
  } else {
    FrButtons->ShowArea(d);
  }
  SetBand({TRubberBand::rbRect, band, {}, {}});
}

void TWinView::MouseUp(Qt::MouseButton button, int, int) {
  if (Locked || button == Qt::RightButton || !CurrentDesign || DragState == TDragState::None) return;
  Release();
}

void TWinView::Release() {
  TPap& d = *CurrentDesign;
  if (DragState == TDragState::Label) {
    if (HoverLabel >= 0 && size_t(HoverLabel) < d.Labels.Count()) {
      TEtiquette& l = d.Labels[size_t(HoverLabel)];
      l.KeepInside(PBView->width(), PBView->height());
      l.UpdatePosition();
    }
    HoverLabel = -1;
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
  PBView->repaint();
}

void TWinView::DoubleClick(int x, int y) {
  if (Locked || !CurrentDesign) return;
  Page();
  Hover(x, y);
  if (HoverLabel >= 0) EditHoverLabel();
  ResetPointer();
  DragState = TDragState::None;
}

// --- labels ----------------------------------------------------------------

TEtiquette* TWinView::MenuLabel() {
  if (!CurrentDesign || menuLabel_ < 0 || size_t(menuLabel_) >= CurrentDesign->Labels.Count()) return nullptr;
  return &CurrentDesign->Labels[size_t(menuLabel_)];
}

void TWinView::EditHoverLabel() {
  if (Locked || !CurrentDesign || HoverLabel < 0 || size_t(HoverLabel) >= CurrentDesign->Labels.Count()) return;
  if (::EditLabel(CurrentDesign->Labels[size_t(HoverLabel)], this)) InvalidatePage();
  ResetPointer();
  DragState = TDragState::None;
}

void TWinView::LabelResize(Extended factor) {
  if (TEtiquette* l = MenuLabel()) {
    l->LabelFontSize *= factor;
    ResetPointer();
    HoverLabel = -1;
    InvalidatePage();
  }
}

void TWinView::LabelErase() {
  if (!MenuLabel()) return;
  CurrentDesign->Labels.Delete(size_t(menuLabel_));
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
  copy->CellColumn = copy->CellRow = -1;
  copy->LabelX += 1;
  copy->LabelY += 1;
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
  if (::EditLabel(*label, this)) {
    TEtiquette& l = CurrentDesign->Labels.Append(std::move(label));
    RenderPage();  // gives the new label its screen outline
    l.CentreH(PBView->width());
    l.CentreV(PBView->height());
    InvalidatePage();
  }
  FrButtons->EditL->setFocus(Qt::OtherFocusReason);
}

// --- the paper menu and the zoom -------------------------------------------

void TWinView::PaperFull() {
  if (!CurrentDesign) return;
  CurrentDesign->PlaceAreaFull(PrintableWidth, PrintableHeight);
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
  BtUnZoom->raise();
  DragState = TDragState::None;
  band_ = {};
  ResetPointer();
  TQtTextMeasurer measurer;
  RenderMetafile(*ZoomMetafile, measurer, *CurrentDesign, true, dmZoom);
  const int w = std::max(1, Nearest(ZoomMetafile->FrameWidth / ScreenScaleX));
  const int h = std::max(1, Nearest(ZoomMetafile->FrameHeight / ScreenScaleY));
  zoomImage_ = QImage(w, h, QImage::Format_RGB32);
  zoomImage_.fill(Qt::white);
  {
    QPainter p(&zoomImage_);
    PaintMetafile(*ZoomMetafile, p, 1 / static_cast<double>(ScreenScaleX), 1 / static_cast<double>(ScreenScaleY));
  }
  PBZoom->setFixedSize(w, h);
  PBZoom->update();
}

// --- window events ---------------------------------------------------------

bool TWinView::event(QEvent* e) {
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
  if (Zoomed()) BtUnZoom->click();
  if (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ControlModifier)) {
    if (auto* main = dynamic_cast<QWidget*>(MainWindow)) {
      main->activateWindow();
      main->raise();
    }
    return true;
  }
  if (k->key() == Qt::Key_X && (k->modifiers() & Qt::AltModifier)) {
    close();
    return true;
  }
  return QWidget::eventFilter(o, e);
}
