#pragma once
// One Tesselor per user: the first instance holds a lock for its whole life
// and listens on a local socket; a later launch asks it to come to the front
// and ends.
//
// Both live in the user's runtime directory ($XDG_RUNTIME_DIR when it is a
// directory of this user's with mode 0700, else /tmp/tesselor-<uid>, created
// 0700): tesselor-<uid>.lock, held with flock, and tesselor-<uid>.sock. The
// lock goes with the process, so a lock file left by a crash blocks nothing;
// a socket left by a crash is replaced by the next first instance.
//
// Needs a QCoreApplication; the activation handler runs from its event loop.
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;
class QWidget;

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  SingleInstance();
  ~SingleInstance() override;

  // Takes the lock and starts listening. False when another instance of this
  // user runs. When no lock can be had at all (no usable runtime directory)
  // it answers true: better a second window than no program.
  bool TryBecomeFirst();
  // For a second instance: asks the first to come to the front. True once the
  // first one has acknowledged the request. Blocks for a few seconds at most.
  // False may mean the first one has just ended (a launch right after closing
  // it): calling TryBecomeFirst() again then tells whether to start after all.
  bool ActivateFirst();
  // Runs in the first instance for each request from a process of the same user.
  void SetActivateHandler(std::function<void()> handler);

  QString RuntimeDir() const { return dir_; }
  QString LockPath() const;
  QString SocketPath() const;

 private:
  bool LockHeldElsewhere() const;
  void OnNewConnection();
  void OnReadable(QLocalSocket* s);

  QString dir_;
  int lockFd_ = -1;
  QLocalServer* server_ = nullptr;
  std::function<void()> handler_;
};

// Restores a minimised window, else raises it; a modal dialog open above it
// is raised too, since that is where the user has to go on.
void BringToFront(QWidget* window);

// The runtime directory for the current user, created when it is the
// fallback; "" when none can be trusted (not ours, not a directory, a
// symlink, or open to others).
QString UserRuntimeDir();
