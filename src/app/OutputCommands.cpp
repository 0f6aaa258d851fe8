#include "app/OutputCommands.h"

#include <QMessageBox>
#include <string>

#include "app/WinNbrepages.h"
#include "app/WinPrnResolution.h"
#include "model/Current.h"
#include "platform/QtOutput.h"
#include "platform/QtPrinter.h"
#include "platform/Recording.h"
#include "toolkit/EntryEdit.h"

const char* const CopiedMessage =
    "The diagram is now copied to the clipboard. You can paste it\rin any application compatible with extended "
    "metafile pictures.";

namespace {
const char* const kTitle = "Tesselor";
const char* const kNoPrinter = "No printer in your system";

QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void PrintCurrentDesign(QWidget* parent) {
  TQtPrinterService* p = UsablePrinter();
  if (!p) {
    QMessageBox::critical(parent, kTitle, kNoPrinter);
    return;
  }
  if (!CurrentDesign) return;
  TWinNbrepages dlg(parent, Q(p->Name()));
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

void ShowResolutionWarning(QWidget* parent, bool firstShow) {
  TQtPrinterService* p = UsablePrinter();
  if (!p) return;
  TWinPrnResolution dlg(parent, Q(p->Name()), p->ResolutionX(), p->ResolutionY(), firstShow);
  dlg.exec();
}
