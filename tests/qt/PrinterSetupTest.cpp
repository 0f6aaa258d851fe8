// The printer choice: the queues listed, each with its own papers, OK takes the
// choice and Cancel drops it; no button prints.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QTemporaryFile>

#include "ComboItems.h"
#include "ModalWatch.h"
#include "PrinterSetupDialog.h"
#include "page/PaperSize.h"

namespace {
std::vector<PrinterOffer> Offers() {
  return {{"Office", {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)}, QPageSize(QPageSize::A4)},
          {"Plotter", {QPageSize(QPageSize::A3), QPageSize(QPageSize::A4)}, QPageSize(QPageSize::A3)}};
}
}  // namespace

class PrinterSetupTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOnTheCurrentChoice() {
    PrinterSetupDialog dlg(nullptr, Offers(), {"Plotter", QPageSize(QPageSize::A4), 1});
    QCOMPARE(dlg.windowTitle(), QString("Printer setup"));
    QCOMPARE(Items(dlg.PrinterCombo), QStringList({"Office", "Plotter"}));
    QCOMPARE(dlg.PrinterCombo->currentText(), QString("Plotter"));
    QCOMPARE(Items(dlg.PaperCombo), QStringList({"A3", "A4"}));
    QCOMPARE(dlg.PaperCombo->currentText(), QString("A4"));
    QVERIFY(dlg.LandscapeRadio->isChecked());
    // OK and Cancel, nothing else: this dialog never prints.
    QStringList buttons;
    for (const QPushButton* b : dlg.findChildren<QPushButton*>()) buttons << b->text();
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Cancel", "OK"}));
    QVERIFY(dlg.OkButton->isDefault());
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
    PrinterSetupDialog dlg(nullptr, Offers(), {start, startPaper, 0});
    ModalWatch watch;
    watch.OnDialog([&](QDialog*) {
      dlg.PrinterCombo->setCurrentText(queue);
      if (paper >= 0) dlg.PaperCombo->setCurrentText(QPageSize(QPageSize::PageSizeId(paper)).name());
      (landscape ? dlg.LandscapeRadio : dlg.PortraitRadio)->click();
      (ok ? dlg.OkButton : dlg.CancelButton)->click();
    });
    QCOMPARE(dlg.exec(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (!ok) return;
    const PrinterChoice c = dlg.Choice();
    QCOMPARE(c.name, queue);
    QCOMPARE(int(c.paper.id()), chosenPaper);
    QCOMPARE(c.orientation, landscape ? 1 : 0);
  }

  // The paper the system names (libpaper's PAPERSIZE, then the PAPERCONF
  // file, then /etc/papersize), or A4 when it names none of ours.
  void systemPaper_data() {
    QTest::addColumn<QByteArray>("papersize");
    QTest::addColumn<QByteArray>("conf");  // the file's text; empty: no file
    QTest::addColumn<QString>("paper");
    QTest::newRow("variable") << QByteArray("letter") << QByteArray("a3\n") << "Letter";
    QTest::newRow("file") << QByteArray() << QByteArray("a5\n") << "A5";
    QTest::newRow("no file") << QByteArray() << QByteArray() << "A4";
    QTest::newRow("one we lack") << QByteArray("tabloid") << QByteArray() << "A4";
  }
  void systemPaper() {
    QFETCH(QByteArray, papersize);
    QFETCH(QByteArray, conf);
    QFETCH(QString, paper);
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(conf);
    file.close();
    qputenv("PAPERCONF", conf.isEmpty() ? QByteArray("/nonexistent/papersize") : file.fileName().toLocal8Bit());
    if (papersize.isEmpty())
      qunsetenv("PAPERSIZE");
    else
      qputenv("PAPERSIZE", papersize);
    const PaperSize* p = SystemPaper();
    qunsetenv("PAPERSIZE");
    qunsetenv("PAPERCONF");
    QVERIFY(p);
    QCOMPARE(QString(p->name), paper);
  }

  // A queue's paper is one of ours when the sizes match: Save as then proposes it.
  void queuePapersAsOurs() {
    const struct {
      QPageSize::PageSizeId id;
      const char* ours;
    } cases[] = {{QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}, {QPageSize::Legal, "Legal"},
                 {QPageSize::A5, "A5"}, {QPageSize::B5, nullptr},       {QPageSize::Executive, nullptr}};
    for (const auto& c : cases) {
      const PaperSize* p = PaperOfSize(QPageSize(c.id));
      QCOMPARE(p ? QString(p->name) : QString(), c.ours ? QString(c.ours) : QString());
    }
  }

  // Without a print queue the setup offers our papers for the sheet: the first
  // time the system's, then the one chosen; the sheet is that paper less 5 mm a side.
  void noQueueOffersThePapers() {
    QtPrinterService prn(false);
    QVERIFY(!prn.Present());
    qputenv("PAPERSIZE", "letter");
    ModalWatch watch;
    QStringList papers, printers;
    QString first;
    watch.OnDialog([&](QDialog* d) {
      auto* dlg = static_cast<PrinterSetupDialog*>(d);
      printers = Items(dlg->PrinterCombo);
      papers = Items(dlg->PaperCombo);
      first = dlg->PaperCombo->currentText();
      dlg->PaperCombo->setCurrentIndex(papers.indexOf("A5"));
      dlg->LandscapeRadio->setChecked(true);
      dlg->OkButton->click();
    });
    QVERIFY(ChoosePrinter(nullptr, prn));
    qunsetenv("PAPERSIZE");
    QCOMPARE(printers, QStringList{NoQueueName});
    QCOMPARE(papers, (QStringList{"A4", "A3", "A5", "Letter", "Legal"}));
    QCOMPARE(first, QString("Letter"));
    QVERIFY(prn.ChosenPaper());
    QCOMPARE(QString(prn.ChosenPaper()->name), QString("A5"));
    QCOMPARE(prn.Orientation(), 1);
    QCOMPARE(SheetPaper(&prn), prn.ChosenPaper());
    Extended w = 0, h = 0;
    QVERIFY(prn.PaperArea(0, w, h));
    QCOMPARE(double(w), 138.0);
    QCOMPARE(double(h), 200.0);
    QVERIFY(prn.PaperArea(1, w, h));
    QCOMPARE(double(w), 200.0);
    // Opened again: the paper chosen before; Cancel keeps it.
    watch.OnDialog([&](QDialog* d) {
      first = static_cast<PrinterSetupDialog*>(d)->PaperCombo->currentText();
      static_cast<PrinterSetupDialog*>(d)->CancelButton->click();
    });
    QVERIFY(!ChoosePrinter(nullptr, prn));
    QCOMPARE(first, QString("A5"));
    QCOMPARE(QString(prn.ChosenPaper()->name), QString("A5"));
  }

  // No queue at all: nothing to choose, OK cannot hand back an empty choice.
  void noQueues() {
    PrinterSetupDialog dlg(nullptr, {}, {});
    QCOMPARE(dlg.PrinterCombo->count(), 0);
    QCOMPARE(dlg.PaperCombo->count(), 0);
    QVERIFY(!dlg.OkButton->isEnabled());
    QVERIFY(dlg.CancelButton->isEnabled());
  }
};

QTEST_MAIN(PrinterSetupTest)
#include "PrinterSetupTest.moc"
