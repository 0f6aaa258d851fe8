// A second launch for the single-instance tests.
//   second        try to become first; else ask the first to come to the front,
//                 and when that fails try again (the first may have just ended)
//                 exit 0 delivered, 2 became first, 3 not delivered, 4 first on the retry
//   hold          become first, print "ready", serve requests until killed or
//                 until a line on stdin; then hold the lock 1 s more, as the
//                 final writes do
//   foreign PATH  (run as root) send a request to PATH as user nobody
//                 exit 0 refused, 10 acknowledged, 5 no connection
#include <grp.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "SingleInstance.h"

namespace {
int Foreign(const QString& path) {
  const uid_t nobody = 65534;
  if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) return 5;
  QLocalSocket s;
  s.connectToServer(path);
  if (!s.waitForConnected(2000)) return 5;
  s.write("activate\n");
  s.waitForBytesWritten(2000);
  while (s.state() == QLocalSocket::ConnectedState && !s.canReadLine())
    if (!s.waitForReadyRead(2000)) break;
  return s.canReadLine() && s.readLine() == "ok\n" ? 10 : 0;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const char* mode = argc > 1 ? argv[1] : "";
  // _Exit: a leak check at exit cannot inspect a process that changed its user.
  if (std::strcmp(mode, "foreign") == 0 && argc > 2) std::_Exit(Foreign(QString::fromLocal8Bit(argv[2])));
  SingleInstance instance;
  if (std::strcmp(mode, "second") == 0) {
    if (instance.TryBecomeFirst()) return 2;
    if (instance.ActivateFirst()) return 0;
    return instance.TryBecomeFirst() ? 4 : 3;
  }
  if (std::strcmp(mode, "hold") == 0) {
    if (!instance.TryBecomeFirst()) return 2;
    instance.SetActivateHandler([] {
      std::puts("activated");
      std::fflush(stdout);
    });
    QSocketNotifier quit(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&quit, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::puts("ready");
    std::fflush(stdout);
    const int rc = app.exec();
    std::puts("writing");
    std::fflush(stdout);
    QThread::sleep(1);
    return rc;
  }
  return 64;
}
