// Text in our PDFs as readers see it: real text that can be found and
// copied, in TrueType faces and in faces of other outlines, drawn where the
// screen draws it.
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "RunTool.h"
#include "platform/QtCanvas.h"
#include "platform/QtExport.h"
#include "platform/Recording.h"

namespace {
QString ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The family Qt shows for a name, and whether its file has TrueType outlines.
bool IsTrueType(const QString& family) {
  QFont f(family);
  f.setPixelSize(100);
  return !QRawFont::fromFont(f).fontTable("glyf").isEmpty();
}

// The first family installed that is not TrueType: Type 1 or CFF outlines.
QString OutlineFamily() {
  for (const QString& family : QFontDatabase::families())
    if (!IsTrueType(family) && QRawFont::fromFont(QFont(family)).supportsCharacter(QChar('A'))) return family;
  return {};
}

// The smallest box holding every pixel darker than light grey.
QRect Ink(const QImage& img) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
  return box;
}

TMetafile Labels(const QString& family, const QStringList& texts, int32_t escapement = 0, uint8_t style = 0) {
  TMetafile mf;
  mf.FrameWidth = 16000;
  mf.FrameHeight = 2000 + 1200 * int32_t(texts.size());
  TQtTextMeasurer m;
  TRecordingCanvas c(mf, m);
  c.SetMapMode(TMapMode::mmHiMetric);
  TFont font;
  font.name = family.toStdString();
  font.height = -500;
  font.escapement = escapement;
  font.style = style;
  c.SetFont(font);
  c.SetTextAlign(taCenter | taBaseline);
  for (qsizetype i = 0; i < texts.size(); ++i) c.TextOut(8000, -1200 * int32_t(i + 1), texts[i].toStdString());
  return mf;
}
}  // namespace

class TPdfTextTest : public QObject {
  Q_OBJECT

 private slots:
  void textIsFoundAndDrawnWhereTheScreenDrawsIt_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("fontType");  // as pdffonts names it
    QTest::newRow("TrueType") << QString("Arial") << QString("CID TrueType");
    QTest::newRow("other outlines") << OutlineFamily() << QString("Type 3");
  }
  void textIsFoundAndDrawnWhereTheScreenDrawsIt() {
    QFETCH(QString, family);
    QFETCH(QString, fontType);
    if (family.isEmpty()) QSKIP("no font of other outlines installed");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext"),
                  pdffonts = QStandardPaths::findExecutable("pdffonts"),
                  pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftotext.isEmpty() || pdffonts.isEmpty() || pdftoppm.isEmpty()) QSKIP("needs poppler's tools");
    // Ligatures, accents, a sign beyond Latin-1 and a character many faces lack.
    const QStringList texts{"Office fluffy 0.25", "\u00b1180 \u00dcn\u00efcode", "10 \u2126 \u2192 \u221e"};
    const TMetafile mf = Labels(family, texts, 0, fsUnderline);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("labels.pdf");
    QVERIFY(WritePdf(mf, pdf.toStdString()));
    QVERIFY(Run(pdftotext, {"-layout", pdf, dir.filePath("labels.txt")}));
    const QString got = ReadAll(dir.filePath("labels.txt")).simplified();
    for (const QString& t : texts) QVERIFY2(got.contains(t), qPrintable(got + " lacks " + t));
    QProcess fonts;
    fonts.start(pdffonts, {pdf});
    QVERIFY(fonts.waitForFinished());
    const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
    QVERIFY2(list.contains(fontType), qPrintable(list));
    // Every line embedded and mapped back to characters.
    for (const QString& line : list.split('\n').mid(2))
      if (!line.trimmed().isEmpty()) QVERIFY2(line.contains(QRegularExpression("yes\\s+\\S+\\s+yes")), qPrintable(line));
    // Drawn as the screen draws it, to a pixel at 150 dpi.
    QVERIFY(Run(pdftoppm, {"-r", "150", "-singlefile", "-png", pdf, dir.filePath("page")}));
    const QImage printed(dir.filePath("page.png")), screen = MetafileImage(mf, 150);
    QCOMPARE(printed.size(), screen.size());
    const QRect a = Ink(printed), b = Ink(screen);
    QVERIFY2((a.topLeft() - b.topLeft()).manhattanLength() <= 2 && (a.bottomRight() - b.bottomRight()).manhattanLength() <= 2,
             qPrintable(QString("PDF ink %1,%2 %3x%4, screen %5,%6 %7x%8")
                            .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                            .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
  }

  // More glyphs of one face than a font of outlines holds: each still reads back.
  void manyGlyphsOfAnOutlineFace() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("needs pdftotext");
    // Lines of 30 characters the face has, as many as 12.
    const auto linesOf = [](const QString& family) {
      const QRawFont raw = QRawFont::fromFont(QFont(family));
      QStringList texts;
      QString line;
      for (char32_t c = 0x21; c < 0x2000 && texts.size() < 12; ++c) {
        if (!raw.supportsCharacter(c) || QChar::isSpace(c) || !QChar::isPrint(c) || QChar::isMark(c)) continue;
        line += QString::fromUcs4(&c, 1);
        if (line.size() == 30) texts << line, line.clear();
      }
      return texts;
    };
    QString family;
    QStringList texts;
    for (const QString& f : QFontDatabase::families())
      if (!IsTrueType(f) && (texts = linesOf(f)).size() >= 10) {
        family = f;
        break;
      }
    if (family.isEmpty()) QSKIP("no font of other outlines with enough glyphs installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("many.pdf");
    QVERIFY(WritePdf(Labels(family, texts), pdf.toStdString()));
    QVERIFY(Run(pdftotext, {"-layout", pdf, dir.filePath("many.txt")}));
    // Every glyph maps back to its own character (readers may order a line
    // split between two fonts in their own way).
    QString got = ReadAll(dir.filePath("many.txt")).remove(QRegularExpression("\\s"));
    QString want = texts.join(QString());
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    QCOMPARE(got, want);
  }


  // Right-to-left text with digits and left-to-right words comes back in its
  // logical order: the glyphs are written in it, each put where it is shown.
  void bidirectionalTextComesBackAsWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("Hebrew") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd");
    QTest::newRow("Arabic") << QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645");
    QTest::newRow("Hebrew and digits") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd 2024");
    QTest::newRow("Hebrew and digits in Latin") << QString::fromUtf8("abc \u05e9\u05dc\u05d5\u05dd 123 def");
  }
  void bidirectionalTextComesBackAsWritten() {
    QFETCH(QString, text);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext"), mutool = QStandardPaths::findExecutable("mutool");
    if (pdftotext.isEmpty() || mutool.isEmpty()) QSKIP("needs pdftotext and mutool");
    // Each label on a page of its own: readers weigh a page's directions as a whole.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("bidi.pdf");
    QVERIFY(WritePdf(Labels("DejaVu Sans", {text}), pdf.toStdString()));
    QVERIFY(Run(pdftotext, {pdf, dir.filePath("poppler.txt")}));
    QVERIFY(Run(mutool, {"draw", "-q", "-F", "txt", "-o", dir.filePath("mupdf.txt"), pdf}));
    // The marks of direction a reader adds are not the text.
    const auto read = [&](const QString& name) {
      return ReadAll(dir.filePath(name))
          .remove(QRegularExpression("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"))
          .trimmed();
    };
    QCOMPARE(read("mupdf.txt"), text);
    QString poppler = read("poppler.txt");
    if (QByteArray(QTest::currentDataTag()) == "Hebrew and digits in Latin") {
      // Poppler turns back each right-to-left stretch of what it finds left to
      // right, its spaces with it, and ends the stretch at a digit: from the
      // shown "abc 123 MOLS def" no placing gives this text back. All of it is there.
      const auto letters = [](QString s) {
        s.remove(' ');
        std::sort(s.begin(), s.end());
        return s;
      };
      QCOMPARE(letters(poppler), letters(text));
      return;
    }
    QCOMPARE(poppler, text);
  }

  // A turned label in the PDF covers what it covers on the screen.
  void turnedText() {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) QSKIP("needs pdftoppm");
    const TMetafile mf = Labels("Arial", {"Turned 30 degrees"}, 300);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("turned.pdf");
    QVERIFY(WritePdf(mf, pdf.toStdString()));
    QVERIFY(Run(pdftoppm, {"-r", "150", "-singlefile", "-png", pdf, dir.filePath("page")}));
    const QRect a = Ink(QImage(dir.filePath("page.png"))), b = Ink(MetafileImage(mf, 150));
    QVERIFY(a.height() > a.width() / 3);  // turned indeed
    QVERIFY((a.topLeft() - b.topLeft()).manhattanLength() <= 2);
    QVERIFY((a.bottomRight() - b.bottomRight()).manhattanLength() <= 2);
  }
};

QTEST_MAIN(TPdfTextTest)
#include "PdfTextTest.moc"
