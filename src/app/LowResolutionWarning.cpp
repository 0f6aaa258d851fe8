/*
 * Shows a printer's name and its two resolutions with the advice to use 600 dpi or more. The check
 * box acts on GlobalSettings at each click rather than on OK, so the choice stands however the
 * dialog is closed. The dialog itself does not test the resolution; that is left to whoever opens
 * it.
 */
#include "LowResolutionWarning.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "model/Settings.h"

LowResolutionWarning::LowResolutionWarning(QWidget* parent, const QString& printerName, int dpiX, int dpiY,
                                     bool showCheckBox)
    : QDialog(parent) {
  setWindowTitle("Tesselor");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);

  v->addWidget(new QLabel("Your default printer is :", this));
  PrinterLabel = new QLabel(printerName, this);
  QFont bold = PrinterLabel->font();
  bold.setBold(true);
  PrinterLabel->setFont(bold);
  v->addWidget(PrinterLabel);
  HorizontalResolutionLabel = new QLabel("Horizontal resolution : " + QString::number(dpiX) + " dpi", this);
  VerticalResolutionLabel = new QLabel("Vertical resolution : " + QString::number(dpiY) + " dpi", this);
  v->addWidget(HorizontalResolutionLabel);
  v->addWidget(VerticalResolutionLabel);
  auto* advice = new QLabel(
      "For best printouts, you should increase the resolution to 600 dpi or higher. If your printer has not such a "
      "capability, the program may work fine but it will not print very thin lines.",
      this);
  advice->setWordWrap(true);
  advice->setMinimumWidth(320);
  v->addWidget(advice);

  DoNotShowAgainCheck = new QCheckBox("&Do not show this warning again.", this);
  // The box states the opposite of the setting: checked means that the warning is not wanted.
  DoNotShowAgainCheck->setChecked(!GlobalSettings.ShowResolutionWarning);
  // The box is made even when it is not offered, so the pointer is valid in both cases.
  DoNotShowAgainCheck->setVisible(showCheckBox);
  v->addWidget(DoNotShowAgainCheck);
  // The clicked signal comes from the user's action, not from setChecked, so presetting the box
  // never writes the setting.
  connect(DoNotShowAgainCheck, &QCheckBox::clicked, this, [this] { GlobalSettings.ShowResolutionWarning = !DoNotShowAgainCheck->isChecked(); });

  auto* buttons = new QHBoxLayout;
  OkButton = new QPushButton("OK", this);
  OkButton->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(OkButton);
  buttons->addStretch();
  v->addLayout(buttons);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

void LowResolutionWarning::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    // Uses the area left free by task bars. In a free area of 1920 x 1040 at 0,0 a dialog of 400 x
    // 200 goes to 959 - 199 = 760 and 519 - 99 = 420.
    move(r.center() - rect().center());
  }
}
