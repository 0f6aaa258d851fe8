/*
 * Moves data files whose reading failed out of the way under a dated name, words the message about
 * it, and clears temporaries left by atomic writes. KeepDamagedDataFiles takes the two read
 * results and renames through KeepDamagedFile, which tries names until MoveNoReplace meets a free
 * one; DamagedDataMessage turns the resulting DamagedFile into text. The moving has to follow the
 * load, since it copies the left-out names from SavedDesigns, and to come before the next write to
 * those paths.
 */
#include "model/DataFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "model/DataDir.h"
#include "model/LastDesign.h"
#include "model/DesignList.h"
#include "model/Settings.h"

namespace {
// Taken tells the caller to try another name; Failed ends the attempt, as another name would not
// help.
enum class MoveResult { Done, Taken, Failed };

// Renames only when to does not exist yet.
MoveResult MoveNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return MoveResult::Done;
  if (errno == EEXIST) return MoveResult::Taken;
  // These three errors mean that the flag is not supported here, so the next method is tried.
  // Others, such as a missing permission, end the move.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return MoveResult::Failed;
  // The file system cannot refuse to replace on rename: a hard link can.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return MoveResult::Done;
  }
  if (errno == EEXIST) return MoveResult::Taken;
  if (errno != EPERM && errno != ENOTSUP) return MoveResult::Failed;
  // No hard links either (FAT and the like): check, then rename.
  struct stat st {};
  // lstat, not stat: a symbolic link whose target is gone still occupies the name, and rename
  // would replace it.
  if (::lstat(to.c_str(), &st) == 0) return MoveResult::Taken;
  return ::rename(from.c_str(), to.c_str()) == 0 ? MoveResult::Done : MoveResult::Failed;
}

// Exact to the second, so two calls within one second give the same text; KeepDamagedFile's number
// suffix tells them apart.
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
  // An empty kept means either that nothing was there or that the move failed. Only a file still
  // at path makes it a failure.
  failed = kept.empty() && ::lstat(path.c_str(), &st) == 0;
}
}  // namespace

std::string KeepDamagedFile(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::lstat(path.c_str(), &st) != 0) return "";
  const std::string base = path + ".damaged-" + Stamp();
  // Tries the bare name, then "-1" to "-999". When all are taken the result is "", and
  // KeepIfDamaged sees the file still in place.
  for (int n = 0; n < 1000; ++n) {
    const std::string to = n == 0 ? base : base + "-" + std::to_string(n);
    switch (MoveNoReplace(path, to)) {
      case MoveResult::Done: return to;
      case MoveResult::Failed: return "";
      case MoveResult::Taken: break;
    }
  }
  return "";
}

DamagedFile KeepDamagedDataFiles(bool settingsReadOk, bool designsReadOk) {
  DamagedFile d;
  const std::string dir = DataDir();
  KeepIfDamaged(settingsReadOk, dir + ConfigFileName, d.settingsKept, d.settingsKeepFailed);
  KeepIfDamaged(designsReadOk, dir + SavedDesignsFileName, d.designsKept, d.designsKeepFailed);
  // Empty when the file was rejected as a whole, because LoadSavedDesigns clears the list first.
  // DamagedDataMessage uses this to tell an unreadable file from one with some designs left out.
  if (!designsReadOk) d.designsLeftOut = SavedDesigns.LeftOut();
  return d;
}

std::string DamagedDataMessage(const DamagedFile& d) {
  if (!d.Any() && d.designsLeftOut.empty() && d.lastKept.empty()) return "";
  // Left-out designs only: the file itself was read.
  const bool unreadable = !d.settingsKept.empty() || d.settingsKeepFailed || !d.lastKept.empty() ||
                          ((!d.designsKept.empty() || d.designsKeepFailed) && d.designsLeftOut.empty());
  std::string text;
  if (!d.designsLeftOut.empty()) {
    text = "These saved designs hold values out of range and were left out:";
    for (const std::string& n : d.designsLeftOut) text += "\n\"" + n + "\"";
    if (unreadable) text += "\n";
  }
  if (unreadable) text += "A data file could not be read.";
  // After left-out names alone no sentence about reading precedes, so this one starts a new line
  // and names its subject.
  if (!d.settingsKept.empty() || !d.designsKept.empty() || !d.lastKept.empty())
    text += unreadable ? " It was kept as:" : "\nThe file was kept as:";
  if (!d.settingsKept.empty()) text += "\n" + d.settingsKept;
  if (!d.designsKept.empty()) text += "\n" + d.designsKept;
  if (!d.lastKept.empty()) text += "\n" + d.lastKept;
  const std::string dir = DataDir();
  const std::string notMoved = " could not be moved aside: it is left as it is and not written this time.";
  if (d.settingsKeepFailed) text += "\n" + dir + ConfigFileName + notMoved;
  if (d.designsKeepFailed) text += "\n" + dir + SavedDesignsFileName + notMoved;
  return text;
}

int RemoveLeftoverTemporaries() {
  const std::string dir = DataDir();
  DIR* dp = ::opendir(dir.c_str());
  if (!dp) return 0;
  int removed = 0;
  while (const dirent* e = ::readdir(dp)) {
    const std::string name = e->d_name;
    if (!IsAtomicTemporaryOf(name, ConfigFileName) && !IsAtomicTemporaryOf(name, SavedDesignsFileName) &&
        !IsAtomicTemporaryOf(name, LastDesignFileName))
      continue;
    struct stat st {};
    const std::string path = dir + name;
    // Directories and symbolic links with a matching name stay, and a file counts only once its
    // unlink succeeded.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(dp);
  return removed;
}
