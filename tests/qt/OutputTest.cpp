// Printing, the clipboard copy, the copies dialog, the resolution warning,
// the test page, and our EMF as LibreOffice reads it.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <cstring>
#include <functional>
#include <array>

#include "RunTool.h"
#include "PrintCopiesDialog.h"
#include "LowResolutionWarning.h"
#include "model/CurrentDesign.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "page/PaperSize.h"
#include "page/TestPage.h"
#include "canvas/EmfWriter.h"
#include "../common/Lines.h"
#include "QtCanvas.h"
#include "QtExport.h"
#include "OutputCommands.h"
#include "QtOutput.h"
#include "canvas/RecordingCanvas.h"
#include "shared/EntryEdit.h"
#include "kinds/KindTable.h"

namespace {
// Answers the message boxes that open while fn runs: records their text and
// presses their first button.
QStringList AnswerBoxes(const std::function<void()>& fn) {
  QStringList seen;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen << box->text();
      box->buttons().first()->click();
    }
  });
  timer.start();
  fn();
  return seen;
}

void Place(Design& d, Extended l, Extended t, Extended w, Extended h) {
  d.AreaLeft = l, d.AreaTop = t, d.AreaRight = l + w, d.AreaBottom = t + h;
  d.UpdateAreaSize();
}

// Right and bottom of an EMF's frame, in 0.01 mm.
QPoint EmfFrameSize(const QByteArray& emf) {
  if (emf.size() < 108) return {};
  int32_t v[4];
  std::memcpy(v, emf.constData() + 24, sizeof v);
  return {v[2] - v[0], v[3] - v[1]};
}

bool Dark(const QImage& grey, int x, int y) { return grey.constScanLine(y)[x] < 140; }

// Positions of the long dark lines of a grey image, in pixels along x
// (vertical lines) or y, within box; each run of neighbouring columns counts once, at its centre.
std::vector<double> LongLines(const QImage& img, const QRect& box, bool vertical, double minCover) {
  std::vector<double> out;
  const int n = vertical ? box.width() : box.height(), len = vertical ? box.height() : box.width();
  int runStart = -1;
  for (int i = 0; i <= n; ++i) {
    int dark = 0;
    if (i < n)
      for (int j = 0; j < len; ++j) {
        const int x = vertical ? box.left() + i : box.left() + j, y = vertical ? box.top() + j : box.top() + i;
        dark += Dark(img, x, y);
      }
    const bool line = i < n && dark > minCover * len;
    if (line && runStart < 0) runStart = i;
    if (!line && runStart >= 0) {
      out.push_back((runStart + i - 1) / 2.0);
      runStart = -1;
    }
  }
  return out;
}

// Bounding box of the dark pixels of a grey image.
QRect DarkBox(const QImage& img) {
  int l = img.width(), t = img.height(), r = -1, b = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (Dark(img, x, y)) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
  return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

}  // namespace

class OutputTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ResetSettings();
    ApplyUnitFactor();
    SetPrinterService(nullptr);
    PrintableWidth = 19.93L;
    PrintableHeight = 28.7L;
    design_ = CreateDesign(0);
    Place(*design_, 1, 2, 18.93L, 26.7L);
    CurrentDesign = design_.get();
  }
  void cleanup() {
    CurrentDesign = nullptr;
    design_.reset();
  }

  void copiesEntry_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("message");
    QTest::newRow("3") << "3" << 3 << "";
    QTest::newRow("spaces") << " 2 " << 2 << "";
    QTest::newRow("0") << "0" << 0 << "Incorrect entry";
    QTest::newRow("-1") << "-1" << 0 << "Incorrect entry";
    QTest::newRow("2.5") << "2.5" << 0 << "'2.5' is not a valid integer value";
    QTest::newRow("two") << "two" << 0 << "'two' is not a valid integer value";
    QTest::newRow("empty") << "" << 0 << "'' is not a valid integer value";
  }
  void copiesEntry() {
    QFETCH(QString, text);
    QFETCH(int, copies);
    QFETCH(QString, message);
    std::string msg;
    QCOMPARE(PrintCopiesDialog::CheckCopies(text.toStdString(), msg), copies);
    QCOMPARE(QString::fromStdString(msg), message);
  }

  // A refused entry keeps the dialog open with the text selected; a good one closes it.
  void copiesDialogStaysOpenOnErrors() {
    PrintCopiesDialog dlg(nullptr, "Office printer");
    QCOMPARE(dlg.windowTitle(), QString("Tesselor"));
    QCOMPARE(dlg.PrinterLabel->text(), QString("Office printer"));
    QCOMPARE(dlg.CopiesEdit->text(), QString("1"));
    QVERIFY(dlg.OkButton->isDefault());
    dlg.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.CopiesEdit->selectedText(), QString("1"));
    for (const char* bad : {"0", "two"}) {
      dlg.CopiesEdit->setText(bad);
      const QStringList boxes = AnswerBoxes([&] { dlg.OkButton->click(); });
      QCOMPARE(boxes.size(), 1);
      QVERIFY(dlg.isVisible());
      QCOMPARE(dlg.result(), int(QDialog::Rejected));
      QCOMPARE(dlg.CopiesEdit->selectedText(), QString(bad));
    }
    dlg.CopiesEdit->setText(" 3");
    QVERIFY(AnswerBoxes([&] { dlg.OkButton->click(); }).isEmpty());
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.Copies(), 3);
  }

  void printRefusedWithoutPrinter() {
    PrinterPresent = false;
    const QStringList boxes = AnswerBoxes([] { PrintCurrentDesign(nullptr); });
    QCOMPARE(boxes, QStringList{QString(NoPrinterMessage)});
    QVERIFY(QString(NoPrinterMessage).contains("\"Save as\u2026\""));
    std::string err;
    QVERIFY(!PrintDesign(*design_, 1, &err));
    QCOMPARE(err, std::string("No printer in your system"));
  }

  // Save as: the papers the sheet fits, and files in every format through the copy's rendering.
  void saveAsFiles() {
    PrintableWidth = 19.93L, PrintableHeight = 28.7L;
    QStringList names;
    for (const PaperSize* p : PapersForSheet()) names << p->name;
    // 199.3 x 287 mm with its frame: too tall for Letter, too large for A5.
    QCOMPARE(names, (QStringList{"A4", "A3", "Legal", "printable"}));
    QTemporaryDir dir;
    std::string err;
    QVERIFY2(SaveCurrentDesign(dir.filePath("a4.pdf").toStdString(), false, FindPaper("A4"), &err), err.c_str());
    QFile pdf(dir.filePath("a4.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // A4 in points: 595.276 x 841.89.
    const QRegularExpressionMatch box =
        QRegularExpression(R"(/MediaBox \[([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) *\])").match(QString::fromLatin1(bytes));
    QVERIFY(box.hasMatch());
    QVERIFY(qAbs(box.captured(3).toDouble() - box.captured(1).toDouble() - 595.276) < 0.05);
    QVERIFY(qAbs(box.captured(4).toDouble() - box.captured(2).toDouble() - 841.89) < 0.05);
    for (const char* name : {"page.svg", "page.png", "page.emf", "page.pdf"}) {
      QVERIFY2(SaveCurrentDesign(dir.filePath(name).toStdString(), true, nullptr, &err), name);
      QVERIFY(QFileInfo(dir.filePath(name)).size() > 100);
    }
    // A paper for a file that has no pages, and a sheet larger than the paper, are refused.
    QVERIFY(!SaveCurrentDesign(dir.filePath("a4.svg").toStdString(), true, FindPaper("A4"), &err));
    QVERIFY(!SaveCurrentDesign(dir.filePath("a5.pdf").toStdString(), true, FindPaper("A5"), &err));
    QCOMPARE(QString::fromStdString(err), QString("the printable area does not fit on A5 paper"));
    QVERIFY(!QFile::exists(dir.filePath("a5.pdf")));
  }

  void documentTitle() {
    design_->DesignName = std::string(30, 'n');
    const std::string title = PrintDocumentTitle(*design_);
    QCOMPARE(title.size(), size_t(43));
    QCOMPARE(title, "Graph paper: " + design_->DesignName);
  }

  // Three copies are three pages of one document named after the design.
  void printsCopiesAsPages() {
    QTemporaryDir dir;
    const QString path = dir.filePath("job.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    design_->DesignName = "Squared";
    std::string err;
    QVERIFY(PrintDesignOn(printer, *design_, 3, &err));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    const qsizetype pages = QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page\\b(?!s)"));
    QCOMPARE(pages, qsizetype(3));
    // The document title, in the UTF-16 form Qt writes.
    QByteArray title("\xFE\xFF");
    for (char c : std::string("Graph paper: Squared")) title.append('\0').append(c);
    QVERIFY(pdf.contains("/Title (" + title + ")"));
    QVERIFY(!PrintDesignOn(printer, *design_, 0, &err));
  }

  // The frame of each picture: the area plus 0.5 mm each side, or the usable sheet.
  void copyPutsEveryFormat_data() {
    QTest::addColumn<bool>("wholePage");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("only diagram") << false << 19030 << 26800;
    QTest::newRow("whole page") << true << 20030 << 28800;
  }
  void copyPutsEveryFormat() {
    QFETCH(bool, wholePage);
    QFETCH(int, width);
    QFETCH(int, height);
    const QStringList boxes = AnswerBoxes([&] { CopyCurrentDesign(nullptr, wholePage); });
    QCOMPARE(boxes, QStringList{BoxText(CopiedMessage)});  // shown on two lines
    QCOMPARE(QString(CopiedMessage),
             QString("The diagram is now copied to the clipboard. You can paste it\rin any application compatible with "
                     "extended metafile pictures."));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    for (const char* f : {"image/x-emf", "application/x-qt-windows-mime;value=\"Enhanced Metafile\"",
                          "image/svg+xml", "application/pdf"})
      QVERIFY2(data->hasFormat(f), f);
    const QByteArray emf = data->data("image/x-emf");
    QCOMPARE(EmfFrameSize(emf), QPoint(width, height));
    QCOMPARE(data->data("application/x-qt-windows-mime;value=\"Enhanced Metafile\""), emf);
    // SVG in millimetres.
    const QString svg = QString::fromUtf8(data->data("image/svg+xml"));
    QVERIFY2(svg.contains(QString("width=\"%1mm\"").arg(width / 100.0)), qPrintable(svg.left(400)));
    // PDF page in points.
    const QString pdf = QString::fromLatin1(data->data("application/pdf"));
    const QRegularExpression box("/MediaBox \\[\\s*([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)");
    const auto m = box.match(pdf);
    QVERIFY(m.hasMatch());
    QVERIFY(qAbs(m.captured(3).toDouble() - m.captured(1).toDouble() - width * 72 / 2540.0) < 0.01);
    QVERIFY(qAbs(m.captured(4).toDouble() - m.captured(2).toDouble() - height * 72 / 2540.0) < 0.01);
    // The image at 300 dpi.
    QVERIFY(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(image.width(), qRound(width * 300 / 2540.0));
    QCOMPARE(image.height(), qRound(height * 300 / 2540.0));
  }

  // Copying needs no printer: the fallback sheet serves.
  void copyWorksWithoutPrinter() {
    PrinterPresent = false;
    std::unique_ptr<QMimeData> data(DesignMimeData(*design_, true));
    QCOMPARE(EmfFrameSize(data->data("image/x-emf")), QPoint(20030, 28800));
  }

  void resolutionWarningRule_data() {
    QTest::addColumn<bool>("firstShow");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("first, 300 dpi") << true << true << 300 << 300 << true << false << true;
    QTest::newRow("first, vertical low") << true << true << 600 << 300 << true << false << true;
    QTest::newRow("first, 600 dpi") << true << true << 600 << 600 << true << false << false;
    QTest::newRow("first, setting cleared") << true << true << 300 << 300 << false << false << false;
    QTest::newRow("first, no printer") << true << false << 300 << 300 << true << false << false;
    QTest::newRow("setup, changed, setting cleared") << false << true << 300 << 300 << false << true << true;
    QTest::newRow("setup, unchanged") << false << true << 300 << 300 << true << false << false;
    QTest::newRow("setup, changed, 1200 dpi") << false << true << 1200 << 1200 << false << true << false;
  }
  void resolutionWarningRule() {
    QFETCH(bool, firstShow);
    QFETCH(bool, present);
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(bool, setting);
    QFETCH(bool, changed);
    QFETCH(bool, shown);
    GlobalSettings.ShowResolutionWarning = setting;
    QCOMPARE(ResolutionWarningNeeded(firstShow, present, dpiX, dpiY, changed), shown);
  }

  // The check box shows the setting inverted and writes it back when clicked.
  void resolutionWarningCheckBox() {
    GlobalSettings.ShowResolutionWarning = false;
    LowResolutionWarning first(nullptr, "Laser", 300, 150, true);
    QCOMPARE(first.windowTitle(), QString("Tesselor"));
    QCOMPARE(first.PrinterLabel->text(), QString("Laser"));
    QCOMPARE(first.HorizontalResolutionLabel->text(), QString("Horizontal resolution : 300 dpi"));
    QCOMPARE(first.VerticalResolutionLabel->text(), QString("Vertical resolution : 150 dpi"));
    QCOMPARE(first.DoNotShowAgainCheck->text(), QString("&Do not show this warning again."));
    QVERIFY(first.DoNotShowAgainCheck->isChecked());
    first.show();
    QVERIFY(first.DoNotShowAgainCheck->isVisible());
    first.DoNotShowAgainCheck->click();
    QVERIFY(GlobalSettings.ShowResolutionWarning);
    first.DoNotShowAgainCheck->click();
    QVERIFY(!GlobalSettings.ShowResolutionWarning);

    LowResolutionWarning later(nullptr, "Laser", 300, 300, false);
    later.show();
    QVERIFY(!later.DoNotShowAgainCheck->isVisible());
  }

  void testPageWidths_data() {
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<int>("lastWidth");
    QTest::addColumn<QString>("lastLabel");
    QTest::newRow("metric") << 0 << 100 << "100";
    QTest::newRow("imperial") << 1 << 99 << "39";
  }
  void testPageWidths() {
    QFETCH(int, unitSystem);
    QFETCH(int, lastWidth);
    QFETCH(QString, lastLabel);
    GlobalSettings.UnitSystem = static_cast<uint8_t>(unitSystem);
    ApplyUnitFactor();
    LineSet ls = BuiltInLineSets[1];
    ls.MinorWidth = 0;  // dotted in the set, solid on the test page
    Metafile mf;
    FixedTextMeasurer m;
    RecordingCanvas c(mf, m);
    DrawTestPage(c, 20000, ls, unitSystem ? "1/1000 in" : "1/100 mm");
    std::vector<SeenLine> lines;
    for (const SeenLine& l : LinesOf(mf))
      if (l.a.y == l.b.y && l.b.x - l.a.x == 2000) lines.push_back(l);
    QCOMPARE(lines.size(), size_t(42));
    for (const SeenLine& l : lines) QCOMPARE(l.pen.style, PenStyle::psSolid);
    QCOMPARE(lines[13].pen.width, lastWidth);
    QCOMPARE(lines[13].a.y, -600 * 13 - 3600);
    // x0 = 4500: the minor column from 13000 to 15000, in the minor colour.
    QCOMPARE(lines[28].a.x, 13000);
    QCOMPARE(lines[28].b.x, 15000);
    QCOMPARE(lines[28].pen.color, ls.MinorColor);
    QCOMPARE(lines[0].pen.color, ls.MajorColor);
    QString lastText;
    for (const MetafileRecord& r : mf.Records)
      if (r.op == RecordOp::TextOut) lastText = QString::fromStdString(r.text);
    QCOMPARE(lastText, lastLabel);
    bool title = false;
    for (const MetafileRecord& r : mf.Records)
      title |= r.op == RecordOp::TextRectCentred && r.text == "Test page for : " + ls.Name;
    QVERIFY(title);
  }

  // On paper: the page width in printer pixels gives x0, the frame starts at
  // the printable corner. A4 with 10 mm margins: 19000 wide, so x0 = 4000 and
  // the last major line runs from 10 + 65 to 10 + 85 mm on the sheet, 1 mm
  // thick, at 10 + 36 + 78 mm from the top.
  void testPageOnPaper() {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) QSKIP("needs pdftoppm");
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("test.pdf"));
    QVERIFY(printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)));
    LineSet ls = BuiltInLineSets[0];
    std::string err;
    QVERIFY(PrintTestPageOn(printer, ls, "1/100 mm", &err));
    QVERIFY(Run(pdftoppm, {"-r", "254", "-gray", dir.filePath("test.pdf"), dir.filePath("page")}));
    QVERIFY(!QFile::exists(dir.filePath("page-2.pgm")));
    const QImage g = QImage(dir.filePath("page-1.pgm")).convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(g.width(), 2100);
    const int row = 1240;  // 124 mm: the middle of the 1 mm line
    int from = -1, to = -1;
    for (int x = 700; x < 1000; ++x)  // right of the row labels, left of the medium column
      if (Dark(g, x, row)) {
        if (from < 0) from = x;
        to = x;
      }
    QVERIFY2(qAbs(from - 750) <= 1 && qAbs(to - 949) <= 1, qPrintable(QString("%1 to %2").arg(from).arg(to)));
    for (int y : {1237, 1243}) QVERIFY(Dark(g, 850, y));
    for (int y : {1230, 1250}) QVERIFY(!Dark(g, 850, y));
  }

  // Our EMF read by LibreOffice: the grid lines land where our own PDF has them.
  void emfReadByLibreOffice() {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (soffice.isEmpty() || pdftoppm.isEmpty()) QSKIP("needs LibreOffice (soffice) and pdftoppm");
    // A sheet small enough for LibreOffice's page, so that it is not scaled.
    PrintableWidth = 15, PrintableHeight = 20;
    Place(*design_, 1.2L, 1.5L, 12.5L, 16.7L);
    LineSet& ls = design_->LineStyles;
    ls.MajorColor = 0, ls.MajorWidth = 30;
    ls.MediumColor = 0, ls.MediumWidth = 15;
    ls.MinorColor = 0x00E0E0E0, ls.MinorWidth = 4;
    // A line of underscores turned 30 degrees, below the grid: it must rise to the right.
    auto& label = design_->Labels.Append(std::make_unique<TextLabel>());
    label.LabelText = "__________";
    label.LabelAngle = 30;
    label.LabelX = 7.5L, label.LabelY = 19.1L;
    label.LabelFontSize = 500;
    QtTextMeasurer m;
    Metafile mf;
    RenderMetafile(mf, m, *design_, true, dmOutput);
    {
      // Marks in two corners of the frame tell where the picture lies on LibreOffice's page.
      RecordingCanvas c(mf, m);
      c.SetBrush({0, BrushStyle::bsSolid});
      const int32_t l = -kPageCorner, t = kPageCorner, r = l + mf.FrameWidth, b = t - mf.FrameHeight;
      c.FillRect({l, t, l + 50, t - 50});
      c.FillRect({r - 50, b + 50, r, b});
    }
    QTemporaryDir dir;
    const QString emf = dir.filePath("grid.emf"), ours = dir.filePath("ours.pdf");
    QVERIFY(WriteEmf(mf, emf.toStdString(), &m));
    QVERIFY(WritePdf(mf, ours.toStdString()));
    QVERIFY(Run(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                          "--headless", "--convert-to", "pdf", "--outdir", dir.filePath("lo"), emf}));
    const int dpi = 254;  // 0.1 mm a pixel
    QVERIFY(Run(pdftoppm, {"-r", QString::number(dpi), "-gray", ours, dir.filePath("ours")}));
    QVERIFY(Run(pdftoppm, {"-r", QString::number(dpi), "-gray", dir.filePath("lo/grid.pdf"), dir.filePath("lo")}));
    const QImage a = QImage(dir.filePath("ours-1.pgm")).convertToFormat(QImage::Format_Grayscale8);
    const QImage b = QImage(dir.filePath("lo-1.pgm")).convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!a.isNull() && !b.isNull());
    const QRect fa = DarkBox(a), fb = DarkBox(b);
    // Not scaled: the frame is as large.
    QVERIFY2(qAbs(fa.width() - fb.width()) <= 1 && qAbs(fa.height() - fb.height()) <= 1,
             qPrintable(QString("%1x%2 against %3x%4").arg(fa.width()).arg(fa.height()).arg(fb.width())
                            .arg(fb.height())));
    for (bool vertical : {true, false}) {
      const std::vector<double> la = LongLines(a, fa, vertical, 0.5), lb = LongLines(b, fb, vertical, 0.5);
      QVERIFY(la.size() >= 10);
      QCOMPARE(lb.size(), la.size());
      double worst = 0;
      for (size_t i = 0; i < la.size(); ++i) worst = std::max(worst, qAbs(la[i] - lb[i]));
      qInfo("%s lines: %zu, largest difference %.1f px (%.2f mm)", vertical ? "vertical" : "horizontal", la.size(),
            worst, worst * 25.4 / dpi);
      QVERIFY(worst <= 1.0);
    }
    // The label: where its ink lies and which way it slopes.
    const auto ink = [](const QImage& img, const QRect& frame) {
      double n = 0, sx = 0, sy = 0, sxy = 0, sxx = 0;
      for (int y = frame.top() + 1850; y < frame.bottom() - 20; ++y)
        for (int x = frame.left() + 20; x < frame.right() - 20; ++x)
          if (Dark(img, x, y)) {
            const double u = x - frame.left(), v = y - frame.top();
            n += 1, sx += u, sy += v, sxy += u * v, sxx += u * u;
          }
      // Centre, and the slope of y on x (y grows downwards).
      return std::array<double, 4>{n, sx / n, sy / n, (sxy / n - sx / n * sy / n) / (sxx / n - sx / n * sx / n)};
    };
    const auto ia = ink(a, fa), ib = ink(b, fb);
    qInfo("label: centre (%.1f, %.1f) px against (%.1f, %.1f), slope %.3f against %.3f", ia[1], ia[2], ib[1], ib[2],
          ia[3], ib[3]);
    QVERIFY(ia[0] > 100 && ib[0] > 100);
    QVERIFY(qAbs(ia[3] + std::tan(30 * M_PI / 180)) < 0.1);
    QVERIFY(qAbs(ib[3] - ia[3]) < 0.1);
    QVERIFY(qAbs(ia[1] - ib[1]) < 5 && qAbs(ia[2] - ib[2]) < 5);
  }

 private:
  std::unique_ptr<Design> design_;
};

QTEST_MAIN(OutputTest)
#include "OutputTest.moc"
