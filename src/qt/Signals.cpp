/*
 * Turns quit signals into ordinary event-loop calls. OnQuitSignal does no more than write a byte
 * to gPipe; gNotifier watches the read end, empties it and runs gOnSignal. gOld and gTaken
 * remember which actions were replaced, so that an empty onSignal can put them back.
 */
#include "Signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>

namespace {
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kCount = 3;
int gPipe[2] = {-1, -1};
std::function<void()> gOnSignal;
struct sigaction gOld[kCount];
bool gTaken[kCount] = {};
QPointer<QSocketNotifier> gNotifier;

// Runs between any two instructions of the program, so it keeps to async-signal-safe write and
// restores errno for the code it interrupted.
extern "C" void OnQuitSignal(int sig) {
  const int saved = errno;
  const char b = static_cast<char>(sig);
  (void)!::write(gPipe[1], &b, 1);  // full pipe: a wake-up is pending already
  errno = saved;
}

// Ends when the non-blocking pipe is empty; signals that pile up therefore give one callback.
void Drain() {
  char buf[64];
  while (::read(gPipe[0], buf, sizeof buf) > 0) {
  }
}
}  // namespace

void InstallQuitSignals(std::function<void()> onSignal) {
  if (!onSignal) {
    for (int i = 0; i < kCount; ++i) {
      if (gTaken[i]) ::sigaction(kSignals[i], &gOld[i], nullptr);
      gTaken[i] = false;
    }
    gOnSignal = nullptr;
    return;
  }
  gOnSignal = std::move(onSignal);
  // The pipe exists before a handler is installed; if it fails, untaken signals keep their
  // actions.
  if (gPipe[0] < 0 && ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  if (!gNotifier) {
    // Owned by the application object, so a new application gets a new one.
    gNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(gNotifier, &QSocketNotifier::activated, gNotifier, [] {
      Drain();
      if (gOnSignal) gOnSignal();
    });
  }
  struct sigaction sa {};
  sa.sa_handler = OnQuitSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int i = 0; i < kCount; ++i) {
    // Taking it again would overwrite gOld with OnQuitSignal and lose the earlier action.
    if (gTaken[i]) continue;
    // Ignored from the start (nohup, a background job): the launcher meant it so.
    struct sigaction now {};
    if (::sigaction(kSignals[i], nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
    gTaken[i] = ::sigaction(kSignals[i], &sa, &gOld[i]) == 0;
  }
}

void InstallSessionSave(std::function<void()> save) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return;
  // Direct, so save has finished before the signal's emission returns.
  QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                   [save = std::move(save)](QSessionManager&) { save(); }, Qt::DirectConnection);
}
