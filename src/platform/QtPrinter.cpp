/*
 * Answers questions about one print queue through QPrinter, starting with the system default.
 * Without a valid queue the queries give false, 0 or an empty name.
 */
#include "platform/QtPrinter.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

TQtPrinterService::TQtPrinterService() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
TQtPrinterService::~TQtPrinterService() = default;

bool TQtPrinterService::Present() const { return printer_ != nullptr && printer_->isValid(); }

std::string TQtPrinterService::Name() const { return Present() ? printer_->printerName().toStdString() : ""; }

bool TQtPrinterService::PrintableArea(int orientation, Extended& widthMM, Extended& heightMM) {
  if (!Present()) return false;
  // The paint rectangle follows the orientation, so this comes before reading it; the printer
  // keeps the new orientation after the call.
  printer_->setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QRectF r = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
  if (r.width() <= 0 || r.height() <= 0) return false;
  widthMM = r.width();
  heightMM = r.height();
  return true;
}

int TQtPrinterService::Orientation() const {
  return Present() && printer_->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void TQtPrinterService::SetOrientation(int orientation) {
  if (Present()) printer_->setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The printer reports one resolution for both directions.
int TQtPrinterService::ResolutionX() const { return Present() ? printer_->resolution() : 0; }
int TQtPrinterService::ResolutionY() const { return Present() ? printer_->resolution() : 0; }

namespace {
// Not owned: whoever sets it must keep the object alive for as long as SystemPrinter can return
// it.
TQtPrinterService* gSystemPrinter = nullptr;
}
TQtPrinterService* SystemPrinter() { return gSystemPrinter; }
void SetSystemPrinter(TQtPrinterService* p) { gSystemPrinter = p; }
