// The table in the preview, driven with the mouse: column and row lines
// dragged and kept in order, right clicks flagging columns or rows, labels
// dropped into cells, and the red ruler of the shown page.
#include <QMenu>
#include <QTest>
#include <cmath>
#include <memory>

#include "PreviewTestSupport.h"
#include "model/CurrentDesign.h"
#include "model/TextLabel.h"
#include "model/Design.h"
#include "page/PageFrame.h"
#include "designs/miscellaneous/TablePaper.h"
#include "PreviewWindow.h"
#include "kinds/KindTable.h"

class TablePreviewTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Design> design_;
  std::unique_ptr<PreviewWindow> view_;
  QWidget* box_ = nullptr;

  TablePaper& T() { return dynamic_cast<TablePaper&>(*design_); }
  PreviewWindow& V() { return *view_; }
  // Pixel of a column (row) line on the paint box, from the last drawing.
  int ColumnX(int i) { return V().AreaRect.left + T().ColPix[size_t(i)]; }
  int RowY(int i) { return V().AreaRect.top + T().RowPix[size_t(i)]; }
  int MiddleY() { return (V().AreaRect.top + V().AreaRect.bottom - 3) / 2 + 3; }
  int MiddleX() { return (V().AreaRect.left + V().AreaRect.right - 3) / 2 + 2; }

  void DragLine(QPoint from, QPoint to) {
    PressAt(box_, from);
    DragTo(box_, to);
    ReleaseAt(box_, to);
  }
  bool Sorted(const TablePaper::LinePositions& p, int n) {
    for (int i = 1; i <= n; ++i)
      if (p[size_t(i)] < p[size_t(i) - 1]) return false;
    return p[0] == 0 && p[size_t(n)] == 1;
  }

 private slots:
  void init() {
    UseTestSheet();
    design_ = CreateDesign(28);
    CurrentDesign = design_.get();
    T().ColumnMode = true;
    view_ = std::make_unique<PreviewWindow>();
    V().resize(506, 880);
    V().show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    box_ = V().ViewPaintBox;
    design_->AreaLeft = 2, design_->AreaTop = 2, design_->AreaRight = 18, design_->AreaBottom = 26;
    design_->UpdateAreaSize();
    V().UpdateAreaRect();
    V().Page();
    QCOMPARE(V().AreaRect, (Rect{50, 50, 449, 649}));
  }
  void cleanup() {
    view_.reset();
    CurrentDesign = nullptr;
    design_.reset();
  }

  void columnLineDraggedPastItsNeighbours() {
    const QPoint handle(ColumnX(2), MiddleY());
    HoverAt(box_, handle);
    QCOMPARE(V().HoverColumn, 2);
    QCOMPARE(box_->cursor().shape(), Qt::SplitHCursor);
    PressAt(box_, handle);
    QCOMPARE(uint8_t(V().DragState), uint8_t(12));
    const int x = 50 + qRound(0.6 * 399);  // past lines 3 and 4
    DragTo(box_, QPoint(x, 300));
    QCOMPARE(V().DragX, x);
    ReleaseAt(box_, QPoint(x, 300));
    QCOMPARE(uint8_t(V().DragState), uint8_t(0));
    QVERIFY(Sorted(T().ColPos, 8));
    QCOMPARE(double(T().ColPos[2]), 0.375);
    QCOMPARE(double(T().ColPos[3]), 0.5);
    QVERIFY(std::fabs(double(T().ColPos[4]) - (x - 50) / 399.0) < 0.003);
    QCOMPARE(double(T().ColPos[5]), 0.625);
    // The page drawn again puts the line where it was dropped.
    V().Page();
    QVERIFY(std::abs(ColumnX(4) - x) <= 1);
  }

  void lineStaysFivePixelsInsideTheArea() {
    const QPoint handle(ColumnX(7), MiddleY());
    PressAt(box_, handle);
    DragTo(box_, QPoint(440, 300));
    const int last = V().DragX;
    DragTo(box_, QPoint(446, 300));  // area right - 5 = 444: not followed
    QCOMPARE(V().DragX, 440);
    ReleaseAt(box_, QPoint(446, 300));
    QVERIFY(last == 440);
    QVERIFY(Sorted(T().ColPos, 8));
    QVERIFY(T().ColPos[7] < 1);
  }

  void rowLinesInRowMode() {
    T().ColumnMode = false;
    V().RefreshPreview();
    V().Page();
    HoverAt(box_, QPoint(ColumnX(2), MiddleY()));  // column handles are not offered now
    QCOMPARE(V().HoverColumn, -1);
    const QPoint handle(MiddleX(), RowY(5));
    HoverAt(box_, handle);
    QCOMPARE(V().HoverRow, 5);
    QCOMPARE(box_->cursor().shape(), Qt::SplitVCursor);
    DragLine(handle, QPoint(300, RowY(1) + 3));
    QVERIFY(Sorted(T().RowPos, 20));
    QCOMPARE(double(T().RowPos[1]), 0.05);
    QVERIFY(T().RowPos[2] > 0.05 && T().RowPos[2] < 0.1);
    QCOMPARE(double(T().RowPos[3]), 0.1);
  }

  void rightClicksFlagColumnsOrRows() {
    const int inThird = (ColumnX(2) + ColumnX(3)) / 2;
    PressAt(box_, QPoint(inThird, 215), Qt::RightButton);
    ReleaseAt(box_, QPoint(inThird, 215), Qt::RightButton);
    QVERIFY(T().ColSelected[3]);
    QVERIFY(!V().PaperMenu->isVisible());
    // The page shows the flag in yellow (between two row lines).
    const QRgb flag = V().Page().pixel(inThird, 215);
    QCOMPARE(qRed(flag), 255);
    QCOMPARE(qGreen(flag), 255);
    QCOMPARE(qBlue(flag), 0);
    PressAt(box_, QPoint(inThird, 215), Qt::RightButton);
    QVERIFY(!T().ColSelected[3]);
    // On the left edge nothing is flagged.
    PressAt(box_, QPoint(50, 215), Qt::RightButton);
    for (bool f : T().ColSelected) QVERIFY(!f);
    T().ColumnMode = false;
    PressAt(box_, QPoint(inThird, RowY(3) + 2), Qt::RightButton);
    QVERIFY(T().RowSelected[4]);
    for (bool f : T().ColSelected) QVERIFY(!f);
    // Outside the area: the paper menu.
    PressAt(box_, QPoint(20, 20), Qt::RightButton);
    QVERIFY(V().PaperMenu->isVisible());
    V().PaperMenu->close();
  }

  void labelDroppedIntoACellFollowsIt() {
    auto l = std::make_unique<TextLabel>();
    l->LabelText = "cell";
    l->LabelX = 10, l->LabelY = 1;
    TextLabel& label = design_->Labels.Append(std::move(l));
    V().RefreshPreview();
    V().Page();
    const QPoint at((label.Outline[0].x + label.Outline[2].x) / 2, (label.Outline[0].y + label.Outline[2].y) / 2);
    const QPoint drop((ColumnX(1) + ColumnX(2)) / 2, (RowY(2) + RowY(3)) / 2);
    PressAt(box_, at);
    QCOMPARE(uint8_t(V().DragState), uint8_t(10));
    DragTo(box_, drop);
    ReleaseAt(box_, drop);
    QCOMPARE(label.CellColumn, 2);
    QCOMPARE(label.CellRow, 3);
    V().Page();
    QVERIFY(std::fabs(double(label.LabelX - (2 + 16 * 1.5L / 8))) < 1e-9);
    QVERIFY(std::fabs(double(label.LabelY - (2 + 24 * 2.5L / 20))) < 1e-9);
    // Column 2's right line dragged to the right: the label keeps to the cell's centre.
    DragLine(QPoint(ColumnX(2), MiddleY()), QPoint(50 + qRound(0.34 * 399), 300));
    V().Page();
    const Extended centre = (T().ColPos[1] + T().ColPos[2]) * 16 / 2 + 2;
    QVERIFY(std::fabs(double(label.LabelX - centre)) < 1e-9);
    QVERIFY(label.LabelX > 2 + 16 * 1.5L / 8 + 0.3L);
    // Dropped outside the table: a free label again.
    const QPoint again((label.Outline[0].x + label.Outline[2].x) / 2, (label.Outline[0].y + label.Outline[2].y) / 2);
    DragLine(again, QPoint(250, 20));
    QCOMPARE(label.CellColumn, -1);
    QCOMPARE(label.CellRow, -1);
  }

  void rulerAlongTheEdgeOfTheMode() {
    // 399 pixels over 16 cm: the first tick 25 pixels right of the area's left edge, 3 pixels high.
    const auto red = [this](int x, int y) {
      const QRgb c = V().Page().pixel(x, y);
      return qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 0;
    };
    QVERIFY(red(75, 647));
    QVERIFY(!red(75, 645));
    QVERIFY(red(100, 644));  // 2 cm: a long tick
    T().ColumnMode = false;
    V().RefreshPreview();
    QVERIFY(!red(75, 647));
    QVERIFY(red(447, 75));  // 599 pixels over 24 cm: the first tick 25 pixels below the top
  }

  void lockedPreviewIgnoresTheTable() {
    V().SetLocked(true);
    PressAt(box_, QPoint(ColumnX(2), MiddleY()));
    QCOMPARE(uint8_t(V().DragState), uint8_t(0));
    PressAt(box_, QPoint(200, 200), Qt::RightButton);
    for (bool f : T().ColSelected) QVERIFY(!f);
  }
};

QTEST_MAIN(TablePreviewTest)
#include "TablePreviewTest.moc"
