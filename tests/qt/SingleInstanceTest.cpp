#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "SingleInstance.h"

namespace {
mode_t ModeOf(const QString& path) {
  struct stat st {};
  return ::lstat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_mode : 0;
}
}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  int calls_ = 0;

  // Runs the helper; the event loop keeps turning so the first instance can answer.
  int RunHelper(const QStringList& args, int timeoutMs = 15000) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(SINGLE_INSTANCE_HELPER, args);
    if (!p.waitForStarted()) return -1;
    QDeadlineTimer until(timeoutMs);
    while (p.state() != QProcess::NotRunning && !until.hasExpired()) QTest::qWait(10);
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished();
      return -3;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  }

  // A first instance of our own, counting the requests that reach it.
  std::unique_ptr<SingleInstance> First() {
    auto s = std::make_unique<SingleInstance>();
    if (!s->TryBecomeFirst()) return nullptr;
    s->SetActivateHandler([this] { ++calls_; });
    return s;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    qputenv("XDG_RUNTIME_DIR", dir_->path().toLocal8Bit());
    calls_ = 0;
  }

  void secondLaunchBringsFirstForward() {
    auto first = First();
    QVERIFY(first);
    QCOMPARE(first->RuntimeDir(), dir_->path());
    QVERIFY(QFile::exists(first->LockPath()));
    QCOMPARE(ModeOf(first->SocketPath()) & 077, 0u);

    QCOMPARE(RunHelper({"second"}), 0);  // not first, and the request was acknowledged
    QCOMPARE(calls_, 1);
    QCOMPARE(RunHelper({"second"}), 0);
    QCOMPARE(calls_, 2);
  }

  // The first instance may still be starting (no event loop yet) when the
  // second one gives up waiting; the request is taken up once it runs.
  void requestWaitsForABusyFirst() {
    auto first = First();
    QVERIFY(first);
    QProcess p;
    p.start(SINGLE_INSTANCE_HELPER, {"second"});
    QVERIFY(p.waitForFinished(20000));  // blocks our event loop throughout
    QCOMPARE(p.exitCode(), 3);
    QCOMPARE(calls_, 0);
    QTRY_COMPARE(calls_, 1);
  }

  void deadFirstDoesNotBlock() {
    QProcess holder;
    holder.start(SINGLE_INSTANCE_HELPER, {"hold"});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine(), QByteArray("ready\n"));
    const QString lock = dir_->path() + QString("/tesselor-%1.lock").arg(::geteuid());
    const QString sock = dir_->path() + QString("/tesselor-%1.sock").arg(::geteuid());
    {
      QFile f(lock);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll().trimmed().toLongLong(), holder.processId());
    }
    QVERIFY2(!First(), "the holder is first");

    holder.kill();  // no chance to clean up: lock file and socket stay behind
    QVERIFY(holder.waitForFinished());
    QVERIFY(QFile::exists(lock));
    QVERIFY(QFile::exists(sock));

    auto first = First();
    QVERIFY(first);
    QCOMPARE(RunHelper({"second"}), 0);  // and the stale socket was replaced by ours
    QCOMPARE(calls_, 1);
  }

  // Launched again just after closing: the ending instance cannot answer, so
  // the new launch waits for its lock and starts on its own.
  void launchWhileFirstEndsStartsAfterIt() {
    QProcess holder;
    holder.start(SINGLE_INSTANCE_HELPER, {"hold"});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine(), QByteArray("ready\n"));
    holder.write("quit\n");
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine(), QByteArray("writing\n"));  // still holding the lock, for 1 s
    QElapsedTimer t;
    t.start();
    QCOMPARE(RunHelper({"second"}), 4);
    // Not left waiting for an answer that cannot come.
    QVERIFY2(t.elapsed() < 4000, QByteArray::number(t.elapsed()));
    QVERIFY(holder.state() == QProcess::NotRunning || holder.waitForFinished());
  }

  void otherUserIsRefused() {
    if (::geteuid() != 0) QSKIP("needs root to act as another user");
    auto first = First();
    QVERIFY(first);
    // Open the way for the other user, so that only the peer check stands between.
    QVERIFY(::chmod(dir_->path().toLocal8Bit().constData(), 0711) == 0);
    QVERIFY(::chmod(first->SocketPath().toLocal8Bit().constData(), 0777) == 0);
    QCOMPARE(RunHelper({"foreign", first->SocketPath()}), 0);
    QCOMPARE(calls_, 0);
    QVERIFY(::chmod(dir_->path().toLocal8Bit().constData(), 0700) == 0);
    QCOMPARE(RunHelper({"second"}), 0);  // the server still serves its own user
    QCOMPARE(calls_, 1);
  }

  void runtimeDirMustBePrivate_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("used");
    QTest::newRow("own 0700") << "private" << true;
    QTest::newRow("open to others") << "0755" << false;
    QTest::newRow("symlink to a private dir") << "symlink" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("relative") << "relative" << false;
  }
  void runtimeDirMustBePrivate() {
    QFETCH(QString, kind);
    QFETCH(bool, used);
    const QString priv = dir_->path() + "/private";
    QVERIFY(QDir().mkdir(priv));
    QVERIFY(::chmod(priv.toLocal8Bit().constData(), 0700) == 0);
    QString xdg = priv;
    if (kind == "0755") {
      QVERIFY(::chmod(priv.toLocal8Bit().constData(), 0755) == 0);
    } else if (kind == "symlink") {
      xdg = dir_->path() + "/link";
      QVERIFY(QFile::link(priv, xdg));
    } else if (kind == "file") {
      xdg = dir_->path() + "/file";
      QFile f(xdg);
      QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (kind == "relative") {
      xdg = "private";
    }
    qputenv("XDG_RUNTIME_DIR", xdg.toLocal8Bit());
    const QString fallback = QString("/tmp/tesselor-%1").arg(::geteuid());
    const QString got = UserRuntimeDir();
    QCOMPARE(got, used ? xdg : fallback);
    if (!used) {
      // Ours, a real directory, closed to others.
      const mode_t m = ModeOf(fallback);
      QVERIFY(S_ISDIR(m));
      QCOMPARE(m & 077, 0u);
    }
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
