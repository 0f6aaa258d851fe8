// The printer choice: the queues listed, each with its own papers, OK takes the
// choice and Cancel drops it; no button prints.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ComboItems.h"
#include "ModalWatch.h"
#include "app/WinPrnSetup.h"

namespace {
std::vector<TPrinterOffer> Offers() {
  return {{"Office", {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)}, QPageSize(QPageSize::A4)},
          {"Plotter", {QPageSize(QPageSize::A3), QPageSize(QPageSize::A4)}, QPageSize(QPageSize::A3)}};
}
}  // namespace

class PrinterSetupTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOnTheCurrentChoice() {
    TWinPrnSetup dlg(nullptr, Offers(), {"Plotter", QPageSize(QPageSize::A4), 1});
    QCOMPARE(dlg.windowTitle(), QString("Printer setup"));
    QCOMPARE(Items(dlg.CBPrinter), QStringList({"Office", "Plotter"}));
    QCOMPARE(dlg.CBPrinter->currentText(), QString("Plotter"));
    QCOMPARE(Items(dlg.CBPaper), QStringList({"A3", "A4"}));
    QCOMPARE(dlg.CBPaper->currentText(), QString("A4"));
    QVERIFY(dlg.RBLandscape->isChecked());
    // OK and Cancel, nothing else: this dialog never prints.
    QStringList buttons;
    for (const QPushButton* b : dlg.findChildren<QPushButton*>()) buttons << b->text();
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Cancel", "OK"}));
    QVERIFY(dlg.BtOK->isDefault());
  }

  // Each row: the queue and paper picked, then the button; what the dialog hands back.
  void choosing_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("paper");  // -1: left as the queue change made it
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("chosenPaper");
    QTest::newRow("another queue keeps the paper") << "Office" << -1 << false << true << int(QPageSize::A4);
    QTest::newRow("its own paper") << "Office" << int(QPageSize::Letter) << true << true << int(QPageSize::Letter);
    QTest::newRow("paper it lacks: its default") << "Plotter" << -1 << false << true << int(QPageSize::A3);
    QTest::newRow("cancel") << "Office" << int(QPageSize::Letter) << true << false << -1;
  }
  void choosing() {
    QFETCH(QString, queue);
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(bool, ok);
    QFETCH(int, chosenPaper);
    // The plotter starts on Letter, which it does not have when coming back to it.
    const QString start = queue == "Plotter" ? "Office" : "Plotter";
    const QPageSize startPaper(start == "Office" ? QPageSize::Letter : QPageSize::A4);
    TWinPrnSetup dlg(nullptr, Offers(), {start, startPaper, 0});
    TModalWatch watch;
    watch.OnDialog([&](QDialog*) {
      dlg.CBPrinter->setCurrentText(queue);
      if (paper >= 0) dlg.CBPaper->setCurrentText(QPageSize(QPageSize::PageSizeId(paper)).name());
      (landscape ? dlg.RBLandscape : dlg.RBPortrait)->click();
      (ok ? dlg.BtOK : dlg.BtCancel)->click();
    });
    QCOMPARE(dlg.exec(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (!ok) return;
    const TPrinterChoice c = dlg.Choice();
    QCOMPARE(c.name, queue);
    QCOMPARE(int(c.paper.id()), chosenPaper);
    QCOMPARE(c.orientation, landscape ? 1 : 0);
  }

  // No queue at all: nothing to choose, OK cannot hand back an empty choice.
  void noQueues() {
    TWinPrnSetup dlg(nullptr, {}, {});
    QCOMPARE(dlg.CBPrinter->count(), 0);
    QCOMPARE(dlg.CBPaper->count(), 0);
    QVERIFY(!dlg.BtOK->isEnabled());
    QVERIFY(dlg.BtCancel->isEnabled());
  }
};

QTEST_MAIN(PrinterSetupTest)
#include "PrinterSetupTest.moc"
