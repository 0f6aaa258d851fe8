// The preview window driven with the mouse: area moves, edge and corner
// drags, labels, the two pop-up menus, locked mode and the zoom view.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "PreviewTestSupport.h"
#include "model/CurrentDesign.h"
#include "model/TextLabel.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "page/PageFrame.h"
#include "canvas/RecordingCanvas.h"
#include "PreviewWindow.h"
#include "shared/TextLabelDialog.h"
#include "kinds/KindTable.h"

// Lets a Rect travel in a QVariant, which addColumn<Rect> and QFETCH need. It has to stand at
// global scope, ahead of its first use.
Q_DECLARE_METATYPE(Rect)

namespace {
// The test sheet is 20 x 28 cm: 20 / 500 and 28 / 700 both give 0.04, so one factor serves both
// directions.
constexpr Extended kP = 0.04L;  // cm per pixel of the 500 x 700 paint box

// Finds a menu entry by its exact text, the '&' of the mnemonic included, and gives null when none
// matches. Renaming an entry in the window means renaming it in the cases too.
QAction* Entry(QMenu* m, const QString& text) {
  for (QAction* a : m->actions())
    if (a->text() == text) return a;
  return nullptr;
}

// Lengths come from pixels times 0.04, which binary floating point does not hold exactly. The
// default tolerance is far below one pixel, so it cannot hide a position that is off by one.
bool Near(Extended a, Extended b, Extended tol = 1e-9L) { return std::fabs(a - b) <= tol; }

// Takes the midpoint between corners 0 and 2 of the label's screen outline, in whole pixels. The
// outline is filled when the page is drawn, so call it after Page().
Point Centre(const TextLabel& l) {
  return {(l.Outline[0].x + l.Outline[2].x) / 2, (l.Outline[0].y + l.Outline[2].y) / 2};
}
}  // namespace

// Drives one preview window on one design, with pointer events sent straight to its paint box.
// init puts the area at 2..18 by 2..26 cm, which is (50, 50, 449, 649) in pixels, and most cases
// start from there. A case presses, drags and releases, then checks the window's pixel rectangle
// and DragState against the design's centimetres. Some of that may change only at the release, so
// several cases look at the design before it as well. All the pixel numbers depend on the 500 x
// 700 paint box that init's window size gives.
class PreviewTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Design> design_;
  // Declared after design_, so it is destroyed before the design it shows. box_ belongs to this
  // window and is fetched again in each init.
  std::unique_ptr<PreviewWindow> view_;
  QWidget* box_ = nullptr;

  Design& D() { return *design_; }
  PreviewWindow& V() { return *view_; }

  // Sets the area in centimetres, then brings the values derived from it up to date: stored size,
  // handle count, pixel rectangle, margin panel. A ratio is height over width, 15 / 10 = 1.5 for a
  // 10 x 15 cm area, and leaves four corner handles; 0 means free proportions and eight handles.
  void SetArea(Extended l, Extended t, Extended r, Extended b, Extended ratio = 0) {
    D().AreaLeft = l, D().AreaTop = t, D().AreaRight = r, D().AreaBottom = b;
    D().Ratio = ratio;
    D().UpdateAreaSize();
    V().SetHandleCount(ratio != 0 ? 4 : 8);
    V().UpdateAreaRect();
    V().RefreshMargins();
  }

  // Presses the handle, drags to `to`, releases there.
  void DragHandle(int handle, QPoint to) {
    // Handles are 7 pixels square, so 2 pixels in from the corner is surely inside. In the cases 0
    // is top-left, 2 bottom-right, 4 top, 5 right, 6 bottom and 7 left.
    const Rect h = V().Handles[size_t(handle)];
    PressAt(box_, QPoint(h.left + 2, h.top + 2));
    DragTo(box_, to);
    ReleaseAt(box_, to);
  }

  // Hands a new label to the design's list, which owns it from then on. The position is the
  // label's centre in centimetres on the page.
  TextLabel& AddLabel(const std::string& text, Extended x, Extended y) {
    auto l = std::make_unique<TextLabel>();
    l->LabelText = text;
    l->LabelX = x, l->LabelY = y;
    TextLabel& r = D().Labels.Append(std::move(l));
    V().RefreshPreview();
    V().Page();  // draws it: its screen outline exists from now on
    return r;
  }

 private slots:
  // The sheet and CurrentDesign are in place before the window is built. The 506 x 880 size is
  // what gives the 500 x 700 paint box; layoutFitsTheSheet guards that number for all the others.
  void init() {
    UseTestSheet();
    design_ = CreateDesign(0);
    CurrentDesign = design_.get();
    view_ = std::make_unique<PreviewWindow>();
    V().resize(506, 880);
    V().show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    box_ = V().ViewPaintBox;
    SetArea(2, 2, 18, 26);
  }

  // The window goes first, while its design still exists, and CurrentDesign is cleared before the
  // design is freed, so neither is left pointing at a dead design.
  void cleanup() {
    view_.reset();
    CurrentDesign = nullptr;
    design_.reset();
  }

  void layoutFitsTheSheet() {
    QCOMPARE(box_->size(), QSize(500, 700));
    QVERIFY(Near(PreviewCmPerPixel, kP));
    QCOMPARE(V().MinAreaPixels, 126);  // truncate(5 / 0.04) + 1
    // Left and top are 2 / 0.04 = 50. Right and bottom are the last pixel inside: 18 / 0.04 - 1 =
    // 449 and 26 / 0.04 - 1 = 649.
    QCOMPARE(V().AreaRect, (Rect{50, 50, 449, 649}));
    QCOMPARE(V().Handles[2], (Rect{443, 643, 449, 649}));
    QCOMPARE(V().Handles[5], (Rect{443, 348, 449, 354}));  // my = (50 + 649 - 3) div 2
    QCOMPARE(V().windowTitle(), QString("Tesselor : preview"));
  }

  void pageShowsOutlineAndHandles() {
    const QImage& page = V().Page();
    QCOMPARE(page.pixel(50, 300), qRgb(255, 0, 0));   // left side of the outline
    QCOMPARE(page.pixel(446, 646), qRgb(255, 0, 0));  // inside the bottom-right handle
    QCOMPARE(page.pixel(10, 10), qRgb(255, 255, 255));
    // Locking takes the outline and the handles off the page itself, so the same two pixels must
    // no longer be red.
    V().SetLocked(true);
    QCOMPARE(V().Page().pixel(446, 646) == qRgb(255, 0, 0), false);
    QCOMPARE(V().Page().pixel(50, 300) == qRgb(255, 0, 0), false);
  }

  void moveKeepsSizeAndShowsScratchMargins() {
    PressAt(box_, QPoint(200, 300));
    QCOMPARE(int(V().DragState), 1);
    // The pointer goes 30 pixels right and 20 up, that is 1.2 and 0.8 cm. The left margin becomes
    // 3.2, the top one 1.2, and the right one 20 - 19.2 = 0.8.
    DragTo(box_, QPoint(230, 280));
    // Only the panel follows the move; the design waits for the release.
    QCOMPARE(V().Buttons->LeftEdit->text(), QString("3.20"));
    QCOMPARE(V().Buttons->TopEdit->text(), QString("1.20"));
    QCOMPARE(V().Buttons->RightEdit->text(), QString("0.80"));
    QVERIFY(Near(D().AreaLeft, 2));
    QCOMPARE(V().Band().kind, RubberBand::rbRect);
    QCOMPARE(V().Band().rect, (Rect{80, 30, 479, 629}));
    ReleaseAt(box_, QPoint(230, 280));
    QCOMPARE(int(V().DragState), 0);
    QVERIFY(Near(D().AreaLeft, 3.2L));
    QVERIFY(Near(D().AreaRight, 19.2L));
    QVERIFY(Near(D().AreaTop, 1.2L));
    QVERIFY(Near(D().AreaBottom, 25.2L));
    QCOMPARE(V().AreaRect, (Rect{80, 30, 479, 629}));
    QCOMPARE(V().Band().kind, RubberBand::rbNone);
  }

  void moveOffThePageSnapsBack_data() {
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<Rect>("rect");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    // A move never changes the size: the 400 x 600 pixel rectangle is shifted back as a whole.
    // Here the left side would be at -50, so it stops at 0 and the right side at 399.
    QTest::newRow("past left and top") << QPoint(-100, -80) << Rect{0, 0, 399, 599} << 0.0 << 0.0;
    // The right side would be at 549. It stops at the last column, 499, which leaves the left side
    // at 100 pixels, or 20 - 16 = 4 cm.
    QTest::newRow("past right and bottom") << QPoint(100, 100) << Rect{100, 100, 499, 699} << 4.0 << 4.0;
  }

  void moveOffThePageSnapsBack() {
    QFETCH(QPoint, by);
    QFETCH(Rect, rect);
    QFETCH(double, left);
    QFETCH(double, top);
    PressAt(box_, QPoint(200, 300));
    DragTo(box_, QPoint(200, 300) + by);
    ReleaseAt(box_, QPoint(200, 300) + by);
    QCOMPARE(V().AreaRect, rect);
    QVERIFY(Near(D().AreaLeft, left));
    QVERIFY(Near(D().AreaTop, top));
    QVERIFY(Near(D().AreaRight - D().AreaLeft, 16));  // the size is kept
    QVERIFY(Near(D().AreaBottom - D().AreaTop, 24));
    QCOMPARE(V().Buttons->LeftEdit->text(), QString::number(left, 'f', 2));
  }

  // Each row drags one edge, so the other coordinate of the target plays no part. The cm column is
  // the design's side after the release, the pixel column the same side of AreaRect.
  void edgeDrags_data() {
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("field");  // 0 left, 1 top, 2 right, 3 bottom
    QTest::addColumn<double>("cm");
    QTest::addColumn<int>("pixel");
    QTest::newRow("right past the page") << 5 << QPoint(620, 350) << 2 << 20.0 << 499;
    // The last column counts as the sheet's edge: 499 gives the full 20 cm, not 499 x 0.04 =
    // 19.96.
    QTest::newRow("right to the last column") << 5 << QPoint(499, 350) << 2 << 20.0 << 499;
    QTest::newRow("right inward") << 5 << QPoint(400, 350) << 2 << 16.0 << 400;
    // The smallest size is MinAreaPixels, 126. With the left side at 50 the right one stops at 50
    // + 126 = 176, or 7.04 cm.
    QTest::newRow("right below 5 cm") << 5 << QPoint(60, 350) << 2 << 176 * 0.04 << 176;
    QTest::newRow("left past the page") << 7 << QPoint(-40, 350) << 0 << 0.0 << 0;
    // The same limit seen from the other side: 449 - 126 = 323. For the top edge it is 649 - 126 =
    // 523.
    QTest::newRow("left below 5 cm") << 7 << QPoint(440, 350) << 0 << 323 * 0.04 << 323;
    QTest::newRow("top past the page") << 4 << QPoint(250, -9) << 1 << 0.0 << 0;
    QTest::newRow("top below 5 cm") << 4 << QPoint(250, 640) << 1 << 523 * 0.04 << 523;
    QTest::newRow("bottom past the page") << 6 << QPoint(250, 900) << 3 << 28.0 << 699;
    QTest::newRow("bottom below 5 cm") << 6 << QPoint(250, 100) << 3 << 176 * 0.04 << 176;
  }

  void edgeDrags() {
    QFETCH(int, handle);
    QFETCH(QPoint, to);
    QFETCH(int, field);
    QFETCH(double, cm);
    QFETCH(int, pixel);
    DragHandle(handle, to);
    // Both tables follow the numbering of the field column, 0 left, 1 top, 2 right, 3 bottom, so
    // their order must not change alone.
    Extended* const fields[] = {&D().AreaLeft, &D().AreaTop, &D().AreaRight, &D().AreaBottom};
    int32_t* const sides[] = {&V().AreaRect.left, &V().AreaRect.top, &V().AreaRect.right, &V().AreaRect.bottom};
    // QVERIFY2 prints the length that was found, which a plain QVERIFY of Near would not tell.
    QVERIFY2(Near(*fields[field], cm), qPrintable(QString::number(double(*fields[field]), 'g', 12)));
    QCOMPARE(*sides[field], pixel);
    QCOMPARE(int(V().DragState), 0);
    // The panel shows what the drag made, and the stored size follows.
    QVERIFY(Near(D().AreaWidth, D().AreaRight - D().AreaLeft));
    QVERIFY(Near(D().AreaHeight, D().AreaBottom - D().AreaTop));
  }

  void edgeDragGoesStraightToTheEdge() {
    // A press anywhere on the handle drags from the edge itself.
    PressAt(box_, QPoint(444, 352));
    QCOMPARE(int(V().DragState), 3);
    // The press is at column 444, but the drag starts from the right side itself, 449. DragY is
    // the middle of the area's height, (50 + 649) div 2 = 349. Releasing without a move therefore
    // leaves the side where it was.
    QCOMPARE(V().DragX, 449);
    QCOMPARE(V().DragY, 349);
    ReleaseAt(box_, QPoint(444, 352));
    QCOMPARE(V().AreaRect.right, 449);
  }

  void dragDrawsTheBandOverTheCachedPage() {
    // Page() returns a reference to the window's image, so a copy is taken to compare with after
    // the drag.
    const QImage before = V().Page().copy();
    PressAt(box_, QPoint(446, 350));  // right edge
    DragTo(box_, QPoint(400, 350));
    QVERIFY(Near(D().AreaRight, 16));
    // The page is not drawn again while the pointer moves: the old outline is still in it.
    QCOMPARE(V().Page(), before);
    const QImage shown = box_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int inverted = 0, kept = 0;
    for (int y = 100; y < 140; ++y) {
      // The band inverts green and blue, so white turns red. An inverted pixel can never equal the
      // page's own, so the two counts cannot overlap, and 20 + 20 accounts for all 40 rows looked
      // at.
      const QRgb page = before.pixel(400, y) & 0xFFFFFF, seen = shown.pixel(400, y) & 0xFFFFFF;
      inverted += seen == (page ^ 0x00FFFF);
      kept += seen == page;
    }
    QCOMPARE(inverted, 20);  // dotted: every other pixel
    QCOMPARE(kept, 20);
    QCOMPARE(shown.pixel(449, 120), qRgb(255, 0, 0));  // the outline stays where the area was
    ReleaseAt(box_, QPoint(400, 350));
    QCOMPARE(V().Page().pixel(400, 300), qRgb(255, 0, 0));  // drawn again at release
    // After the release the widget shows the plain page again, with no band left on it.
    QCOMPARE(box_->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(400, 121) & 0xFFFFFF,
             V().Page().pixel(400, 121) & 0xFFFFFF);
  }

  // Of the two lengths the pointer asks for, the one giving the larger area rules and the other
  // follows from the ratio. In the first row the width is 350 and needs a height of 525, more than
  // the pointer's 390, so the bottom is 575. In the third the right side is cut to 499, but the
  // height is still too large; the bottom is cut to 699, and 649 / 1.5 brings the right side to
  // 483.
  void cornerDragsKeepTheRatio_data() {
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Rect>("rect");
    // Area 10 x 15 cm at (2, 2): pixels (50, 50, 299, 424), ratio 1.5.
    QTest::newRow("bottom-right, width rules") << 2 << QPoint(400, 440) << Rect{50, 50, 400, 575};
    // The pointer's height of 550 needs a width of 550 / 1.5, about 367, more than its own 150, so
    // the right side is 50 + 367 = 417.
    QTest::newRow("bottom-right, height rules") << 2 << QPoint(200, 600) << Rect{50, 50, 417, 600};
    // Released beyond the page: clamped to the last column, then the last row, the ratio recomputed.
    QTest::newRow("bottom-right beyond the page") << 2 << QPoint(600, 500) << Rect{50, 50, 483, 699};
    // The width stops at the minimum of 126, and the height is 126 x 1.5 = 189. Measured from the
    // fixed corner that gives 299 - 126 = 173 and 424 - 189 = 235.
    QTest::newRow("top-left, min size") << 0 << QPoint(290, 420) << Rect{173, 235, 299, 424};
    // Cutting the left side to 0 still leaves the top above the page. The top is then cut to 0,
    // and the height of 424 gives a width of about 283 and a left side of 16.
    QTest::newRow("top-left beyond the page") << 0 << QPoint(-60, 300) << Rect{16, 0, 299, 424};
  }

  void cornerDragsKeepTheRatio() {
    QFETCH(int, handle);
    QFETCH(QPoint, to);
    QFETCH(Rect, rect);
    SetArea(2, 2, 12, 17, 1.5L);
    QCOMPARE(V().AreaRect, (Rect{50, 50, 299, 424}));
    DragHandle(handle, to);
    QCOMPARE(V().AreaRect, rect);
    // The moving corner's two lengths come from its pixels; the opposite corner stays.
    if (handle == 0) {
      QVERIFY(Near(D().AreaLeft, rect.left * kP) && Near(D().AreaTop, rect.top * kP));
      QVERIFY(Near(D().AreaRight, 12) && Near(D().AreaBottom, 17));
    } else {
      // A corner's length is plainly its pixel times 0.04, also on the last row: 699 gives 27.96
      // cm here, where the edge drag to the same row gives 28.
      QVERIFY(Near(D().AreaRight, rect.right * kP) && Near(D().AreaBottom, rect.bottom * kP));
      QVERIFY(Near(D().AreaLeft, 2) && Near(D().AreaTop, 2));
    }
    // The outputs draw with the stored size: it follows the clamped corner.
    QVERIFY(Near(D().AreaWidth, D().AreaRight - D().AreaLeft));
    QVERIFY(Near(D().AreaHeight, D().AreaBottom - D().AreaTop));
  }

  // Without a ratio each direction is held to the minimum by itself: 50 + 126 = 176. That is 5.04
  // cm, as MinAreaPixels is rounded up past 5 cm.
  void cornerDragWithoutRatioHasMinSize() {
    DragHandle(2, QPoint(60, 60));  // onto the opposite corner
    QCOMPARE(V().AreaRect, (Rect{50, 50, 176, 176}));
    QVERIFY(D().AreaRight - D().AreaLeft >= 5);
    QVERIFY(D().AreaBottom - D().AreaTop >= 5);
  }

  // Column 560 is 22.4 cm on a sheet 20 cm wide. The design holds that value while the button is
  // down, and the release brings it back to the page.
  void cornerIsNotLimitedDuringTheDrag() {
    const Rect h = V().Handles[2];
    PressAt(box_, QPoint(h.left + 1, h.top + 1));
    DragTo(box_, QPoint(560, 760));
    QVERIFY(Near(D().AreaRight, 560 * kP));  // beyond the sheet until released
    ReleaseAt(box_, QPoint(560, 760));
    QCOMPARE(V().AreaRect.right, 499);
    QCOMPARE(V().AreaRect.bottom, 699);
  }

  void fourHandlesLeaveTheEdgeMiddlesOut() {
    SetArea(2, 2, 12, 17, 1.5L);
    // The rectangle of an edge middle is filled in even when only the corners are in use, so it
    // can serve to aim at the place where no handle may answer.
    const Rect mid = V().Handles[5];  // right-middle
    HoverAt(box_, QPoint(mid.left + 2, mid.top + 2));
    QCOMPARE(box_->cursor().shape(), Qt::SizeAllCursor);
    PressAt(box_, QPoint(mid.left + 2, mid.top + 2));
    QCOMPARE(int(V().DragState), 1);  // moving, not resizing
    ReleaseAt(box_, QPoint(mid.left + 2, mid.top + 2));
    QCOMPARE(V().Page().pixel(mid.left + 2, mid.top + 2) == qRgb(255, 0, 0), false);
  }

  void hoverShapes() {
    // The points refer to the area (50, 50, 449, 649). (52, 52) lies in the area as well as in its
    // corner handle, so the row also checks that handles are tried before the move.
    const struct {
      QPoint at;
      Qt::CursorShape shape;
    } cases[] = {
        {{52, 52}, Qt::SizeFDiagCursor},  {{446, 52}, Qt::SizeBDiagCursor}, {{446, 646}, Qt::SizeFDiagCursor},
        {{52, 646}, Qt::SizeBDiagCursor}, {{249, 52}, Qt::SizeVerCursor},   {{446, 350}, Qt::SizeHorCursor},
        {{200, 300}, Qt::SizeAllCursor},  {{20, 20}, Qt::ArrowCursor},
        {{449, 300}, Qt::ArrowCursor},  // the right side is outside the rectangle test
    };
    for (const auto& c : cases) {
      HoverAt(box_, c.at);
      QCOMPARE(box_->cursor().shape(), c.shape);
    }
  }

  // Tries a move, a corner drag and a right click in turn; none may start a drag, open a menu or
  // change the area. Zooming stays possible while locked.
  void lockedIgnoresTheMouse() {
    V().SetLocked(true);
    QVERIFY(!V().Buttons->LeftEdit->isEnabled());
    QVERIFY(V().Buttons->ZoomButton->isEnabled());
    PressAt(box_, QPoint(200, 300));
    QCOMPARE(int(V().DragState), 0);
    DragTo(box_, QPoint(300, 400));
    ReleaseAt(box_, QPoint(300, 400));
    PressAt(box_, QPoint(446, 646));
    ReleaseAt(box_, QPoint(480, 680));
    PressAt(box_, QPoint(200, 300), Qt::RightButton);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(Near(D().AreaLeft, 2));
    QVERIFY(Near(D().AreaRight, 18));
    QCOMPARE(V().AreaRect, (Rect{50, 50, 449, 649}));
    V().SetLocked(false);
    QVERIFY(V().Buttons->LeftEdit->isEnabled());
  }

  void labelDragMovesThePagePosition() {
    TextLabel& l = AddLabel("Title", 10, 14);
    const Point c = Centre(l);
    HoverAt(box_, QPoint(c.x, c.y));
    // HoverLabel is the index of the label under the pointer, and -1 when there is none.
    QCOMPARE(V().HoverLabel, 0);
    QCOMPARE(box_->cursor().shape(), Qt::PointingHandCursor);
    // Copies, because l refers to the label that the drag is about to change.
    const Extended x0 = l.LabelX, y0 = l.LabelY;
    PressAt(box_, QPoint(c.x, c.y));
    QCOMPARE(int(V().DragState), 10);
    QCOMPARE(V().Band().kind, RubberBand::rbLabel);
    // Two moves before the release, so the label must end at the last pointer position, 50 and 30
    // pixels away, and not at the sum of both.
    DragTo(box_, QPoint(c.x + 20, c.y + 10));
    DragTo(box_, QPoint(c.x + 50, c.y + 30));
    QVERIFY(Near(l.LabelX, x0));  // the page position waits for the release
    ReleaseAt(box_, QPoint(c.x + 50, c.y + 30));
    QCOMPARE(V().HoverLabel, -1);
    // The outline's centre moved by (50, 30) pixels.
    Extended sx = 0, sy = 0;
    // The new page position is the mean of the four outline corners, turned into centimetres.
    for (int i = 0; i < 4; ++i) sx += l.Outline[i].x, sy += l.Outline[i].y;
    QVERIFY(Near(l.LabelX, sx * kP / 4));
    QVERIFY(Near(l.LabelY, sy * kP / 4));
    QVERIFY(std::fabs(l.LabelX - (x0 + 50 * kP)) < 2 * kP);  // within the outline's pixel rounding
    QVERIFY(std::fabs(l.LabelY - (y0 + 30 * kP)) < 2 * kP);
    QVERIFY(Near(D().AreaLeft, 2));  // the area stays
  }

  void labelDroppedOutsideIsPushedBack() {
    TextLabel& l = AddLabel("Title", 10, 14);
    const Point c = Centre(l);
    PressAt(box_, QPoint(c.x, c.y));
    DragTo(box_, QPoint(c.x + 400, c.y + 600));
    ReleaseAt(box_, QPoint(c.x + 400, c.y + 600));
    // For a label, right and bottom may equal the paint box's width and height, 500 and 700. The
    // check after Page() allows one pixel more, since the outline is then worked out again from
    // centimetres.
    QCOMPARE(l.Bounds.right, 500);
    QCOMPARE(l.Bounds.bottom, 700);
    V().Page();
    QVERIFY(l.Bounds.right <= 501 && l.Bounds.bottom <= 701);  // drawn again at its page position
  }

  void labelMenu() {
    TextLabel& l = AddLabel("Title", 5, 6);
    // Gives the source a cell, so that the -1 values of the clone below cannot be mere defaults
    // copied along.
    l.CellColumn = 2, l.CellRow = 3;
    const Point c = Centre(l);
    PressAt(box_, QPoint(c.x, c.y), Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), V().LabelMenu);
    const QStringList entries = {"&Bigger",      "Smaller",      "Erase",        "Clone", "Edit",
                                 "Center &horz", "Center &vert", "Center b&oth", "Cancel"};
    QStringList shown;
    for (QAction* a : V().LabelMenu->actions()) shown << a->text();
    QCOMPARE(shown, entries);
    V().LabelMenu->close();

    const Extended size = l.LabelFontSize;
    Entry(V().LabelMenu, "&Bigger")->trigger();
    QVERIFY(Near(l.LabelFontSize, size * 1.25L));
    // The entries go on working on the label that was right-clicked, though HoverLabel is already
    // -1: all the triggers below come without another press.
    QCOMPARE(V().HoverLabel, -1);
    // Smaller is not the reverse of Bigger: 800 goes to 1000 and then to 750.
    Entry(V().LabelMenu, "Smaller")->trigger();
    QVERIFY(Near(l.LabelFontSize, size * 1.25L * 0.75L));

    Entry(V().LabelMenu, "Clone")->trigger();
    QCOMPARE(D().Labels.Count(), size_t(2));
    const TextLabel& k = D().Labels[1];
    // A clone is put 1 cm to the right of its source and 1 cm below it.
    QVERIFY(Near(k.LabelX, 6) && Near(k.LabelY, 7));
    QCOMPARE(k.CellColumn, -1);
    QCOMPARE(k.CellRow, -1);
    QCOMPARE(k.LabelText, std::string("Title"));

    // The font size has changed, so the page is drawn before the centring, which is checked
    // against Bounds.
    V().Page();
    Entry(V().LabelMenu, "Center b&oth")->trigger();
    const int w = l.Bounds.right - l.Bounds.left, h = l.Bounds.bottom - l.Bounds.top;
    QCOMPARE(l.Bounds.left, (500 - w) / 2);
    QCOMPARE(l.Bounds.top, (700 - h) / 2);
    QVERIFY(std::fabs(l.LabelX - 10) < 2 * kP);
    QVERIFY(std::fabs(l.LabelY - 14) < 2 * kP);

    // Erases the source, not the clone. l must not be read after this; k still refers to the label
    // that is left.
    Entry(V().LabelMenu, "Erase")->trigger();
    QCOMPARE(D().Labels.Count(), size_t(1));
    QCOMPARE(D().Labels[0].LabelX, k.LabelX);
  }

  void biggerStopsAtWhatFilesHold() {
    TextLabel& l = AddLabel("Title", 5, 6);
    QCOMPARE(l.LabelFontSize, 800.0L);
    // Each round draws the page, because the label has grown and its centre is read from the new
    // outline. The menu is closed again so that the next press reaches the paint box.
    for (int i = 0; i < 22; ++i) {
      V().Page();
      const Point c = Centre(l);
      PressAt(box_, QPoint(c.x, c.y), Qt::RightButton);
      V().LabelMenu->close();
      Entry(V().LabelMenu, "&Bigger")->trigger();
    }
    QCOMPARE(l.LabelFontSize, kMaxLabelFontSize);  // 800 × 1.25^22 would be 107,631
    DesignList list;
    // Writes the design and reads it back, which shows that a label at the size limit is still
    // accepted by Parse.
    list.AddCopy(D(), "Big");
    DesignList back;
    QVERIFY(back.Parse(list.FileBytes()));
    QCOMPARE(back.Count(), size_t(1));
    Entry(V().LabelMenu, "Smaller")->trigger();
    QCOMPARE(l.LabelFontSize, kMaxLabelFontSize * 0.75L);
  }

  // The usual 1 cm shift would take the clone half a centimetre past the limit, so its x stops
  // exactly there, while y moves from 6 to 7 as always.
  void cloneStaysWithinWhatFilesHold() {
    TextLabel& l = AddLabel("Far", kMaxDesignLength - 0.5L, 6);
    const Point c = Centre(l);
    PressAt(box_, QPoint(c.x, c.y), Qt::RightButton);
    V().LabelMenu->close();
    Entry(V().LabelMenu, "Clone")->trigger();
    QCOMPARE(D().Labels.Count(), size_t(2));
    QCOMPARE(D().Labels[1].LabelX, kMaxDesignLength);
    QVERIFY(Near(D().Labels[1].LabelY, 7));
    QVERIFY(D().ValuesInRange());
  }

  void labelEditByDoubleClick() {
    TextLabel& l = AddLabel("Old", 10, 14);
    const Point c = Centre(l);
    // Registered first, because the double click opens the dialog and this handler has to close
    // it.
    OnNextModal<TextLabelDialog>([](TextLabelDialog* d) {
      QCOMPARE(d->TextEdit->text(), QString("Old"));
      d->TextEdit->setText("New");
      d->OkButton->click();
    });
    QTest::mouseClick(box_, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y));
    QTest::mouseDClick(box_, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y));
    QCOMPARE(l.LabelText, std::string("New"));
    // The presses that belong to the double click start a label drag; none may be left over once
    // the dialog is closed.
    QCOMPARE(int(V().DragState), 0);
  }

  void insertTextCentresTheNewLabel() {
    OnNextModal<TextLabelDialog>([](TextLabelDialog* d) {
      d->TextEdit->setText("Graph");
      d->OkButton->click();
    });
    V().Buttons->TextButton->click();
    QCOMPARE(D().Labels.Count(), size_t(1));
    const TextLabel& l = D().Labels[0];
    QCOMPARE(l.LabelText, std::string("Graph"));
    // The label is drawn centred in the 500 x 700 box, and its page position is half the sheet, 10
    // and 14 cm. The centimetre check allows two pixels for rounding.
    const int w = l.Bounds.right - l.Bounds.left, h = l.Bounds.bottom - l.Bounds.top;
    QCOMPARE(l.Bounds.left, (500 - w) / 2);
    QCOMPARE(l.Bounds.top, (700 - h) / 2);
    QVERIFY(std::fabs(l.LabelX - 10) < 2 * kP);
    QVERIFY(std::fabs(l.LabelY - 14) < 2 * kP);
  }

  void insertTextCancelledAddsNothing() {
    OnNextModal<TextLabelDialog>([](TextLabelDialog* d) {
      d->TextEdit->setText("Graph");
      d->CancelButton->click();
    });
    V().InsertText();
    QCOMPARE(D().Labels.Count(), size_t(0));
    // Second way to add nothing: OK with a text of blanks only.
    OnNextModal<TextLabelDialog>([](TextLabelDialog* d) {
      d->TextEdit->setText("   ");
      d->OkButton->click();
    });
    V().InsertText();
    QCOMPARE(D().Labels.Count(), size_t(0));  // no empty caption
  }

  void paperMenu() {
    PressAt(box_, QPoint(200, 300), Qt::RightButton);  // inside the area of a plain design
    QCOMPARE(QApplication::activePopupWidget(), V().PaperMenu);
    V().PaperMenu->close();
    PressAt(box_, QPoint(10, 10), Qt::RightButton);  // and outside it
    QCOMPARE(QApplication::activePopupWidget(), V().PaperMenu);
    V().PaperMenu->close();

    // A 10 x 10 cm area off centre. Horizontally it moves to (20 - 10) / 2 = 5 and keeps its top;
    // vertically it then moves to (28 - 10) / 2 = 9.
    SetArea(1, 3, 11, 13);
    Entry(V().PaperMenu, "Center &horz")->trigger();
    QVERIFY(Near(D().AreaLeft, 5) && Near(D().AreaRight, 15));
    QVERIFY(Near(D().AreaTop, 3));
    Entry(V().PaperMenu, "Center &vert")->trigger();
    QVERIFY(Near(D().AreaTop, 9) && Near(D().AreaBottom, 19));
    QCOMPARE(V().AreaRect, (Rect{125, 225, 374, 474}));
    QCOMPARE(V().Buttons->TopEdit->text(), QString("9.00"));
    Entry(V().PaperMenu, "Full paper")->trigger();
    QVERIFY(Near(D().AreaLeft, 0) && Near(D().AreaRight, 20) && Near(D().AreaBottom, 28));
    QCOMPARE(V().Buttons->WidthEdit->text(), QString("20.00"));
    QVERIFY(Near(D().AreaWidth, 20));
  }

  void autoMarginsOpensThePaperMenu() {
    V().Buttons->MarginsButton->click();
    QCOMPARE(QApplication::activePopupWidget(), V().PaperMenu);
    V().PaperMenu->close();
  }

  // The same click inside the area opens the paper menu, but a handle gives neither a menu nor a
  // drag.
  void rightClickOnAHandleDoesNothing() {
    PressAt(box_, QPoint(446, 646), Qt::RightButton);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(int(V().DragState), 0);
  }

  void zoomShowsTheTrueColorPage() {
    V().Buttons->ZoomButton->click();
    QVERIFY(V().Zoomed());
    QVERIFY(V().DesignPanel->isHidden());
    QVERIFY(V().ButtonsPanel->isHidden());
    QVERIFY(!V().UnZoomButton->isHidden());
    const Metafile& mf = *V().ZoomMetafile;
    QVERIFY(!mf.Records.empty());
    // The zoom box takes its size from the metafile's frame, divided by the screen scale and
    // rounded to whole pixels.
    QCOMPARE(V().ZoomPaintBox->width(), int(Nearest(mf.FrameWidth / ScreenScaleX)));
    QCOMPARE(V().ZoomPaintBox->height(), int(Nearest(mf.FrameHeight / ScreenScaleY)));
    // Any key leaves the zoom first.
    QTest::keyClick(view_.get(), Qt::Key_A);
    QVERIFY(!V().Zoomed());
    QVERIFY(!V().DesignPanel->isHidden());
    QVERIFY(V().UnZoomButton->isHidden());

    // Two more ways out: the button, and a global RefreshPreview, which has to leave the zoom view
    // by itself.
    V().Zoom();
    V().UnZoomButton->click();
    QVERIFY(!V().Zoomed());
    V().Zoom();
    ::RefreshPreview();
    QVERIFY(!V().Zoomed());
  }

  void closingEndsTheProgram() {
    int calls = 0;
    V().OnClose = [&calls] { ++calls; };
    QTest::keyClick(view_.get(), Qt::Key_X, Qt::AltModifier);
    QCOMPARE(calls, 1);
  }

  void activationReadsTheScreen() {
    // Puts the window in the middle of a drag by hand; becoming active has to drop it.
    V().DragState = DragTarget::Right;
    V().Activated();
    QCOMPARE(int(V().DragState), 0);
    const QScreen* s = V().screen();
    // The scale is in hundredths of a millimetre per pixel. A screen that reports no physical size
    // is taken as 96 pixels to the inch, 2540 hundredths: for 1920 pixels that is 50800 / 1919.7,
    // about 26.46.
    const Extended expected =
        s->physicalSize().width() > 0 ? s->physicalSize().width() * 100 / (s->geometry().width() - 0.3L)
                                      : s->geometry().width() * 2540.0L / 96 / (s->geometry().width() - 0.3L);
    QVERIFY(std::fabs(ScreenScaleX - expected) < 1e-6L);
  }
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
