/*
 * Lets the user choose a queue, paper and orientation, and hands the result to the print service.
 * ChoosePrinter lists the service's queues, or the program's own paper table as a single
 * pseudo-queue when there are no queues and no printer is present. The dialog works on its own
 * copy of the offers and changes nothing in the service; Choice reads the widgets back after OK.
 * Papers travel as QPageSize inside the dialog, and PaperOfSize turns them back into table entries
 * by their dimensions.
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
#include <cmath>
#include <cstdlib>
#include <paper.h>

#include "output/Paper.h"

const char* const NoQueueName = "No printer: the paper of the files";

namespace {
// Our papers as the dialog lists them, in place of a queue's.
TPrinterOffer PaperOffer(const TPaperSize* preferred) {
  TPrinterOffer o{NoQueueName, {}, {}};
  for (int i = 0; i < PaperSizeCount; ++i) {
    const TPaperSize& p = PaperSizes[i];
    if (IsPrintableAreaOnly(p)) continue;
    // The table holds hundredths of a millimetre, so 21000 becomes 210 mm. ExactMatch keeps a
    // paper that is merely close to a standard size from being turned into that size.
    const QPageSize size(QSizeF(p.width / 100.0, p.height / 100.0), QPageSize::Millimeter, p.name,
                         QPageSize::ExactMatch);
    o.papers << size;
    // Compares addresses, so preferred must point into PaperSizes itself; a copy of an entry would
    // not match.
    if (&p == preferred) o.defaultPaper = size;
  }
  // Reached when preferred is null or is an entry skipped above. The table must hold at least one
  // full paper for front() to be valid.
  if (!o.defaultPaper.isValid()) o.defaultPaper = o.papers.front();
  return o;
}
}  // namespace

// The 0.1 mm tolerance absorbs rounding in page size conversions: 209.95 mm still matches an entry
// of 210 mm, 209.8 does not. Width and height are not swapped, so a sheet given sideways finds no
// match. The first match in table order wins, and null means none.
const TPaperSize* PaperOfSize(const QPageSize& size) {
  const QSizeF mm = size.size(QPageSize::Millimeter);
  for (int i = 0; i < PaperSizeCount; ++i) {
    const TPaperSize& p = PaperSizes[i];
    if (!IsPrintableAreaOnly(p) && std::abs(mm.width() - p.width / 100.0) < 0.1 &&
        std::abs(mm.height() - p.height / 100.0) < 0.1)
      return &p;
  }
  return nullptr;
}

// Asks libpaper for the configured paper. The name is allocated for the caller, so it is freed
// here, after the lookup; free accepts null. A missing or unknown name, or an entry that is only a
// printable area, gives A4.
const TPaperSize* SystemPaper() {
  paperinit();
  char* name = systempapername();
  const TPaperSize* p = name ? FindPaper(name) : nullptr;
  std::free(name);
  paperdone();
  return p && !IsPrintableAreaOnly(*p) ? p : FindPaper("A4");
}

// Null without a service, and also when the present printer's paper has no counterpart in the
// table, so callers must test the result.
const TPaperSize* SheetPaper(const TQtPrinterService* printer) {
  if (!printer) return nullptr;
  if (!printer->Present()) return printer->ChosenPaper();
  return PaperOfSize(printer->Current().paper);
}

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

  // findText gives -1 for a queue no longer offered; the first one is then selected.
  const int at = CBPrinter->findText(current.name);
  CBPrinter->setCurrentIndex(at >= 0 ? at : 0);
  // Filled by hand because the change signal is connected only afterwards.
  ShowPapers(current.paper);
  // Another queue: its own papers, the one shown kept when it has it.
  connect(CBPrinter, &QComboBox::currentIndexChanged, this, [this] { ShowPapers(Choice().paper); });
  // With no offers both lists stay empty and only Cancel can close the dialog with an answer.
  BtOK->setEnabled(!offers_.empty());
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  CBPrinter->setFocus(Qt::OtherFocusReason);
}

// The paper argument must not refer into shown_, which is cleared before the comparison. On a
// queue change Choice() still reads the old queue's list and returns a copy, which outlives the
// clearing.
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
    // Equivalence goes by size, not name, so the same paper is kept even if two queues name it
    // differently.
    if (keep < 0 && paper.isValid() && shown_[i].isEquivalentTo(paper)) keep = i;
    if (shown_[i].isEquivalentTo(o.defaultPaper)) fallback = i;
  }
  // With papers A4 and Letter, default Letter and A3 wanted, keep stays -1 and fallback is 1, so
  // Letter is selected.
  CBPaper->setCurrentIndex(keep >= 0 ? keep : fallback);
}

// An index out of range leaves that field at its default; shown_ must stay in step with CBPaper
// for the paper index to hold.
TPrinterChoice TWinPrnSetup::Choice() const {
  TPrinterChoice c;
  const int queue = CBPrinter->currentIndex();
  if (queue >= 0 && queue < static_cast<int>(offers_.size())) c.name = offers_[static_cast<size_t>(queue)].name;
  const int paper = CBPaper->currentIndex();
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
  std::vector<TPrinterOffer> offers = TQtPrinterService::Offers();
  if (offers.empty() && !printer.Present()) {
    // The first time the system's paper; then the one chosen before.
    const TPaperSize* paper = printer.ChosenPaper() ? printer.ChosenPaper() : SystemPaper();
    TPrinterOffer o = PaperOffer(paper);
    // The current name equals the only offer's name, so that entry is found and selected.
    TWinPrnSetup dlg(parent, {o}, {NoQueueName, o.defaultPaper, printer.Orientation()});
    if (dlg.exec() != QDialog::Accepted) return false;
    const TPrinterChoice choice = dlg.Choice();
    printer.ChoosePaper(PaperOfSize(choice.paper), choice.orientation);
    return true;
  }
  TWinPrnSetup dlg(parent, std::move(offers), printer.Current());
  if (dlg.exec() != QDialog::Accepted) return false;
  const TPrinterChoice choice = dlg.Choice();
  if (printer.Choose(choice)) return true;
  QMessageBox::critical(parent, "Tesselor", "The printer " + choice.name + " cannot be used now.");
  return false;
}
