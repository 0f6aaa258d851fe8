#pragma once
// "Printer setup": the print queue, its paper and the orientation, chosen with
// OK or dropped with Cancel. Nothing is printed from here.
#include <QDialog>
#include <vector>

#include "QtPrinter.h"

class QComboBox;
class QPushButton;
class QRadioButton;

class PrinterSetupDialog : public QDialog {
 public:
  // offers: the queues to list; current: what is selected at first.
  PrinterSetupDialog(QWidget* parent, std::vector<PrinterOffer> offers, const PrinterChoice& current);
  PrinterChoice Choice() const;

  QComboBox* PrinterCombo = nullptr;
  QComboBox* PaperCombo = nullptr;
  QRadioButton* PortraitRadio = nullptr;
  QRadioButton* LandscapeRadio = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The papers of the selected queue, keeping paper when the queue has it,
  // else the queue's default paper.
  void ShowPapers(const QPageSize& paper);
  std::vector<PrinterOffer> offers_;
  QList<QPageSize> shown_;  // the papers in PaperCombo, in its order
};

// The dialog over the print service's queues; on OK the printer takes the
// choice, so that later printing goes there. Without any queue it offers the
// papers, with their usual margins, for the sheet the files are made on.
// False on Cancel, or (after an error box) when the chosen queue could not be taken.
bool ChoosePrinter(QWidget* parent, QtPrinterService& printer);

struct PaperSize;
// What the dialog lists in place of a queue when there is none.
extern const char* const NoQueueName;
// The paper the usable sheet is made for: the chosen queue's paper, or without
// a queue the paper chosen in the printer setup; nullptr when none of ours.
const PaperSize* SheetPaper(const QtPrinterService* printer);
// Ours of the same size as a queue's paper, within 0.1 mm; nullptr for none.
const PaperSize* PaperOfSize(const QPageSize& size);
// The system's paper (libpaper: PAPERSIZE, PAPERCONF, /etc/papersize), else A4.
const PaperSize* SystemPaper();
