#pragma once
// "Printer setup": the print queue, its paper and the orientation, chosen with
// OK or dropped with Cancel. Nothing is printed from here.
#include <QDialog>
#include <vector>

#include "platform/QtPrinter.h"

class QComboBox;
class QPushButton;
class QRadioButton;

class TWinPrnSetup : public QDialog {
 public:
  // offers: the queues to list; current: what is selected at first.
  TWinPrnSetup(QWidget* parent, std::vector<TPrinterOffer> offers, const TPrinterChoice& current);
  TPrinterChoice Choice() const;

  QComboBox* CBPrinter = nullptr;
  QComboBox* CBPaper = nullptr;
  QRadioButton* RBPortrait = nullptr;
  QRadioButton* RBLandscape = nullptr;
  QPushButton* BtOK = nullptr;
  QPushButton* BtCancel = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The papers of the selected queue, keeping paper when the queue has it,
  // else the queue's default paper.
  void ShowPapers(const QPageSize& paper);
  std::vector<TPrinterOffer> offers_;
  QList<QPageSize> shown_;  // the papers in CBPaper, in its order
};

// The dialog over the print service's queues; on OK the printer takes the
// choice, so that later printing goes there. False on Cancel, or (after an
// error box) when the chosen queue could not be taken.
bool ChoosePrinter(QWidget* parent, TQtPrinterService& printer);
