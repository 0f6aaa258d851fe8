/*
 * Shows the printer's name and resolution with advice to raise it, and lets the user turn the
 * warning off. The dpi values are displayed as given and not compared with 600, so the decision to
 * warn is the caller's. The check box writes straight to the shared Settings.
 */
#include "app/WinPrnResolution.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "model/Settings.h"

TWinPrnResolution::TWinPrnResolution(QWidget* parent, const QString& printerName, int dpiX, int dpiY,
                                     bool showCheckBox)
    : QDialog(parent) {
  setWindowTitle("Tesselor");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);

  v->addWidget(new QLabel("Your default printer is :", this));
  LblPrn = new QLabel(printerName, this);
  QFont bold = LblPrn->font();
  bold.setBold(true);
  LblPrn->setFont(bold);
  v->addWidget(LblPrn);
  Label5 = new QLabel("Horizontal resolution : " + QString::number(dpiX) + " dpi", this);
  Label6 = new QLabel("Vertical resolution : " + QString::number(dpiY) + " dpi", this);
  v->addWidget(Label5);
  v->addWidget(Label6);
  auto* advice = new QLabel(
      "For best printouts, you should increase the resolution to 600 dpi or higher. If your printer has not such a "
      "capability, the program may work fine but it will not print very thin lines.",
      this);
  advice->setWordWrap(true);
  // A wrapped label has no natural width of its own; this minimum keeps the advice from folding
  // into a tall, narrow column.
  advice->setMinimumWidth(320);
  v->addWidget(advice);

  CBAgain = new QCheckBox("&Do not show this warning again.", this);
  CBAgain->setChecked(!Settings.ShowResolutionWarning);
  CBAgain->setVisible(showCheckBox);
  v->addWidget(CBAgain);
  // The box holds the opposite of the setting: checked means ShowResolutionWarning is false. The
  // change is made at the click, so it stands however the dialog is closed. The clicked signal
  // comes from the user, not from setChecked.
  connect(CBAgain, &QCheckBox::clicked, this, [this] { Settings.ShowResolutionWarning = !CBAgain->isChecked(); });

  auto* buttons = new QHBoxLayout;
  BtOK = new QPushButton("OK", this);
  BtOK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(BtOK);
  buttons->addStretch();
  v->addLayout(buttons);
  connect(BtOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TWinPrnResolution::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    move(r.center() - rect().center());
  }
}
