/*
 * Asks how many copies to print and lets the dialog close through OK only with a usable count. OK
 * and the Enter key lead to accept, which passes the typed text to CheckCopies; a refused entry
 * leaves the dialog open with a message at the field, and a good one is stored for Copies before
 * the dialog closes.
 */
#include "app/WinNbrepages.h"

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
#include "toolkit/EntryEdit.h"

TWinNbrepages::TWinNbrepages(QWidget* parent, const QString& printerName) : QDialog(parent) {
  setWindowTitle("Tesselor");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);

  LblPrn = new QLabel(printerName, this);
  QFont bold = LblPrn->font();
  bold.setBold(true);
  LblPrn->setFont(bold);
  LblPrn->setAlignment(Qt::AlignCenter);
  v->addWidget(LblPrn);

  auto* row = new QHBoxLayout;
  auto* caption = new QLabel("&Number of copies to print", this);
  Edit1 = new QLineEdit("1", this);
  caption->setBuddy(Edit1);
  row->addWidget(caption);
  row->addWidget(Edit1);
  v->addLayout(row);

  auto* buttons = new QHBoxLayout;
  BtOK = new QPushButton("OK", this);
  BtCancel = new QPushButton("Cancel", this);
  BtOK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(BtOK);
  buttons->addWidget(BtCancel);
  buttons->addStretch();
  v->addLayout(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(BtOK, &QPushButton::clicked, this, &TWinNbrepages::accept);
  connect(BtCancel, &QPushButton::clicked, this, &TWinNbrepages::reject);
  // With the "1" selected, the first digit typed replaces it: typing 5 gives 5, not 15.
  Edit1->selectAll();
  Edit1->setFocus(Qt::OtherFocusReason);
}

int TWinNbrepages::CheckCopies(const std::string& text, std::string& message) {
  // Any integer converts; only then is the count judged.
  const TEntryResult r =
      CheckInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (!r.ok) {
    message = r.message;
    return 0;
  }
  // "0" and "-3" convert but are refused here, while "abc" already failed above with the
  // converter's own message. A real count is at least 1, so 0 is free to mean failure.
  if (r.value < 1) {
    message = "Incorrect entry";
    return 0;
  }
  message.clear();
  return static_cast<int>(r.value);
}

void TWinNbrepages::accept() {
  std::string message;
  const int n = CheckCopies(Edit1->text().toStdString(), message);
  if (n < 1) {
    QApplication::beep();
    ShowEntryError(Edit1, QString::fromStdString(message));
    return;
  }
  // Stored before the base call, which ends the dialog; after Cancel copies_ keeps its earlier
  // value.
  copies_ = n;
  QDialog::accept();
}

void TWinNbrepages::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect r = s->geometry();
    move(r.center() - rect().center());
  }
}
