/*
 * Lets the user pick a queue, paper and orientation, and hands the result to the print service.
 * Selecting a queue refills the paper list through ShowPapers, and Choice reads the widgets back
 * into one value. ChoosePrinter runs the dialog and applies that value only after OK. The combo
 * box rows double as indexes into offers_ and shown_, so lists and boxes must keep the same order.
 */
#include "app/WinPrnSetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

TWinPrnSetup::TWinPrnSetup(QWidget* parent, std::vector<TPrinterOffer> offers, const TPrinterChoice& current)
    : QDialog(parent), offers_(std::move(offers)) {
  setWindowTitle("Printer setup");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);

  auto* form = new QFormLayout;
  CBPrinter = new QComboBox(this);
  CBPaper = new QComboBox(this);
  CBPrinter->setMinimumContentsLength(24);
  CBPaper->setMinimumContentsLength(24);
  for (const TPrinterOffer& o : offers_) CBPrinter->addItem(o.name);
  form->addRow("&Printer", CBPrinter);
  form->addRow("P&aper", CBPaper);
  v->addLayout(form);

  auto* group = new QGroupBox(" Orientation ", this);
  auto* g = new QHBoxLayout(group);
  RBPortrait = new QRadioButton("P&ortrait", group);
  RBLandscape = new QRadioButton("&Landscape", group);
  g->addWidget(RBPortrait);
  g->addWidget(RBLandscape);
  (current.orientation == 1 ? RBLandscape : RBPortrait)->setChecked(true);
  v->addWidget(group);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  BtOK = buttons->button(QDialogButtonBox::Ok);
  BtCancel = buttons->button(QDialogButtonBox::Cancel);
  BtOK->setDefault(true);
  v->addWidget(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  const int at = CBPrinter->findText(current.name);
  CBPrinter->setCurrentIndex(at >= 0 ? at : 0);
  // Called by hand before the signal below is connected, so that the first list is matched against
  // the current paper and not against a still empty box.
  ShowPapers(current.paper);
  // Another queue: its own papers, the one shown kept when it has it.
  connect(CBPrinter, &QComboBox::currentIndexChanged, this, [this] { ShowPapers(Choice().paper); });
  // Without queues Choice would return an empty name, so OK stays off.
  BtOK->setEnabled(!offers_.empty());
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  CBPrinter->setFocus(Qt::OtherFocusReason);
}

// The argument must not refer into shown_, which is cleared before the comparison; the signal
// handler passes a copy made by Choice while the previous queue's papers are still listed.
void TWinPrnSetup::ShowPapers(const QPageSize& paper) {
  const int queue = CBPrinter->currentIndex();
  CBPaper->clear();
  shown_.clear();
  if (queue < 0 || queue >= static_cast<int>(offers_.size())) return;
  const TPrinterOffer& o = offers_[static_cast<size_t>(queue)];
  shown_ = o.papers;
  int keep = -1, fallback = 0;
  for (int i = 0; i < shown_.size(); ++i) {
    CBPaper->addItem(shown_[i].name());
    // The first paper of the same size wins, whatever its name. With A4, Letter, A3 and A4 as
    // default, Letter selects row 1, while A5 matches nothing and falls back to row 0.
    if (keep < 0 && paper.isValid() && shown_[i].isEquivalentTo(paper)) keep = i;
    if (shown_[i].isEquivalentTo(o.defaultPaper)) fallback = i;
  }
  CBPaper->setCurrentIndex(keep >= 0 ? keep : fallback);
}

TPrinterChoice TWinPrnSetup::Choice() const {
  TPrinterChoice c;
  const int queue = CBPrinter->currentIndex();
  if (queue >= 0 && queue < static_cast<int>(offers_.size())) c.name = offers_[static_cast<size_t>(queue)].name;
  const int paper = CBPaper->currentIndex();
  // A queue without papers leaves no current row, and c.paper then stays a default, invalid page
  // size.
  if (paper >= 0 && paper < shown_.size()) c.paper = shown_[paper];
  c.orientation = RBLandscape->isChecked() ? 1 : 0;
  return c;
}

void TWinPrnSetup::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
}

bool ChoosePrinter(QWidget* parent, TQtPrinterService& printer) {
  TWinPrnSetup dlg(parent, TQtPrinterService::Offers(), printer.Current());
  if (dlg.exec() != QDialog::Accepted) return false;
  const TPrinterChoice choice = dlg.Choice();
  if (printer.Choose(choice)) return true;
  QMessageBox::critical(parent, "Tesselor", "The printer " + choice.name + " cannot be used now.");
  return false;
}
