// The Smith chart as it leaves the program in a PDF: its circles where the
// impedances are, to the hundredth of a millimetre the file holds, and its
// labels real text that a reader can find.
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <complex>
#include <vector>

#include "RunTool.h"
#include "model/Pap.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "platform/QtCanvas.h"
#include "platform/QtExport.h"
#include "platform/Recording.h"

namespace {
struct TPathPoint {
  double x, y;
};
using TPath = std::vector<std::vector<TPathPoint>>;  // a move, then cubic segments of three points

// The poly-Bézier paths of the page's content stream (each "m" followed by "c"s).
std::vector<TPath> CurvesOf(const QByteArray& pdf) {
  std::vector<TPath> out;
  for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
    const qsizetype end = pdf.indexOf("endstream", at);
    if (pdf.at(at + 7) != 0x78) continue;  // not zlib data
    // qUncompress wants the expected size (a hint) in front of the zlib data.
    const QByteArray text = qUncompress(QByteArray("\x00\x10\x00\x00", 4) + pdf.mid(at + 7, end - at - 7));
    if (!text.contains(" cm")) continue;
    std::vector<double> numbers;
    TPath path;
    bool curvesOnly = false;
    for (const QByteArray& word : text.simplified().split(' ')) {
      bool number = false;
      const double v = word.toDouble(&number);
      if (number) {
        numbers.push_back(v);
        continue;
      }
      if (word == "m" && numbers.size() >= 2) {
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
double Stray(const TPath& p, double cx, double cy, double r) {
  double worst = 0;
  TPathPoint from = p[0][0];
  for (size_t s = 1; s < p.size(); ++s) {
    const TPathPoint a = p[s][0], b = p[s][1], e = p[s][2];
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

QByteArray SmithPdf(Extended& areaWidth) {
  ResetSettings();
  auto d = CreateDesign(39);
  d->UpdateAreaSize();
  areaWidth = d->AreaWidth;
  TMetafile mf;
  TQtTextMeasurer m;
  if (!RenderMetafile(mf, m, *d, false, dmOutput)) return {};
  return PdfBytes(mf);
}
}  // namespace

class TSmithPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void circlesWhereTheImpedancesAre() {
    Extended areaWidth = 0;
    const QByteArray pdf = SmithPdf(areaWidth);
    QVERIFY(pdf.startsWith("%PDF"));
    const std::vector<TPath> curves = CurvesOf(pdf);
    QVERIFY(curves.size() > 1000);
    // The outer circle: the widest closed curve; its size is the area's, in 0.01 mm.
    const TPath* outer = nullptr;
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const TPath& p : curves) {
      double l = p[0][0].x, r = l, t = p[0][0].y, b = t;
      for (const auto& s : p)
        for (const TPathPoint& q : s) l = std::min(l, q.x), r = std::max(r, q.x), t = std::min(t, q.y), b = std::max(b, q.y);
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
      for (const TPath& p : curves) least = std::min(least, Stray(p, x, y, radius));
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

  void labelsAreText() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("needs pdftotext");
    Extended areaWidth = 0;
    const QByteArray pdf = SmithPdf(areaWidth);
    QTemporaryDir dir;
    QFile f(dir.filePath("smith.pdf"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(pdf) == pdf.size());
    f.close();
    QVERIFY(Run(pdftotext, {dir.filePath("smith.pdf"), dir.filePath("smith.txt")}));
    QFile t(dir.filePath("smith.txt"));
    QVERIFY(t.open(QIODevice::ReadOnly));
    const QStringList words = QString::fromUtf8(t.readAll()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (const char* w : {"0.1", "0.5", "1.8", "50", "\u00b1180", "-170", "170", "0.00", "0.49", "0.25"})
      QVERIFY2(words.contains(QString::fromUtf8(w)), w);
  }
};

QTEST_MAIN(TSmithPrintTest)
#include "SmithPrintTest.moc"
