/*
 * Sends real signals to the test's own process and checks that the handler given to
 * InstallQuitSignals runs later, from the event loop, not inside the signal. A later install takes
 * over from the earlier one, and a signal already ignored at install time stays ignored.
 */
#include <signal.h>
#include <unistd.h>

#include <QtTest>

#include "Signals.h"

class SignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void quitSignalRunsHandlerFromEventLoop_data() {
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
  }
  void quitSignalRunsHandlerFromEventLoop() {
    QFETCH(int, sig);
    int calls = 0;
    InstallQuitSignals([&] { ++calls; });
    QCOMPARE(::kill(::getpid(), sig), 0);
    QCOMPARE(calls, 0);  // the signal handler itself does nothing but wake the loop
    QTRY_COMPARE(calls, 1);
    QTest::qWait(50);
    QCOMPARE(calls, 1);  // one signal, one call
  }

  void laterInstallReplacesHandler() {
    int a = 0, b = 0;
    InstallQuitSignals([&] { ++a; });
    InstallQuitSignals([&] { ++b; });
    QCOMPARE(::kill(::getpid(), SIGTERM), 0);
    QTRY_COMPARE(b, 1);
    QCOMPARE(a, 0);
  }

  // nohup tesselor &: closing the terminal must not close the program.
  void signalIgnoredAtStartStaysIgnored() {
    InstallQuitSignals(nullptr);
    struct sigaction ign {}, old {};
    ign.sa_handler = SIG_IGN;
    QCOMPARE(::sigaction(SIGHUP, &ign, &old), 0);
    int calls = 0;
    InstallQuitSignals([&] { ++calls; });
    QCOMPARE(::kill(::getpid(), SIGHUP), 0);
    QTest::qWait(50);
    QCOMPARE(calls, 0);
    // SIGTERM still arriving shows that the handler was installed, so the silence after SIGHUP
    // comes from its ignored state.
    QCOMPARE(::kill(::getpid(), SIGTERM), 0);
    QTRY_COMPARE(calls, 1);
    InstallQuitSignals(nullptr);
    ::sigaction(SIGHUP, &old, nullptr);
  }

  // Drops the last handler, whose lambda refers to locals of a finished test.
  void cleanupTestCase() { InstallQuitSignals(nullptr); }
};

QTEST_MAIN(SignalsTest)
#include "SignalsTest.moc"
