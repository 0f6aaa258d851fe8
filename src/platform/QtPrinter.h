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
struct TPaperSize;

// A print queue as the printer setup offers it.
struct TPrinterOffer {
  QString name;
  QList<QPageSize> papers;  // never empty for an offer from the print service
  QPageSize defaultPaper;
};

// What the printer setup chose; printing then goes there.
struct TPrinterChoice {
  QString name;
  QPageSize paper;
  int orientation = 0;  // 0 portrait, 1 landscape
};

class TQtPrinterService : public TPrinterService {
 public:
  TQtPrinterService();
  ~TQtPrinterService() override;
  // askDefault false: no queue, as on a system without a print service.
  explicit TQtPrinterService(bool askDefault);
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
  static std::vector<TPrinterOffer> Offers();
  TPrinterChoice Current() const;
  // The printer becomes the chosen queue with its paper and orientation;
  // false (and the printer unchanged) when the queue is gone.
  bool Choose(const TPrinterChoice& choice);
  // Without a queue: the sheet is made for paper (nullptr: the fallback sheet) in orientation.
  void ChoosePaper(const TPaperSize* paper, int orientation);
  const TPaperSize* ChosenPaper() const { return paper_; }

 private:
  std::unique_ptr<QPrinter> printer_;
  const TPaperSize* paper_ = nullptr;
  int paperOrientation_ = 0;
};

// The default printer of the program, set by the start-up; nullptr in tools and tests.
TQtPrinterService* SystemPrinter();
void SetSystemPrinter(TQtPrinterService* p);

// A printer that only reports a fixed printable area (portrait sizes in mm).
class TFixedPrinterService : public TPrinterService {
 public:
  TFixedPrinterService(Extended widthMM, Extended heightMM) : w_(widthMM), h_(heightMM) {}
  bool PrintableArea(int orientation, Extended& widthMM, Extended& heightMM) override {
    widthMM = orientation == 1 ? h_ : w_;
    heightMM = orientation == 1 ? w_ : h_;
    return true;
  }

 private:
  Extended w_, h_;
};
