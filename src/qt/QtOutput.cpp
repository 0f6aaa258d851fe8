/*
 * Turns a design into printed pages or a clipboard picture. Printing draws straight onto a
 * QPrinter through a QtCanvas scaled from 0.01 mm to printer pixels, while copying records the
 * page once in a Metafile and converts that record into each format. The print functions without a
 * printer argument get one from UsablePrinter and pass it to their On versions. A failed print
 * returns false, with the reason in err when the caller gave one.
 */
#include "QtOutput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <vector>

#include "model/Design.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "page/TestPage.h"
#include "canvas/EmfWriter.h"
#include "QtCanvas.h"
#include "QtExport.h"
#include "QtPrinter.h"
#include "canvas/RecordingCanvas.h"


namespace {
const char* const kNoPrinter = "No printer in your system";
// The picture for programs that take only images.
constexpr int kImageDpi = 300;
constexpr double kMaxImagePixels = 64e6;

QString Q(const std::string& s) { return QString::fromStdString(s); }


bool Fail(std::string* err, const std::string& why) {
  if (err) *err = why;
  return false;
}

// The printer's pixels per 0.01 mm, its painter at the printable area's corner.
struct PrinterScale {
  double kx, ky;
};
// At 600 dpi the factor is 600 / 2540, about 0.236 pixels per unit.
PrinterScale PrinterScaleOf(QPrinter& printer) {
  return {printer.logicalDpiX() / 2540.0, printer.logicalDpiY() / 2540.0};
}

QImage PictureImage(const Metafile& mf) {
  double dpi = kImageDpi;
  // The frame is in 0.01 mm, so this is its area in square inches. A frame of 50800 by 127000 is
  // 20 by 50 inches, or 1000 square inches; at 300 dpi that is 90 million pixels, so the
  // resolution drops to sqrt(64e6 / 1000), about 253 dpi.
  const double area = double(mf.FrameWidth) * mf.FrameHeight / (2540.0 * 2540.0);
  if (area * dpi * dpi > kMaxImagePixels) dpi = std::sqrt(kMaxImagePixels / area);
  return MetafileImage(mf, dpi);
}
}  // namespace

bool PrintDesignOn(QPrinter& printer, Design& design, int copies, std::string* err) {
  if (copies < 1) return Fail(err, "nothing to print");
  printer.setDocName(Q(PrintDocumentTitle(design)));
  printer.setFullPage(false);  // the painter's origin is the printable area's corner
  printer.setCopyCount(1);     // the copies are pages of their own
  QPainter painter;
  if (!painter.begin(&printer)) return Fail(err, "the print job could not be started");
  const PrinterScale k = PrinterScaleOf(printer);
  for (int i = 0; i < copies; ++i) {
    {
      // The inner block destroys the canvas before the painter moves to a new page or ends.
      QtCanvas canvas(painter, k.kx, k.ky);
      PrintPage(canvas, design);
    }
    // No page is started after the last copy, as that would add a blank sheet: three copies call
    // newPage twice.
    if (i + 1 < copies && !printer.newPage()) {
      painter.end();
      return Fail(err, "the printer refused a new page");
    }
  }
  if (!painter.end()) return Fail(err, "the print job could not be completed");
  return true;
}

QtPrinterService* UsablePrinter() {
  QtPrinterService* p = SystemPrinter();
  // The global PrinterPresent must agree with the service; if either says there is no printer,
  // printing is refused.
  return PrinterPresent && p && p->Present() ? p : nullptr;
}

bool PrintDesign(Design& design, int copies, std::string* err) {
  QtPrinterService* p = UsablePrinter();
  if (!p) return Fail(err, kNoPrinter);
  return PrintDesignOn(*p->Printer(), design, copies, err);
}


QMimeData* DesignMimeData(Design& design, bool wholePage, bool* stopped) {
  QtTextMeasurer measurer;
  Metafile mf;
  RenderMetafile(mf, measurer, design, wholePage, dmOutput);
  if (stopped) *stopped = mf.Stopped;
  const std::vector<uint8_t> emf = EmfBytes(mf, &measurer);
  const QByteArray emfBytes(reinterpret_cast<const char*>(emf.data()), qsizetype(emf.size()));
  auto* data = new QMimeData;
  data->setData("image/x-emf", emfBytes);
  // The same bytes under the name by which Qt addresses the native Windows clipboard format.
  data->setData("application/x-qt-windows-mime;value=\"Enhanced Metafile\"", emfBytes);
  const QByteArray svg = SvgBytes(mf);
  // SVG, PDF and the image are added only when their conversion gave something, so that a pasting
  // program is not offered an empty format.
  if (!svg.isEmpty()) data->setData("image/svg+xml", svg);
  const QByteArray pdf = PdfBytes(mf, PrintDocumentTitle(design));
  if (!pdf.isEmpty()) data->setData("application/pdf", pdf);
  const QImage image = PictureImage(mf);
  if (!image.isNull()) data->setImageData(image);
  return data;
}

bool CopyDesignToClipboard(Design& design, bool wholePage) {
  bool stopped = false;
  // The clipboard takes ownership of the mime data. A picture that was cut is still put there;
  // only the return value tells.
  QGuiApplication::clipboard()->setMimeData(DesignMimeData(design, wholePage, &stopped));
  return !stopped;
}

bool ResolutionWarningNeeded(bool firstShow, bool printerPresent, int dpiX, int dpiY, bool printerChanged) {
  // One low axis is enough: 1200 by 300 counts as low, 600 by 600 does not.
  const bool low = dpiX < 600 || dpiY < 600;
  if (!printerPresent || !low) return false;
  return firstShow ? GlobalSettings.ShowResolutionWarning : printerChanged;
}


// The width given to the test page is that of the printable area, as full page is off: 4800 pixels
// at 600 dpi make 4800 * 2540 / 600 = 20320, or 203.2 mm.
bool PrintTestPageOn(QPrinter& printer, const LineSet& lineSet, const std::string& unitLabel, std::string* err) {
  printer.setDocName(Q("Test page for : " + lineSet.Name));
  printer.setFullPage(false);
  printer.setCopyCount(1);
  QPainter painter;
  if (!painter.begin(&printer)) return Fail(err, "the print job could not be started");
  const PrinterScale k = PrinterScaleOf(printer);
  // The printable width in 0.01 mm, from the page width in printer pixels.
  const int32_t pw = TruncInt(Extended(printer.width()) * 2540 / printer.logicalDpiX());
  {
    QtCanvas canvas(painter, k.kx, k.ky);
    DrawTestPage(canvas, pw, lineSet, unitLabel);
  }
  if (!painter.end()) return Fail(err, "the print job could not be completed");
  return true;
}


bool PrintTestPage(const LineSet& lineSet, const std::string& unitLabel, std::string* err) {
  QtPrinterService* p = UsablePrinter();
  if (!p) return Fail(err, kNoPrinter);
  return PrintTestPageOn(*p->Printer(), lineSet, unitLabel, err);
}
