// The Smith chart, the dial and the target as they leave the program: the
// chart's circles in the PDF where the impedances are, to the hundredth of a
// millimetre the file holds, and every kind's labels real text in PDF and SVG.
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <vector>

#include "RunTool.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "QtCanvas.h"
#include "QtExport.h"
#include "canvas/RecordingCanvas.h"
#include "kinds/KindTable.h"

namespace {
struct PathPoint {
  double x, y;
};
using Path = std::vector<std::vector<PathPoint>>;  // a move, then cubic segments of three points

// The poly-Bézier paths of the page's content stream (each "m" followed by "c"s up to the next "m" or "S").
std::vector<Path> CurvesOf(const QByteArray& pdf) {
  std::vector<Path> out;
  for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
    const qsizetype end = pdf.indexOf("endstream", at);
    if (pdf.at(at + 7) != 0x78) continue;  // not zlib data
    // qUncompress wants the expected size (a hint) in front of the zlib data.
    const QByteArray text = qUncompress(QByteArray("\x00\x10\x00\x00", 4) + pdf.mid(at + 7, end - at - 7));
    if (!text.contains(" cm")) continue;
    std::vector<double> numbers;
    Path path;
    bool curvesOnly = false;
    for (const QByteArray& word : text.simplified().split(' ')) {
      bool number = false;
      const double v = word.toDouble(&number);
      if (number) {
        numbers.push_back(v);
        continue;
      }
      if (word == "m" && numbers.size() >= 2) {
        // One stroke may hold many subpaths: each is a curve of its own.
        if (curvesOnly && path.size() > 1) out.push_back(path);
        path = {{{numbers[numbers.size() - 2], numbers.back()}}};
        curvesOnly = true;
      } else if (word == "c" && numbers.size() >= 6 && !path.empty()) {
        const double* n = &numbers[numbers.size() - 6];
        path.push_back({{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}});
      } else if (word == "S") {
        if (curvesOnly && path.size() > 1) out.push_back(path);
        path.clear();
      } else if (word == "l") {
        curvesOnly = false;
      }
      numbers.clear();
    }
  }
  return out;
}

// The farthest that the curve strays from the circle, sampled along each segment.
double Stray(const Path& p, double cx, double cy, double r) {
  double worst = 0;
  PathPoint from = p[0][0];
  for (size_t s = 1; s < p.size(); ++s) {
    const PathPoint a = p[s][0], b = p[s][1], e = p[s][2];
    for (double t = 0; t <= 1.0001; t += 0.125) {
      const double u = 1 - t;
      const double x = u * u * u * from.x + 3 * u * u * t * a.x + 3 * u * t * t * b.x + t * t * t * e.x;
      const double y = u * u * u * from.y + 3 * u * u * t * a.y + 3 * u * t * t * b.y + t * t * t * e.y;
      worst = std::max(worst, std::abs(std::hypot(x - cx, y - cy) - r));
    }
    from = e;
  }
  return worst;
}

Metafile Page(int kind, Extended* areaWidth = nullptr) {
  ResetSettings();
  auto d = CreateDesign(kind);
  d->UpdateAreaSize();
  if (areaWidth) *areaWidth = d->AreaWidth;
  Metafile mf;
  QtTextMeasurer m;
  RenderMetafile(mf, m, *d, false, dmOutput);
  return mf;
}

QString ReadText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}  // namespace

class ShapesPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void circlesWhereTheImpedancesAre() {
    Extended areaWidth = 0;
    const QByteArray pdf = PdfBytes(Page(39, &areaWidth));
    QVERIFY(pdf.startsWith("%PDF"));
    const std::vector<Path> curves = CurvesOf(pdf);
    QVERIFY(curves.size() > 1000);
    // The outer circle: the widest closed curve; its size is the area's, in 0.01 mm.
    const Path* outer = nullptr;
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const Path& p : curves) {
      double l = p[0][0].x, r = l, t = p[0][0].y, b = t;
      for (const auto& s : p)
        for (const PathPoint& q : s) l = std::min(l, q.x), r = std::max(r, q.x), t = std::min(t, q.y), b = std::max(b, q.y);
      if (!outer || r - l > right - left) outer = &p, left = l, right = r, top = t, bottom = b;
    }
    QVERIFY(outer);
    const double e = (right - left) / 2, cx = (left + right) / 2, cy = (top + bottom) / 2;
    QCOMPARE(std::lround(2 * e), std::lround(double(areaWidth) * 1000));
    QVERIFY(Stray(*outer, cx, cy, e) <= 1);
    // The PDF's y runs down the page: reactance above the axis has y less than cy.
    const double R = 0.865 * e;
    const auto best = [&](double x, double y, double radius) {
      double least = 1e9;
      for (const Path& p : curves) least = std::min(least, Stray(p, x, y, radius));
      return least;
    };
    for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0}) {
      const double stray = best(cx + R - R / (r + 1), cy, R / (r + 1));
      QVERIFY2(stray <= 1, qPrintable(QString("resistance %1: %2 (0.01 mm) off").arg(r).arg(stray)));
    }
    for (double x : {0.2, 0.5, 1.0, 2.0, 5.0, -0.5, -1.0, -2.0}) {
      const double stray = best(cx + R, cy - R / x, R / std::abs(x));
      QVERIFY2(stray <= 1, qPrintable(QString("reactance %1: %2 (0.01 mm) off").arg(x).arg(stray)));
    }
  }

  void labelsAreText_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("Smith chart") << 39
                                 << QStringList{"0.1", "0.5", "1.8", "50", "\u00b1180", "-170", "170", "0.00", "0.49"};
    QTest::newRow("dial") << 40 << QStringList{"0", "5", "25", "50"};
    QTest::newRow("target") << 41 << QStringList{"10", "20", "40", "50"};
  }
  // Each label is a text of the PDF page and a text element of the SVG.
  void labelsAreText() {
    QFETCH(int, kind);
    QFETCH(QStringList, labels);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("needs pdftotext");
    const Metafile mf = Page(kind);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf"), svg = dir.filePath("page.svg");
    QVERIFY(WritePdf(mf, pdf.toStdString()));
    QVERIFY(WriteSvg(mf, svg.toStdString()));
    QVERIFY(Run(pdftotext, {pdf, dir.filePath("page.txt")}));
    const QStringList words = ReadText(dir.filePath("page.txt")).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    const QString svgText = ReadText(svg);
    for (const QString& w : labels) {
      QVERIFY2(words.contains(w), qPrintable("PDF: " + w));
      QVERIFY2(svgText.contains(QRegularExpression("<text[^>]*>" + QRegularExpression::escape(w) + "</text>")),
               qPrintable("SVG: " + w));
    }
  }
};

QTEST_MAIN(ShapesPrintTest)
#include "ShapesPrintTest.moc"
