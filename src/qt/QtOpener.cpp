/*
 * Finds out which program the desktop has set for a URL and starts xdg-open on it when there is
 * one. The URL is turned into a key, xdg-mime is asked for the key's handler, and web keys can
 * fall back to a browser. The lookup blocks the caller, for several seconds at worst, while the
 * opener itself runs detached.
 */
#include "QtOpener.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
bool IsWebKey(const QString& key) {
  return key == "text/html" || key == "application/xhtml+xml" || key == "x-scheme-handler/http" ||
         key == "x-scheme-handler/https";
}
}  // namespace

QString HandlerKey(const QUrl& url) {
  if (url.isLocalFile()) return QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
  return "x-scheme-handler/" + url.scheme().toLower();
}

QString DesktopHandler(const QString& key) {
  const QString query = QStandardPaths::findExecutable("xdg-mime");
  if (!query.isEmpty()) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(query, {"query", "default", key});
    // A lookup reads a few small files; a hung one counts as none.
    if (p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
      const QString entry = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
      if (!entry.isEmpty()) return entry;
    } else {
      // Also reached when xdg-mime ended by itself with an error, where there is nothing left to
      // kill. The short wait lets a killed process end before p is destroyed.
      p.kill();
      p.waitForFinished(1000);
    }
  }
  // With no entry for them, the opener still hands web pages to these browsers.
  if (IsWebKey(key)) {
    // BROWSER may list several commands separated by colons, and the first is taken:
    // "firefox:lynx" gives "firefox".
    const QString browser = qEnvironmentVariable("BROWSER").section(':', 0, 0).trimmed();
    if (!browser.isEmpty()) return browser;
    if (!QStandardPaths::findExecutable("x-www-browser").isEmpty()) return "x-www-browser";
  }
  return {};
}

bool OpenWithDesktop(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty() || DesktopHandler(HandlerKey(url)).isEmpty()) return false;
  const QString target = url.isLocalFile() ? QFileInfo(url.toLocalFile()).absoluteFilePath()
                                           : url.toString(QUrl::FullyEncoded);
  return QProcess::startDetached(opener, {target});
}
