#pragma once
// The printer (CUPS through Qt's print support): the default queue at start,
// then the one chosen in the printer setup.
#include <QList>
#include <QPageSize>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "model/Settings.h"

class QPrinter;
struct PaperSize;

// A print queue as the printer setup offers it.
struct PrinterOffer {
  QString name;
  QList<QPageSize> papers;  // never empty for an offer from the print service
  QPageSize defaultPaper;
};

// What the printer setup chose; printing then goes there.
struct PrinterChoice {
  QString name;
  QPageSize paper;
  int orientation = 0;  // 0 portrait, 1 landscape
};

class QtPrinterService : public PrinterService {
 public:
  QtPrinterService();
  ~QtPrinterService() override;
  // askDefault false: no queue, as on a system without a print service.
  explicit QtPrinterService(bool askDefault);
  bool PrintableArea(int orientation, Extended& widthMM, Extended& heightMM) override;
  // Without a queue: the paper chosen for the sheet, less its usual margins.
  bool PaperArea(int orientation, Extended& widthMM, Extended& heightMM) override;
  bool Present() const;
  std::string Name() const;
  int Orientation() const;  // 0 portrait, 1 landscape
  void SetOrientation(int orientation);
  int ResolutionX() const;
  int ResolutionY() const;
  QPrinter* Printer() { return printer_.get(); }

  // The print service's queues.
  static std::vector<PrinterOffer> Offers();
  PrinterChoice Current() const;
  // The printer becomes the chosen queue with its paper and orientation;
  // false (and the printer unchanged) when the queue is gone.
  bool Choose(const PrinterChoice& choice);
  // Without a queue: the sheet is made for paper (nullptr: the fallback sheet) in orientation.
  void ChoosePaper(const PaperSize* paper, int orientation);
  const PaperSize* ChosenPaper() const { return paper_; }

 private:
  std::unique_ptr<QPrinter> printer_;
  const PaperSize* paper_ = nullptr;
  int paperOrientation_ = 0;
};

// The default printer of the program, set by the start-up; nullptr in tools and tests.
QtPrinterService* SystemPrinter();
void SetSystemPrinter(QtPrinterService* p);
