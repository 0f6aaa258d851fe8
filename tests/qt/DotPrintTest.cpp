// Dot papers on a 600 dpi printer: every dot comes out as a round disc of
// the dot pen's diameter, read back from the printed PDF and from a 600 dpi image.
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

#include "RunTool.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "QtFiles.h"
#include "QtOutput.h"
#include "kinds/KindTable.h"

namespace {
struct Blob {
  QRect box;
  int pixels = 0;
};

// The dark pixels joined to the first one found, row by row from the top.
Blob FirstBlob(const QImage& g) {
  const auto dark = [&g](int x, int y) { return qGray(g.pixel(x, y)) < 128; };
  Blob b;
  for (int y = 0; y < g.height() && b.pixels == 0; ++y)
    for (int x = 0; x < g.width() && b.pixels == 0; ++x) {
      if (!dark(x, y)) continue;
      std::vector<QPoint> todo{{x, y}};
      std::vector<bool> seen(size_t(g.width()) * size_t(g.height()), false);
      seen[size_t(y) * g.width() + x] = true;
      while (!todo.empty() && b.pixels < 10000) {
        const QPoint p = todo.back();
        todo.pop_back();
        ++b.pixels;
        b.box |= QRect(p, QSize(1, 1));
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + d;
          if (q.x() < 0 || q.y() < 0 || q.x() >= g.width() || q.y() >= g.height()) continue;
          const size_t at = size_t(q.y()) * g.width() + q.x();
          if (seen[at] || !dark(q.x(), q.y())) continue;
          seen[at] = true;
          todo.push_back(q);
        }
      }
    }
  return b;
}
}  // namespace

class DotPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void dotsAreDiscsOfTheirDiameter_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("diameter");  // 0.01 mm
    QTest::addColumn<bool>("raster");   // a 600 dpi image rather than a printed PDF
    QTest::newRow("rectangle 1 mm") << 2 << 100 << false;
    QTest::newRow("circle 0.6 mm") << 3 << 60 << false;
    QTest::newRow("triangle 1 mm") << 9 << 100 << false;
    QTest::newRow("hexagon 0.8 mm") << 11 << 80 << false;
    QTest::newRow("isometric 1 mm") << 38 << 100 << false;
    QTest::newRow("rectangle 0.4 mm at 600 dpi") << 2 << 40 << true;
    QTest::newRow("triangle 1 mm at 600 dpi") << 9 << 100 << true;
    QTest::newRow("circle 0.6 mm at 600 dpi") << 3 << 60 << true;
  }
  void dotsAreDiscsOfTheirDiameter() {
    QFETCH(int, kind);
    QFETCH(int, diameter);
    QFETCH(bool, raster);
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (!raster && pdftoppm.isEmpty()) QSKIP("needs pdftoppm");
    ResetSettings();
    auto d = CreateDesign(kind);
    QVERIFY(d);
    d->UpdateAreaSize();  // as the main window does with a new design
    d->LineStyles.MajorWidth = diameter;
    QTemporaryDir dir;
    std::string err;
    QImage g;
    double mmPerPixel = 0;
    if (raster) {
      FileRequest request;
      request.dpi = 600;
      QVERIFY2(SaveDesignFile(*d, dir.filePath("dots.png").toStdString(), request, &err), err.c_str());
      g = QImage(dir.filePath("dots.png"));
      mmPerPixel = 25.4 / 600;
    } else {
      QPrinter printer(QPrinter::HighResolution);
      printer.setResolution(600);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(dir.filePath("dots.pdf"));
      QVERIFY(printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)));
      QVERIFY2(PrintDesignOn(printer, *d, 1, &err), err.c_str());
      QVERIFY(Run(pdftoppm, {"-r", "508", "-gray", dir.filePath("dots.pdf"), dir.filePath("page")}));
      g = QImage(dir.filePath("page-1.pgm"));
      mmPerPixel = 0.05;
    }
    QVERIFY(!g.isNull());
    const Blob b = FirstBlob(g);
    const double px = diameter / 100.0 / mmPerPixel;  // the diameter in pixels
    QVERIFY2(qAbs(b.box.width() - px) <= 1.5 && qAbs(b.box.height() - px) <= 1.5,
             qPrintable(QString("%1 x %2 pixels").arg(b.box.width()).arg(b.box.height())));
    // A disc covers pi/4 of its box; a square dot would fill it.
    const double disc = 3.14159265 / 4 * px * px;
    QVERIFY2(qAbs(b.pixels - disc) <= 0.15 * disc, qPrintable(QString("%1 pixels").arg(b.pixels)));
  }
};

QTEST_MAIN(DotPrintTest)
#include "DotPrintTest.moc"
