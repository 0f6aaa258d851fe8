/*
 * Sets aside data files that could not be read by renaming them beside the original, so that their
 * content is kept. For each failed read, KeepDamagedFile tries time-stamped names until
 * MoveNoReplace finds a free one, and the result tells the caller the new name or that the move
 * failed.
 */
#include "model/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "model/DataDir.h"
#include "model/ListPap.h"
#include "model/Settings.h"

namespace {
// Taken is kept apart from Failed because only a taken name is worth another try.
enum class TMove { Done, Taken, Failed };

// Renames only when to does not exist yet.
TMove MoveNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return TMove::Done;
  if (errno == EEXIST) return TMove::Taken;
  // These three errors mean the flag is not supported here; others are final.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return TMove::Failed;
  // The file system cannot refuse to replace on rename: a hard link can.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return TMove::Done;
  }
  if (errno == EEXIST) return TMove::Taken;
  if (errno != EPERM && errno != ENOTSUP) return TMove::Failed;
  // No hard links either (FAT and the like): check, then rename.
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) return TMove::Taken;
  return ::rename(from.c_str(), to.c_str()) == 0 ? TMove::Done : TMove::Failed;
}

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm {};
  ::localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

void KeepIfDamaged(bool readOk, const std::string& path, std::string& kept, bool& failed) {
  if (readOk) return;
  kept = KeepDamagedFile(path);
  struct stat st {};
  // An empty name can also mean there was no file; only one still at path is a failure. lstat
  // counts a dangling link as present.
  failed = kept.empty() && ::lstat(path.c_str(), &st) == 0;
}
}  // namespace

std::string KeepDamagedFile(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::lstat(path.c_str(), &st) != 0) return "";
  const std::string base = path + ".damaged-" + Stamp();
  // A second file within the same second gets "-1", then up to "-999".
  for (int n = 0; n < 1000; ++n) {
    const std::string to = n == 0 ? base : base + "-" + std::to_string(n);
    switch (MoveNoReplace(path, to)) {
      case TMove::Done: return to;
      case TMove::Failed: return "";
      case TMove::Taken: break;
    }
  }
  return "";
}

TDamaged KeepDamagedDataFiles(bool settingsReadOk, bool designsReadOk) {
  TDamaged d;
  const std::string dir = DataDir();
  KeepIfDamaged(settingsReadOk, dir + ConfigFileName, d.settingsKept, d.settingsKeepFailed);
  KeepIfDamaged(designsReadOk, dir + SavedDesignsFileName, d.designsKept, d.designsKeepFailed);
  return d;
}
