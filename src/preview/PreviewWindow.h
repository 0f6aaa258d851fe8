#pragma once
// The preview window: the whole usable sheet scaled to the window, the
// current design drawn in preview colours, its labels, and the drawing
// area moved and resized with the mouse.
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/Design.h"
#include "page/AreaDrag.h"
#include "canvas/Canvas.h"
#include "QtPreview.h"
#include "ViewButtons.h"

class QCursor;
class QMenu;
class QPainter;
class QPushButton;
class QScrollArea;
class TextLabel;
class Metafile;
class Design;

// The preview after a change; nothing while there is no preview.
void RefreshPreview();
void LeaveZoom();
// The preview follows the frame's notifications.
class DesignEditor;
void FollowEditor(DesignEditor& frame);

class PreviewWindow : public QWidget {
 public:
  explicit PreviewWindow(QWidget* parent = nullptr);
  ~PreviewWindow() override;

  // LeaveZoom, then the page repainted.
  void RefreshPreview();
  // Back from the zoom view to the page and the buttons.
  void LeaveZoom();
  // AreaRect from the design's area, the handles, and a repaint.
  void UpdateAreaRect();
  void SetLocked(bool locked);
  // 4 when the design has a Ratio (corners only), else 8.
  void SetHandleCount(int count);
  // The layout (resize) handler: the page panel fitted to the window, PreviewCmPerPixel, MinAreaPixels.
  void Relayout();
  // The activation handler: no drag, ScreenScaleX and ScreenScaleY from the screen.
  void Activated();
  // The margins and size panel from CurrentDesign's area.
  void RefreshMargins();
  void SetUnitCaptions();
  int ButtonsPanelWidth() const;

  // Closing this window (or Alt+X) ends the program: called then. The
  // start-up closes the main window with it; unset, the event loop quits.
  std::function<void()> OnClose;
  // Ctrl+Tab: the other window to the front.
  std::function<void()> OnSwitchWindow;

  // Buttons and menu actions.
  void InsertText();
  void Zoom();
  bool Zoomed() const;
  void EditHoverLabel();
  void LabelResize(Extended factor);
  void LabelErase();
  void LabelClone();
  void LabelCentre(bool horz, bool vert);
  void PaperFull();
  void PaperStandard();
  void PaperCentre(bool horz, bool vert);

  // The page as last rendered (rendered now if stale).
  const QImage& Page();
  const RubberBand& Band() const { return band_; }

  Rect AreaRect{};
  std::array<Rect, 8> Handles{};
  int HandleCount = 8;
  DragTarget DragState = DragTarget::None;
  int32_t DragX = 0, DragY = 0;
  Rect MovingRect{};
  int32_t HoverLabel = -1;
  int32_t HoverColumn = -1, HoverRow = -1;  // table line under the pointer
  int32_t HoverStaff = -1;  // staff position in its score under the clef pointer
  int32_t MinAreaPixels = 1;
  bool Locked = false;
  std::unique_ptr<Metafile> ZoomMetafile;

  QWidget* DesignPanel = nullptr;
  QWidget* ViewPaintBox = nullptr;
  QWidget* ButtonsPanel = nullptr;
  ViewButtons* Buttons = nullptr;
  QScrollArea* ZoomScroll = nullptr;
  QWidget* ZoomPaintBox = nullptr;
  QPushButton* UnZoomButton = nullptr;
  QMenu* LabelMenu = nullptr;
  QMenu* PaperMenu = nullptr;
  QMenu* ClefMenu = nullptr;
  // The pointer over a staff whose clef can be chosen.
  static const QCursor& FClefCursor();
  // The clef menu's choice for staff HoverStaff of a music design.
  void ChooseClef(uint8_t clef);

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  friend class PreviewBox;
  friend class ZoomBox;
  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);
  void DoubleClick(int x, int y);
  void PaintBox(QPainter& p, const QRegion& dirty);
  void Hover(int x, int y);
  PreviewPaintBox Box() const;
  void StartHandleDrag(int handle);
  void DragTo(int x, int y);
  void Release();
  void SetBand(const RubberBand& band);
  void ResetPointer();
  void InvalidatePage();
  void RenderPage();
  TextLabel* MenuLabel();
  void BuildMenus();
  // Tables: the line handle under the pointer, a line picked up, a line dropped.
  bool TableHover(int x, int y);
  void TableLineDown();
  void TableLineDrop();

  QImage page_;
  bool pageStale_ = true;
  QImage zoomImage_;
  RubberBand band_;
  int hoverHandle_ = -1;
  bool hoverArea_ = false;
  int menuLabel_ = -1;
  // The staves of a music design as last drawn, in paint box pixels.
  std::vector<DrawZone> clefZones_;
  bool hoverClef_ = false;
};

// The one preview window, set while it exists.
extern PreviewWindow* GlobalPreviewWindow;
