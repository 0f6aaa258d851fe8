/*
 * Carries out printing, copying, saving and the printer resolution warning, asking through dialogs
 * and reporting failure in a message box. Apart from the warning, the work is on CurrentDesign,
 * and with no current design nothing is printed, copied or saved. SaveCurrentDesignAs collects the
 * path and, for PDF, a paper, then leaves the writing to SaveCurrentDesign, which shows no box.
 * PapersForSheet builds the paper list that PreferredPaper and PapersLeftOutNote then work on, so
 * all three must see the same sheet.
 */
#include "OutputCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <algorithm>
#include <string>

#include "PrintCopiesDialog.h"
#include "LowResolutionWarning.h"
#include "PrinterSetupDialog.h"
#include "model/CurrentDesign.h"
#include "model/Entry.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "page/PaperSize.h"
#include "QtExport.h"
#include "QtFiles.h"
#include "QtOutput.h"
#include "QtPrinter.h"
#include "canvas/RecordingCanvas.h"
#include "shared/EntryEdit.h"

const char* const NoPrinterMessage =
    "No printer in your system: use \"Save as\u2026\" to make a file of the page, to print elsewhere.";

const char* const CopiedMessage =
    "The diagram is now copied to the clipboard. You can paste it\rin any application compatible with extended "
    "metafile pictures.";

namespace {
const char* const kTitle = "Tesselor";

QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void PrintCurrentDesign(QWidget* parent) {
  // The printer comes before the design, so a system without a queue gets its message even when no
  // design is open.
  QtPrinterService* p = UsablePrinter();
  if (!p) {
    QMessageBox::critical(parent, kTitle, NoPrinterMessage);
    return;
  }
  if (!CurrentDesign) return;
  PrintCopiesDialog dlg(parent, Q(p->Name()));
  if (dlg.exec() != QDialog::Accepted) return;
  std::string err;
  if (!PrintDesign(*CurrentDesign, dlg.Copies(), &err))
    QMessageBox::critical(parent, kTitle, "Printing failed: " + Q(err));
}

void CopyCurrentDesign(QWidget* parent, bool wholePage) {
  if (!CurrentDesign) return;
  if (!CopyDesignToClipboard(*CurrentDesign, wholePage)) {
    QMessageBox::warning(parent, kTitle, PageTooLargeMessage);
    return;
  }
  QMessageBox::information(parent, kTitle, BoxText(CopiedMessage), QMessageBox::Ok);
}

// Keeps the order of PaperSizes and holds pointers into that table, which is what lets the callers
// compare papers by address. Empty without a current design.
std::vector<const PaperSize*> PapersForSheet() {
  std::vector<const PaperSize*> fit;
  if (!CurrentDesign) return fit;
  // The whole-page frame: the printable area and its 0.5 mm inset on each side.
  const int32_t w = Nearest(1000 * GlobalSettings.AccuracyX * PrintableWidth) + 100;
  // Sizes are in hundredths of a millimetre, so the two insets add 100: a printable height that
  // rounds to 27700 gives 27800, or 278 mm.
  const int32_t h = Nearest(1000 * GlobalSettings.AccuracyY * PrintableHeight) + 100;
  for (int i = 0; i < PaperSizeCount; ++i) {
    PaperPage page;
    // The entry for the printable area alone passes without the fit test. The page that
    // PageOnPaper fills in is not used here, only its verdict.
    if (IsPrintableAreaOnly(PaperSizes[i]) || PageOnPaper(PaperSizes[i], CurrentDesign->Orientation, w, h, page))
      fit.push_back(&PaperSizes[i]);
  }
  return fit;
}

int PreferredPaper(const std::vector<const PaperSize*>& papers) {
  // A null from SheetPaper matches no entry and so leads to index 0. An empty list also gives 0,
  // which is then no valid index.
  const PaperSize* made = SheetPaper(SystemPrinter());
  for (size_t i = 0; i < papers.size(); ++i)
    if (papers[i] == made) return static_cast<int>(i);
  return 0;
}

std::string PapersLeftOutNote(const std::vector<const PaperSize*>& papers) {
  std::string out;
  // Goes through the whole table and joins the names missing from papers: with A5 and A6 missing,
  // out becomes "A5, A6".
  for (int i = 0; i < PaperSizeCount; ++i)
    if (std::find(papers.begin(), papers.end(), &PaperSizes[i]) == papers.end())
      out += (out.empty() ? "" : ", ") + std::string(PaperSizes[i].name);
  if (out.empty()) return out;
  return "Not offered, smaller than the sheet of " + FormatFixed(PrintableWidth * UnitFactor, 2) + " \u00d7 " +
         FormatFixed(PrintableHeight * UnitFactor, 2) + " " + UnitName + ": " + out + ".";
}

// Without a design this returns false and leaves err as it was. A null paper is passed on as it
// is, which is the case for formats other than PDF.
bool SaveCurrentDesign(const std::string& path, bool wholePage, const PaperSize* paper, std::string* err) {
  if (!CurrentDesign) return false;
  FileRequest request;
  request.wholePage = wholePage;
  request.paper = paper;
  return SaveDesignFile(*CurrentDesign, path, request, err);
}

void SaveCurrentDesignAs(QWidget* parent, bool wholePage) {
  if (!CurrentDesign) return;
  // The documents folder, or home where there is none (else the dialog opens where the program was started).
  static QString folder = [] {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
  }();
  const QStringList filters{"PDF (*.pdf)", "SVG (*.svg)", "PNG, 300 dpi (*.png)", "EMF (*.emf)"};
  // Like folder, filter is static: the type picked in one save is proposed in the next, until the
  // program ends. The dialog writes the pick back through the pointer.
  static QString filter = filters.front();
  QString name = QFileDialog::getSaveFileName(parent, "Save as", folder + "/" + Q(CurrentDesign->DesignName),
                                              filters.join(";;"), &filter);
  if (name.isEmpty()) return;
  if (OutputFormat(name.toStdString()).empty()) {
    // The extension of the chosen type when the name has none of ours.
    const int at = filter.indexOf("*."), end = filter.indexOf(')', at);
    // For "PNG, 300 dpi (*.png)" at is 14 and end is 19, so mid(15, 4) gives ".png", dot included.
    name += filter.mid(at + 1, end - at - 1);
  }
  // Remembered as soon as a name is chosen, so it holds even when the paper question below is
  // cancelled or the writing fails.
  folder = QFileInfo(name).absolutePath();
  const PaperSize* paper = nullptr;
  if (OutputFormat(name.toStdString()) == "pdf") {
    QStringList items;
    const std::vector<const PaperSize*> papers = PapersForSheet();
    for (const PaperSize* p : papers)
      items << (IsPrintableAreaOnly(*p) ? QString("The printable area alone") : QString(p->name));
    QString label = "The page is this paper, with the drawing where the printer puts it:";
    if (const std::string note = PapersLeftOutNote(papers); !note.empty()) label = Q(note) + "\n\n" + label;
    bool ok = false;
    // The list is not editable, so the answer is one of items. As items was filled in the order of
    // papers, its index there also finds the paper.
    const QString item =
        QInputDialog::getItem(parent, "Paper of the PDF page", label, items, PreferredPaper(papers), false, &ok);
    if (!ok) return;
    paper = papers[static_cast<size_t>(items.indexOf(item))];
  }
  std::string err;
  if (!SaveCurrentDesign(name.toStdString(), wholePage, paper, &err))
    QMessageBox::critical(parent, kTitle, "Cannot write " + name + ": " + Q(err));
}

// Without a usable printer there is no resolution to warn about, so nothing is shown. The dialog's
// result is not looked at here.
void ShowResolutionWarning(QWidget* parent, bool firstShow) {
  QtPrinterService* p = UsablePrinter();
  if (!p) return;
  LowResolutionWarning dlg(parent, Q(p->Name()), p->ResolutionX(), p->ResolutionY(), firstShow);
  dlg.exec();
}
