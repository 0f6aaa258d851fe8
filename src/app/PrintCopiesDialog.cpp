/*
 * Asks for the number of copies and lets OK close the dialog only with a count of at least 1. The
 * OK button leads to the overridden accept, which passes the text to CheckCopies and stores a good
 * count for Copies to return. A bad entry leaves the dialog open with the message at the field.
 */
#include "PrintCopiesDialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <limits>

#include "model/Entry.h"
#include "shared/EntryEdit.h"

PrintCopiesDialog::PrintCopiesDialog(QWidget* parent, const QString& printerName) : QDialog(parent) {
  setWindowTitle("Tesselor");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);

  PrinterLabel = new QLabel(printerName, this);
  QFont bold = PrinterLabel->font();
  bold.setBold(true);
  PrinterLabel->setFont(bold);
  PrinterLabel->setAlignment(Qt::AlignCenter);
  v->addWidget(PrinterLabel);

  auto* row = new QHBoxLayout;
  auto* caption = new QLabel("&Number of copies to print", this);
  CopiesEdit = new QLineEdit("1", this);
  caption->setBuddy(CopiesEdit);
  row->addWidget(caption);
  row->addWidget(CopiesEdit);
  v->addLayout(row);

  auto* buttons = new QHBoxLayout;
  OkButton = new QPushButton("OK", this);
  CancelButton = new QPushButton("Cancel", this);
  OkButton->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch();
  v->addLayout(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(OkButton, &QPushButton::clicked, this, &PrintCopiesDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &PrintCopiesDialog::reject);
  // The proposed 1 is selected, so the first digit typed replaces it.
  CopiesEdit->selectAll();
  CopiesEdit->setFocus(Qt::OtherFocusReason);
}

// Zero can stand for failure because it is no valid count. "0" and "-3" convert and then get
// "Incorrect entry", while text that is no integer gets the message of CheckInteger.
int PrintCopiesDialog::CheckCopies(const std::string& text, std::string& message) {
  // Any integer converts; only then is the count judged.
  const EntryResult r =
      CheckInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (!r.ok) {
    message = r.message;
    return 0;
  }
  if (r.value < 1) {
    message = "Incorrect entry";
    return 0;
  }
  message.clear();
  return static_cast<int>(r.value);
}

void PrintCopiesDialog::accept() {
  std::string message;
  const int n = CheckCopies(CopiesEdit->text().toStdString(), message);
  if (n < 1) {
    QApplication::beep();
    ShowEntryError(CopiesEdit, QString::fromStdString(message));
    return;
  }
  // Stored before the dialog closes, so the caller can read it once exec returns.
  copies_ = n;
  QDialog::accept();
}

void PrintCopiesDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect r = s->geometry();
    // Half the dialog's size is taken off the screen's centre to get the top left corner: on a
    // 1920 by 1080 screen at the origin, a 300 by 120 dialog goes to 959 - 149 = 810 and 539 - 59
    // = 480.
    move(r.center() - rect().center());
  }
}
