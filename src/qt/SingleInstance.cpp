#include "SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <string>

namespace {
const QByteArray kRequest = "activate\n";
const QByteArray kAck = "ok\n";
constexpr qint64 kMaxRequest = 64;
constexpr int kConnectMs = 3000;  // the first instance may be between its lock and its listen
constexpr int kReplyMs = 5000;    // or busy reading its files before its event loop runs
constexpr int kIdleMs = 5000;     // a client that says nothing is dropped

// A directory of this user's that nobody else may enter. fix: tighten the
// mode of our own fallback directory instead of refusing it.
bool TrustedDir(const QByteArray& path, bool fix) {
  const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
  if (ok && (st.st_mode & 077) != 0) ok = fix && ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return ok;
}

bool PeerIsThisUser(qintptr fd) {
  struct ucred cred {};
  socklen_t len = sizeof cred;
  return fd >= 0 && ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
         len == sizeof cred && cred.uid == ::geteuid();
}

QString UidName(const char* suffix) { return QString("tesselor-%1%2").arg(::geteuid()).arg(suffix); }
}  // namespace

QString UserRuntimeDir() {
  const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
  if (!xdg.isEmpty() && xdg.startsWith('/') && TrustedDir(xdg, false)) return QString::fromLocal8Bit(xdg);
  const QByteArray fallback = "/tmp/" + UidName("").toLocal8Bit();
  if (::mkdir(fallback.constData(), 0700) != 0 && errno != EEXIST) return {};
  return TrustedDir(fallback, true) ? QString::fromLocal8Bit(fallback) : QString();
}

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance() {
  delete server_;  // removes the socket while the lock is still held
  if (lockFd_ >= 0) ::close(lockFd_);
}

QString SingleInstance::LockPath() const { return dir_ + "/" + UidName(".lock"); }
QString SingleInstance::SocketPath() const { return dir_ + "/" + UidName(".sock"); }

void SingleInstance::SetActivateHandler(std::function<void()> handler) { handler_ = std::move(handler); }

bool SingleInstance::TryBecomeFirst() {
  if (lockFd_ >= 0) return true;
  dir_ = UserRuntimeDir();
  if (dir_.isEmpty()) return true;
  const int fd = ::open(LockPath().toLocal8Bit().constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return !held;
  }
  lockFd_ = fd;
  // The pid only helps a person looking at the file; the lock is what counts.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);

  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(SocketPath());  // left by an instance that died: we hold the lock now
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
  if (!server_->listen(SocketPath())) {
    // Still the first instance; later launches just cannot reach it.
    delete server_;
    server_ = nullptr;
  }
  return true;
}

bool SingleInstance::LockHeldElsewhere() const {
  const int fd = ::open(LockPath().toLocal8Bit().constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

bool SingleInstance::ActivateFirst() {
  if (dir_.isEmpty()) dir_ = UserRuntimeDir();
  if (dir_.isEmpty()) return false;
  QLocalSocket s;
  QDeadlineTimer connectBy(kConnectMs);
  for (;;) {
    s.connectToServer(SocketPath());
    if (s.waitForConnected(static_cast<int>(qMax<qint64>(1, connectBy.remainingTime())))) break;
    s.abort();
    if (connectBy.hasExpired() || !LockHeldElsewhere()) return false;
    QThread::msleep(100);
  }
  s.write(kRequest);
  QDeadlineTimer replyBy(kReplyMs);
  if (!s.waitForBytesWritten(static_cast<int>(replyBy.remainingTime()))) return false;
  while (!s.canReadLine() && s.bytesAvailable() < kMaxRequest && !replyBy.hasExpired() &&
         s.state() == QLocalSocket::ConnectedState)
    s.waitForReadyRead(static_cast<int>(qMax<qint64>(1, replyBy.remainingTime())));
  return s.canReadLine() && s.readLine(kMaxRequest) == kAck;
}

void SingleInstance::OnNewConnection() {
  while (server_ && server_->hasPendingConnections()) {
    QLocalSocket* s = server_->nextPendingConnection();
    if (!PeerIsThisUser(s->socketDescriptor())) {
      s->abort();
      s->deleteLater();
      continue;
    }
    connect(s, &QLocalSocket::readyRead, this, [this, s] { OnReadable(s); });
    connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    QTimer::singleShot(kIdleMs, s, [s] {
      s->abort();
      s->deleteLater();
    });
    OnReadable(s);  // the request may already be waiting
  }
}

void SingleInstance::OnReadable(QLocalSocket* s) {
  if (!s->canReadLine()) {
    if (s->bytesAvailable() >= kMaxRequest) {
      s->abort();
      s->deleteLater();
    }
    return;
  }
  if (s->readLine(kMaxRequest) != kRequest) {
    s->abort();
    s->deleteLater();
    return;
  }
  s->write(kAck);
  s->flush();
  s->disconnectFromServer();
  if (handler_) handler_();
}

void BringToFront(QWidget* w) {
  if (!w) return;
  if (w->isMinimized()) {
    // Back to the state it had before, maximised included.
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    return;
  }
  w->show();
  w->raise();
  w->activateWindow();
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != w && modal->isVisible() && modal->isEnabled()) {
    modal->raise();
    modal->activateWindow();
  }
}
