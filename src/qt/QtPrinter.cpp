/*
 * Keeps a QPrinter for printing and measuring, and a chosen paper to answer from when no printer
 * is present. Present decides between them: with a valid printer the orientation and printable
 * area come from its page layout, otherwise from paper_ and paperOrientation_. Choose replaces the
 * printer only once the new one has proved valid.
 */
#include "QtPrinter.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "page/PaperSize.h"

QtPrinterService::QtPrinterService() : QtPrinterService(true) {}

QtPrinterService::QtPrinterService(bool askDefault) {
  const QPrinterInfo info = askDefault ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
  // When there is no default printer, or it was not asked for, printer_ stays empty and Present
  // returns false.
  if (!info.isNull()) printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QtPrinterService::~QtPrinterService() = default;

bool QtPrinterService::Present() const { return printer_ != nullptr && printer_->isValid(); }

std::string QtPrinterService::Name() const { return Present() ? printer_->printerName().toStdString() : ""; }

bool QtPrinterService::PrintableArea(int orientation, Extended& widthMM, Extended& heightMM) {
  if (!Present()) return false;
  // Asking for the area also turns the printer, and the orientation stays set for later jobs.
  printer_->setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QRectF r = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
  if (r.width() <= 0 || r.height() <= 0) return false;
  widthMM = r.width();
  heightMM = r.height();
  return true;
}

bool QtPrinterService::PaperArea(int orientation, Extended& widthMM, Extended& heightMM) {
  if (Present()) return false;
  paperOrientation_ = orientation;  // as asking a printer sets its orientation
  double w = 0, h = 0;
  if (!paper_ || !PaperPrintableArea(*paper_, w, h)) return false;
  // Landscape swaps the sides: 200 by 287 becomes 287 by 200.
  widthMM = orientation == 1 ? h : w;
  heightMM = orientation == 1 ? w : h;
  return true;
}

void QtPrinterService::ChoosePaper(const PaperSize* paper, int orientation) {
  // Only the pointer is kept, so the paper must outlive its use here. Null makes PaperArea fail.
  paper_ = paper;
  paperOrientation_ = orientation;
}

int QtPrinterService::Orientation() const {
  if (!Present()) return paperOrientation_;
  return printer_->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void QtPrinterService::SetOrientation(int orientation) {
  if (Present())
    printer_->setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
  else
    paperOrientation_ = orientation;
}

// The printer reports one resolution for both directions.
int QtPrinterService::ResolutionX() const { return Present() ? printer_->resolution() : 0; }
int QtPrinterService::ResolutionY() const { return Present() ? printer_->resolution() : 0; }

std::vector<PrinterOffer> QtPrinterService::Offers() {
  std::vector<PrinterOffer> offers;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
    PrinterOffer o{info.printerName(), info.supportedPageSizes(), info.defaultPageSize()};
    // A printer that lists no papers gets its default one, or A4 if that is invalid too. The list
    // is then never empty, which front() on the next line relies on.
    if (o.papers.isEmpty()) o.papers << (o.defaultPaper.isValid() ? o.defaultPaper : QPageSize(QPageSize::A4));
    if (!o.defaultPaper.isValid()) o.defaultPaper = o.papers.front();
    offers.push_back(std::move(o));
  }
  return offers;
}

PrinterChoice QtPrinterService::Current() const {
  if (!Present()) return {};
  return {printer_->printerName(), printer_->pageLayout().pageSize(), Orientation()};
}

bool QtPrinterService::Choose(const PrinterChoice& choice) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(choice.name);
  if (info.isNull()) return false;
  // Set up apart from printer_, so a refused choice leaves the current printer as it was. A
  // successful one destroys the old QPrinter, so no pointer to it may be kept across this call.
  auto p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (!p->isValid()) return false;
  if (choice.paper.isValid()) p->setPageSize(choice.paper);
  p->setPageOrientation(choice.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer_ = std::move(p);
  return true;
}

namespace {
// Not owned here: the registered service must outlive its use through this pointer, which is null
// until one is set.
QtPrinterService* gSystemPrinter = nullptr;
}
QtPrinterService* SystemPrinter() { return gSystemPrinter; }
void SetSystemPrinter(QtPrinterService* p) { gSystemPrinter = p; }
