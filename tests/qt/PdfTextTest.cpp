// Text in our PDFs as readers see it: real text that can be found and
// copied, in TrueType faces and in faces of other outlines, drawn where the
// screen draws it.
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

#include "../common/Files.h"
#include "../common/Sfnt.h"
#include "RunTool.h"
#include "QtCanvas.h"
#include "QtExport.h"
#include "canvas/RecordingCanvas.h"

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

// Liberation Sans as damage leaves it, under a family of its own ("Liberation"
// in its names made the ten letters of name), for the application while it lives.
class AppFont {
 public:
  // oddTag: that table starts a byte further on; misread: the OS/2 record points that many bytes past its table.
  AppFont(TableSet t, const std::string& name, uint32_t oddTag = 0, uint32_t misread = 0)
      : family_(QString::fromStdString(name) + " Sans") {
    // The names keep their lengths, and so their records.
    if (name.size() != 10) qFatal("AppFont: a name of ten letters, not %s", name.c_str());
    std::string& names = t[SfntTag("name")];
    for (bool wide : {false, true}) {
      std::string from, to;
      for (char c : std::string("Liberation")) from += wide ? std::string(1, '\0') + c : std::string(1, c);
      for (char c : name) to += wide ? std::string(1, '\0') + c : std::string(1, c);
      for (size_t at = names.find(from); at != std::string::npos; at = names.find(from, at + to.size()))
        names.replace(at, from.size(), to);
    }
    std::string file = SfntFile(t, oddTag);
    for (size_t rec = 12; rec < 12 + 16 * t.size(); rec += 16)
      if (Be32(file, rec) == SfntTag("OS/2") && misread) SetBe32(file, rec + 8, Be32(file, rec + 8) + misread);
    id_ = QFontDatabase::addApplicationFontFromData(QByteArray(file.data(), qsizetype(file.size())));
  }
  ~AppFont() {
    if (id_ >= 0) QFontDatabase::removeApplicationFont(id_);
  }
  const QString& Family() const { return family_; }

 private:
  QString family_;
  int id_ = -1;
};

TableSet LiberationSans() { return SfntTables(Slurp(std::string(kLiberationDir) + "LiberationSans-Regular.ttf")); }

// height: negative for the characters' height, positive for the cell's, as captions have.
Metafile Labels(const QString& family, const QStringList& texts, int32_t escapement = 0, uint8_t style = 0,
                 int32_t height = -500) {
  Metafile mf;
  mf.FrameWidth = 16000;
  mf.FrameHeight = 2000 + 1200 * int32_t(texts.size());
  QtTextMeasurer m;
  RecordingCanvas c(mf, m);
  c.SetMapMode(MapMode::mmHiMetric);
  Font font;
  font.name = family.toStdString();
  font.height = height;
  font.escapement = escapement;
  font.style = style;
  c.SetFont(font);
  c.SetTextAlign(taCenter | taBaseline);
  for (qsizetype i = 0; i < texts.size(); ++i) c.TextOut(8000, -1200 * int32_t(i + 1), texts[i].toStdString());
  return mf;
}
}  // namespace

class PdfTextTest : public QObject {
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
    const Metafile mf = Labels(family, texts, 0, fsUnderline);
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

  // A long right-to-left label takes no longer than its length warrants: its
  // characters are matched to glyphs run by run, not one by one.
  void longRightToLeftLabelsAreQuick() {
    QString text;
    for (int i = 0; i < 12000; ++i) text += QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd ");
    text.chop(1);
    const Metafile mf = Labels("DejaVu Sans", {text});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("long.pdf");
    QElapsedTimer timer;
    timer.start();
    QVERIFY(WritePdf(mf, pdf.toStdString()));
    QVERIFY2(timer.elapsed() < 1500, qPrintable(QString("%1 ms").arg(timer.elapsed())));
  }

  // A damaged font spoils none of the document: every PDF is made, and read
  // by Ghostscript without a stop. Glyphs with damaged outlines show the
  // missing-glyph box; a face that cannot be cut is drawn from its outlines.
  void damagedFontsStillMakeTheirDocuments() {
    const QString gs = QStandardPaths::findExecutable("gs");
    if (gs.isEmpty()) QSKIP("needs Ghostscript");
    const TableSet sans = LiberationSans();
    QVERIFY2(!sans.empty(), "fonts-liberation2 is needed");
    const QString label = QString::fromUtf8("Office fluffy 0.25 \u00dcn\u00efcode");
    const QByteArray file = QByteArray::fromStdString(Slurp(std::string(kLiberationDir) + "LiberationSans-Regular.ttf"));
    const QList<quint32> ids = QRawFont(file, 100).glyphIndexesForString("f\u00dc");
    QCOMPARE(ids.size(), 2);
    const uint16_t f = uint16_t(ids[0]), u = uint16_t(ids[1]);
    const auto loca = [&](const TableSet& t, uint16_t g) { return Be32(t.at(SfntTag("loca")), 4 * size_t(g)); };
    using Damage = std::function<void(TableSet&)>;
    std::vector<std::pair<std::string, Damage>> cases = {
        {"a glyph claiming 32,767 contours", [&](TableSet& t) { SetBe16(t[SfntTag("glyf")], loca(t, f), 0x7FFF); }},
        {"a glyph of 65,535 points", [&](TableSet& t) { SetBe16(t[SfntTag("glyf")], loca(t, f) + 10, 0xFFFF); }},
        {"a glyph cut short", [&](TableSet& t) { SetBe32(t[SfntTag("loca")], 4 * size_t(f + 1), loca(t, f) + 14); }},
        {"a glyph beyond glyf", [&](TableSet& t) { SetBe32(t[SfntTag("loca")], 4 * size_t(f + 1), 0x7FFFFFF0u); }},
        {"a composite holding itself", [&](TableSet& t) { SetBe16(t[SfntTag("glyf")], loca(t, u) + 12, u); }},
        {".notdef claiming 32,767 contours", [&](TableSet& t) { SetBe16(t[SfntTag("glyf")], 0, 0x7FFF); }},
    };
    for (const char* tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "post", "OS/2", "cmap"})
      cases.push_back({std::string(tag) + " cut short", [tag](TableSet& t) {
                         std::string& table = t[SfntTag({tag[0], tag[1], tag[2], tag[3], 0})];
                         table.resize(table.size() / 3);
                       }});
    QTemporaryDir dir;
    QStringList pdfs;
    const auto write = [&](const std::string& name, const AppFont& font) {
      const QString pdf = dir.filePath(QString("%1.pdf").arg(pdfs.size()));
      std::string err;
      QVERIFY2(WritePdf(Labels(font.Family(), {label}), pdf.toStdString(), &err), (name + ": " + err).c_str());
      pdfs << pdf;
    };
    for (const auto& [name, damage] : cases) {
      TableSet t = sans;
      damage(t);
      write(name, AppFont(t, "Dmg" + std::to_string(1000000 + pdfs.size())));
    }
    for (const char* tag : {"OS/2", "glyf", "loca", "hmtx"})
      write(std::string(tag) + " at an odd offset",
            AppFont(sans, "Odd" + std::to_string(1000000 + pdfs.size()), SfntTag({tag[0], tag[1], tag[2], tag[3], 0})));
    // Copies with a few random bytes changed each: half of them in the
    // outlines of the label's glyphs, the rest in the tables that place them.
    const QList<quint32> shown = QRawFont(file, 100).glyphIndexesForString(label);
    const uint32_t tables[] = {SfntTag("loca"), SfntTag("hmtx"), SfntTag("head"), SfntTag("hhea"),
                               SfntTag("maxp"), SfntTag("cmap"), SfntTag("OS/2"), SfntTag("post")};
    std::mt19937 random(22);
    for (int copy = 0; copy < 200; ++copy) {
      TableSet t = sans;
      for (int k = 1 + copy % 4; k > 0; --k) {
        const uint16_t g = uint16_t(shown[qsizetype(random() % shown.size())]);
        std::string& table = t[random() % 2 ? SfntTag("glyf") : tables[random() % std::size(tables)]];
        const bool outline = &table == &t[SfntTag("glyf")];
        const size_t from = outline ? loca(sans, g) : 0, to = outline ? loca(sans, g + 1) : table.size();
        if (to > from) table[from + random() % (to - from)] = char(random());
      }
      write("copy " + std::to_string(copy), AppFont(t, "Rnd" + std::to_string(1000000 + copy)));
    }
    // The made cases' structure, without a warning.
    const QString qpdf = QStandardPaths::findExecutable("qpdf");
    for (qsizetype i = 0; !qpdf.isEmpty() && i < pdfs.size() - 200; ++i)
      QVERIFY2(Run(qpdf, {"--check", pdfs[i]}), qPrintable(QString::fromStdString(i < qsizetype(cases.size()) ? cases[size_t(i)].first : "odd offsets")));
    // One run reads them all; only when it stops is each read on its own, to name it.
    const QStringList args{"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-dPDFSTOPONERROR", "-sDEVICE=nullpage"};
    if (Run(gs, args + pdfs)) return;
    QStringList stopped;
    for (const QString& pdf : pdfs)
      if (!Run(gs, args + QStringList{pdf})) stopped << QFileInfo(pdf).fileName();
    QVERIFY2(stopped.isEmpty(), qPrintable("Ghostscript stops on " + stopped.join(", ")));
  }

  // A character no face has is the missing-glyph box, as wide in the PDF as
  // where it was placed: the text after it stays where the screen has it.
  void missingCharactersKeepTheirWidth_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("TrueType") << QString("Arial");
    QTest::newRow("other outlines") << OutlineFamily();
  }
  void missingCharactersKeepTheirWidth() {
    QFETCH(QString, family);
    if (family.isEmpty()) QSKIP("no font of other outlines installed");
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm"),
                  pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftoppm.isEmpty() || pdftotext.isEmpty()) QSKIP("needs poppler's tools");
    // Two code points no face has (not yet given to a character), between words.
    const QString text = QString::fromUtf8("thumbs \u0378\u0379 family");
    for (const QString& f : QFontDatabase::families())
      for (char32_t c : {U'\u0378', U'\u0379'})
        if (QRawFont::fromFont(QFont(f)).supportsCharacter(c)) QSKIP(qPrintable(f + " has the character"));
    const Metafile mf = Labels(family, {text});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("missing.pdf");
    QVERIFY(WritePdf(mf, pdf.toStdString()));
    QVERIFY(Run(pdftoppm, {"-r", "150", "-singlefile", "-png", pdf, dir.filePath("page")}));
    const QImage printed(dir.filePath("page.png")), screen = MetafileImage(mf, 150);
    const QRect a = Ink(printed), b = Ink(screen);
    QVERIFY2((a.topLeft() - b.topLeft()).manhattanLength() <= 2 && (a.bottomRight() - b.bottomRight()).manhattanLength() <= 2,
             qPrintable(QString("PDF ink from %1 to %2, screen from %3 to %4").arg(a.left()).arg(a.right()).arg(b.left()).arg(b.right())));
    // The boxes are drawn: ink between the words as on the screen.
    const auto inkBetween = [](const QImage& img, const QRect& box) {
      int dark = 0;
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left() + box.width() * 2 / 5; x < box.left() + box.width() * 3 / 5; ++x) dark += qGray(img.pixel(x, y)) < 160;
      return dark;
    };
    QVERIFY(inkBetween(screen, b) > 0);
    QVERIFY(inkBetween(printed, a) > 0);
    QVERIFY(Run(pdftotext, {pdf, dir.filePath("missing.txt")}));
    QCOMPARE(ReadAll(dir.filePath("missing.txt")).trimmed(), text);
  }

  // Colour emoji are bitmaps, no outlines: the PDF shows each as its picture,
  // in its colours, never nothing, and the text reads back.
  void colorEmojiAreNeverNothing() {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm"),
                  pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftoppm.isEmpty() || pdftotext.isEmpty()) QSKIP("needs poppler's tools");
    const QString file = qEnvironmentVariable("EMOJI_FONT", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    const int id = QFile::exists(file) ? QFontDatabase::addApplicationFont(file) : -1;
    if (id < 0) QSKIP("needs fonts-noto-color-emoji");
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    const QString text = QString::fromUtf8("\U0001F44D\U0001F600");
    const Metafile mf = Labels(family, {text});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("emoji.pdf");
    QVERIFY(WritePdf(mf, pdf.toStdString()));
    QVERIFY(Run(pdftoppm, {"-r", "150", "-singlefile", "-png", pdf, dir.filePath("page")}));
    // Two pictures in colour: the yellow of the face and the hand.
    const QImage page(dir.filePath("page.png"));
    QRect yellow;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        if (c.red() > 200 && c.green() > 150 && c.blue() < 100) yellow |= QRect(x, y, 1, 1);
      }
    QVERIFY2(yellow.width() > 20 && yellow.height() > 10, "no picture drawn");
    QVERIFY2(std::abs(yellow.center().x() - 8000 * 150 / 2540) < yellow.width(), "not where the label is");
    const QString gs = QStandardPaths::findExecutable("gs");
    if (!gs.isEmpty()) QVERIFY(Run(gs, {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-dPDFSTOPONERROR", "-sDEVICE=nullpage", pdf}));
    QVERIFY(Run(pdftotext, {pdf, dir.filePath("emoji.txt")}));
    QCOMPARE(ReadAll(dir.filePath("emoji.txt")).trimmed(), text);
    QFontDatabase::removeApplicationFont(id);
  }

  // A face whose OS/2 table is read from an odd offset, its metrics at random:
  // its caption is drawn all the same, on pixels and in the PDF, in the default face.
  void aFaceOfAnOddTableOffsetStillShowsItsLabel() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext"),
                  pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftotext.isEmpty() || pdftoppm.isEmpty()) QSKIP("needs poppler's tools");
    const TableSet sans = LiberationSans();
    QVERIFY2(!sans.empty(), "fonts-liberation2 is needed");
    const QString label = "Odd 0.25";
    // Drawn as a caption is: its cell's height.
    const auto ink = [&](const QString& family) { return Ink(MetafileImage(Labels(family, {label}, 0, 0, 600), 150)); };
    const QRect whole = ink(QFont().defaultFamily());
    QVERIFY(!whole.isEmpty());
    for (uint32_t misread : {1u, 3u, 5u, 9u, 17u, 65u}) {
      const AppFont odd(sans, "OddOff" + std::to_string(1000 + misread), 0, misread);
      QCOMPARE(ink(odd.Family()), whole);
    }
    const AppFont odd(sans, "OddOffsets", 0, 1);
    const Metafile mf = Labels(odd.Family(), {label}, 0, 0, 600);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("odd.pdf");
    QVERIFY(WritePdf(mf, pdf.toStdString()));
    QVERIFY(Run(pdftoppm, {"-r", "150", "-singlefile", "-png", pdf, dir.filePath("page")}));
    const QRect printed = Ink(QImage(dir.filePath("page.png")));
    QVERIFY2((printed.topLeft() - whole.topLeft()).manhattanLength() <= 2 &&
                 (printed.bottomRight() - whole.bottomRight()).manhattanLength() <= 2,
             "in the PDF as on pixels");
    QVERIFY(Run(pdftotext, {pdf, dir.filePath("odd.txt")}));
    QCOMPARE(ReadAll(dir.filePath("odd.txt")).trimmed(), label);
  }

  // The font engine hands the PDF writer a TrueType face's tables as its file
  // holds them, which is what the subsetter's fuzzing starts from.
  void theEngineHandsOverTheFilesTables() {
    const TableSet file = LiberationSans();
    QVERIFY2(!file.empty(), "fonts-liberation2 is needed");
    QFont font("Liberation Sans");
    font.setPixelSize(2048);
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.familyName(), QString("Liberation Sans"));
    for (const char* tag : kTrueTypeTables) {
      const auto it = file.find(SfntTag({tag[0], tag[1], tag[2], tag[3], 0}));
      QCOMPARE(raw.fontTable(tag).toStdString(), it == file.end() ? std::string() : it->second);
    }
  }

  // A turned label in the PDF covers what it covers on the screen.
  void turnedText() {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) QSKIP("needs pdftoppm");
    const Metafile mf = Labels("Arial", {"Turned 30 degrees"}, 300);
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

QTEST_MAIN(PdfTextTest)
#include "PdfTextTest.moc"
