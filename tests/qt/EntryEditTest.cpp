// The entry checks on real edits: normalised text, the locale's separator,
// the error box with the focus back in the edit, Enter and Escape.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "PreviewTestSupport.h"
#include "shared/EntryEdit.h"

// Drives the integer and decimal entry checks through real QLineEdit widgets and compares both the
// number handed back and the text left in the edit. Each test starts from the C locale, so the
// French separator set by one of them does not reach the next. A refused entry opens a modal box
// that blocks the check, so the tests expecting a refusal arm a handler first and call the check
// afterwards. The last test sends keys to an edit inside a dialog to see which widget acts on
// them.
class EntryEditTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(QLocale::c()); }

  // Messages break their lines with "\n\r" or a bare "\r"; a box shows each as one line break.
  void boxTextBreaksLines() {
    QCOMPARE(BoxText("501 is too high\n\rMaximum allowed = 500"), QString("501 is too high\nMaximum allowed = 500"));
    QCOMPARE(BoxText("Duplicated names.\rGRID is already used."), QString("Duplicated names.\nGRID is already used."));
    QCOMPARE(BoxText("one line"), QString("one line"));
  }

  void acceptedEntriesAreNormalised() {
    QLineEdit e;
    e.setText("  7 ");
    long long n = 0;
    QVERIFY(CheckIntegerEdit(&e, 0, 500, n));
    QCOMPARE(n, 7LL);
    QCOMPARE(e.text(), QString("7"));
    // A comma is accepted although the C locale's separator is a dot; the text is then rewritten
    // with a dot and the two decimals asked for. The value equals the maximum, which shows that
    // the limit itself is allowed.
    e.setText("20,5");
    long double d = 0;
    QVERIFY(CheckDecimalEdit(&e, 2, 0, 20.5L, d));
    QCOMPARE(double(d), 20.5);
    QCOMPARE(e.text(), QString("20.50"));
    e.setText("0.33333333");
    // With -1 decimals the text is not padded to a fixed length; eight threes come back as six.
    QVERIFY(CheckDecimalEdit(&e, -1, 0.1L, 1, d));
    QCOMPARE(e.text(), QString("0.333333"));
  }

  void theLocaleSeparatorIsShown() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(LocaleDecimalSeparator(), ',');
    QLineEdit e;
    // Typed with a dot under a comma locale: both separators are read, but only the locale's is
    // shown.
    e.setText("3.25");
    long double d = 0;
    QVERIFY(CheckDecimalEdit(&e, 2, 0, 10, d));
    QCOMPARE(double(d), 3.25);
    QCOMPARE(e.text(), QString("3,25"));
  }

  void refusedEntryShowsTheBoxAndRefocuses() {
    QWidget w;
    auto* v = new QVBoxLayout(&w);
    auto* other = new QLineEdit;
    auto* e = new QLineEdit;
    v->addWidget(other);
    v->addWidget(e);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The focus starts in the other edit, so finding it in e afterwards proves that the check
    // moved it.
    other->setFocus();
    e->setText(" 501 ");
    BoxSeen seen;
    CatchNextBox(seen);
    // -1 lies outside 0 to 500, so finding it unchanged shows that a refused entry leaves the
    // output alone.
    long long n = -1;
    QVERIFY(!CheckIntegerEdit(e, 0, 500, n));
    QCOMPARE(n, -1LL);
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QString("Tesselor"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.text, QString("501 is too high\nMaximum allowed = 500"));
    QCOMPARE(e->text(), QString(" 501 "));  // kept as typed
    QCOMPARE(e->selectedText(), QString(" 501 "));
    QCOMPARE(w.focusWidget(), e);
  }

  // Every refused entry's box shows its two lines one under the other: no blank
  // line, no leading space, whatever the check.
  void refusedEntryBoxesShowTwoLines_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("decimals");  // -2: the integer check
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("integer high") << "501" << -2 << 0.0 << 500.0 << "501 is too high" << "Maximum allowed = 500";
    QTest::newRow("integer low") << "-3" << -2 << 1.0 << 9.0 << "-3 is too low" << "Minimum allowed = 1";
    QTest::newRow("fixed high") << "21" << 2 << 0.0 << 20.5 << "21 is a too high value" << "Maximum allowed = 20.50";
    QTest::newRow("general low") << "0.05" << -1 << 0.1 << 10.0 << "0.05 is a too low value"
                                 << "Minimum allowed = 0.1";
    // The limit must be written out in plain decimals, not as 5e-05.
    QTest::newRow("small limit") << "0" << -1 << 5e-5 << 1.0 << "0 is a too low value" << "Minimum allowed = 0.00005";
  }
  void refusedEntryBoxesShowTwoLines() {
    QFETCH(QString, typed);
    QFETCH(int, decimals);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QLineEdit e;
    e.setText(typed);
    QString label;
    OnNextModal<QMessageBox>([&label](QMessageBox* box) {
      // Reads the label Qt puts inside the box rather than the box's text property, so the lines
      // compared are the ones displayed.
      if (auto* l = box->findChild<QLabel*>("qt_msgbox_label")) label = l->text();
      box->accept();
    });
    long long n = 0;
    long double d = 0;
    // -2 is only this table's mark for the integer check, while -1 and 2 go on to the decimal
    // check. The integer rows hold whole limits, so the casts from double lose nothing.
    const bool ok = decimals == -2 ? CheckIntegerEdit(&e, (long long)min, (long long)max, n)
                                   : CheckDecimalEdit(&e, decimals, min, max, d);
    QVERIFY(!ok);
    QCOMPARE(label.split('\n'), QStringList({first, second}));
  }

  void enterAppliesAndEscapeRestoresInADialog() {
    QDialog dlg;
    auto* v = new QVBoxLayout(&dlg);
    auto* e = new QLineEdit;
    auto* apply = new QPushButton("Apply");
    auto* ok = new QPushButton("OK");
    // A default button would normally take Return from the edit and accept the dialog; it is here
    // to show that the bound keys keep Return to themselves.
    ok->setDefault(true);
    v->addWidget(e);
    v->addWidget(apply);
    v->addWidget(ok);
    int applied = 0, accepted = 0;
    QObject::connect(apply, &QPushButton::clicked, [&] { ++applied; });
    QObject::connect(&dlg, &QDialog::accepted, [&] { ++accepted; });
    BindEntryKeys(e, apply, [e] { e->setText("stored"); });
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    e->setFocus();
    e->setText("typed");
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(applied, 1);
    QCOMPARE(accepted, 0);  // the default button never saw the key
    QTest::keyClick(e, Qt::Key_Escape);
    QCOMPARE(e->text(), QString("stored"));
    QVERIFY(dlg.isVisible());  // nor did the dialog's Escape
  }
};

QTEST_MAIN(EntryEditTest)
#include "EntryEditTest.moc"
