#pragma once
// Runs an outside tool (a PDF rasteriser, an office suite) for the output
// tests, telling whether it finished well.
#include <QDebug>
#include <QProcess>
#include <QStringList>

inline bool Run(const QString& program, const QStringList& args, int timeoutMs = 120000) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    qWarning() << program << "did not finish";
    return false;
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    qWarning() << program << args << p.readAll();
    return false;
  }
  return true;
}
