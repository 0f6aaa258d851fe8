/*
 * Lets the user pick a print queue, paper and orientation, and translates between Qt page sizes
 * and the entries of PaperSizes. ChoosePrinter gathers the offers, runs the dialog and hands its
 * Choice to the printer; with no queue at all it makes one offer from the table instead. Inside
 * the dialog a row of PrinterCombo is an index into offers_ and a row of PaperCombo an index into
 * shown_, so each list must change together with its combo box.
 */
#include "PrinterSetupDialog.h"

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

#include "page/PaperSize.h"

// Serves both as the name of the single offer and as the current choice, so the dialog finds it by
// its text.
const char* const NoQueueName = "No printer: the paper of the files";

namespace {
// Our papers as the dialog lists them, in place of a queue's.
PrinterOffer PaperOffer(const PaperSize* preferred) {
  PrinterOffer o{NoQueueName, {}, {}};
  for (int i = 0; i < PaperSizeCount; ++i) {
    const PaperSize& p = PaperSizes[i];
    if (IsPrintableAreaOnly(p)) continue;
    // The table holds hundredths of a millimetre: 21000 becomes 210.0. ExactMatch keeps a size
    // that is merely close to a standard one from being turned into it.
    const QPageSize size(QSizeF(p.width / 100.0, p.height / 100.0), QPageSize::Millimeter, p.name,
                         QPageSize::ExactMatch);
    o.papers << size;
    if (&p == preferred) o.defaultPaper = size;
  }
  // Reached with no default when preferred is null or is the printable area entry, which the loop
  // skips. front() needs at least one real paper in the table.
  if (!o.defaultPaper.isValid()) o.defaultPaper = o.papers.front();
  return o;
}
}  // namespace

const PaperSize* PaperOfSize(const QPageSize& size) {
  const QSizeF mm = size.size(QPageSize::Millimeter);
  for (int i = 0; i < PaperSizeCount; ++i) {
    const PaperSize& p = PaperSizes[i];
    if (!IsPrintableAreaOnly(p) && std::abs(mm.width() - p.width / 100.0) < 0.1 &&
        std::abs(mm.height() - p.height / 100.0) < 0.1)
      return &p;
  }
  return nullptr;
}

// The libpaper calls must lie between paperinit and paperdone. The name is allocated for the
// caller, so it is freed here, after the lookup that reads it. No name, an unknown name or the
// printable area entry all lead to A4.
const PaperSize* SystemPaper() {
  paperinit();
  char* name = systempapername();
  const PaperSize* p = name ? FindPaper(name) : nullptr;
  std::free(name);
  paperdone();
  return p && !IsPrintableAreaOnly(*p) ? p : FindPaper("A4");
}

// With a queue present its current paper is looked up by size, which can fail for a paper outside
// the table. Without one the chosen paper is returned as stored, null if none was chosen.
const PaperSize* SheetPaper(const QtPrinterService* printer) {
  if (!printer) return nullptr;
  if (!printer->Present()) return printer->ChosenPaper();
  return PaperOfSize(printer->Current().paper);
}

PrinterSetupDialog::PrinterSetupDialog(QWidget* parent, std::vector<PrinterOffer> offers, const PrinterChoice& current)
    : QDialog(parent), offers_(std::move(offers)) {
  setWindowTitle("Printer setup");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);

  auto* form = new QFormLayout;
  PrinterCombo = new QComboBox(this);
  PaperCombo = new QComboBox(this);
  PrinterCombo->setMinimumContentsLength(24);
  PaperCombo->setMinimumContentsLength(24);
  for (const PrinterOffer& o : offers_) PrinterCombo->addItem(o.name);
  form->addRow("&Printer", PrinterCombo);
  form->addRow("P&aper", PaperCombo);
  v->addLayout(form);

  auto* group = new QGroupBox(" Orientation ", this);
  auto* g = new QHBoxLayout(group);
  PortraitRadio = new QRadioButton("P&ortrait", group);
  LandscapeRadio = new QRadioButton("&Landscape", group);
  g->addWidget(PortraitRadio);
  g->addWidget(LandscapeRadio);
  (current.orientation == 1 ? LandscapeRadio : PortraitRadio)->setChecked(true);
  v->addWidget(group);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  OkButton = buttons->button(QDialogButtonBox::Ok);
  CancelButton = buttons->button(QDialogButtonBox::Cancel);
  OkButton->setDefault(true);
  v->addWidget(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  const int at = PrinterCombo->findText(current.name);
  PrinterCombo->setCurrentIndex(at >= 0 ? at : 0);
  // Called directly, before the signal is connected, so that filling PrinterCombo and selecting
  // its row do not replace the wanted paper with that of a half-built choice.
  ShowPapers(current.paper);
  // Another queue: its own papers, the one shown kept when it has it.
  connect(PrinterCombo, &QComboBox::currentIndexChanged, this, [this] { ShowPapers(Choice().paper); });
  OkButton->setEnabled(!offers_.empty());
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  PrinterCombo->setFocus(Qt::OtherFocusReason);
}

// Both lists are emptied first, so without a valid queue no paper of the previous one remains.
void PrinterSetupDialog::ShowPapers(const QPageSize& paper) {
  const int queue = PrinterCombo->currentIndex();
  PaperCombo->clear();
  shown_.clear();
  if (queue < 0 || queue >= static_cast<int>(offers_.size())) return;
  const PrinterOffer& o = offers_[static_cast<size_t>(queue)];
  shown_ = o.papers;
  // With papers A4, A5 and Letter and Letter as default, coming from A5 gives keep 1. Coming from
  // A3 leaves keep at -1, and fallback 2 selects Letter. If the default is not listed either, row
  // 0 is taken.
  int keep = -1, fallback = 0;
  for (int i = 0; i < shown_.size(); ++i) {
    PaperCombo->addItem(shown_[i].name());
    if (keep < 0 && paper.isValid() && shown_[i].isEquivalentTo(paper)) keep = i;
    if (shown_[i].isEquivalentTo(o.defaultPaper)) fallback = i;
  }
  PaperCombo->setCurrentIndex(keep >= 0 ? keep : fallback);
}

PrinterChoice PrinterSetupDialog::Choice() const {
  PrinterChoice c;
  const int queue = PrinterCombo->currentIndex();
  if (queue >= 0 && queue < static_cast<int>(offers_.size())) c.name = offers_[static_cast<size_t>(queue)].name;
  const int paper = PaperCombo->currentIndex();
  // Checked against shown_ and not the queue's offer: when the queue has just changed, PaperCombo
  // still lists the old queue's papers, and this is how the paper to keep is read. Without a valid
  // row the field stays as constructed.
  if (paper >= 0 && paper < shown_.size()) c.paper = shown_[paper];
  c.orientation = LandscapeRadio->isChecked() ? 1 : 0;
  return c;
}

void PrinterSetupDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
}

bool ChoosePrinter(QWidget* parent, QtPrinterService& printer) {
  std::vector<PrinterOffer> offers = QtPrinterService::Offers();
  // Both conditions matter: with no offers but a printer still present, the ordinary dialog below
  // opens with empty lists and OK disabled.
  if (offers.empty() && !printer.Present()) {
    // The first time the system's paper; then the one chosen before.
    const PaperSize* paper = printer.ChosenPaper() ? printer.ChosenPaper() : SystemPaper();
    PrinterOffer o = PaperOffer(paper);
    PrinterSetupDialog dlg(parent, {o}, {NoQueueName, o.defaultPaper, printer.Orientation()});
    if (dlg.exec() != QDialog::Accepted) return false;
    const PrinterChoice choice = dlg.Choice();
    // The page size goes back to a table entry by its measures. The name in the choice is not
    // needed, as there is no queue to select.
    printer.ChoosePaper(PaperOfSize(choice.paper), choice.orientation);
    return true;
  }
  PrinterSetupDialog dlg(parent, std::move(offers), printer.Current());
  if (dlg.exec() != QDialog::Accepted) return false;
  const PrinterChoice choice = dlg.Choice();
  if (printer.Choose(choice)) return true;
  QMessageBox::critical(parent, "Tesselor", "The printer " + choice.name + " cannot be used now.");
  return false;
}
