#pragma once
// A data file that could not be read is moved aside before anything is
// written over it, so that the user's data is never lost silently.
#include <string>
#include <vector>

// Renames path to path + ".damaged-YYYYMMDD-HHMMSS" (local time), with "-1",
// "-2", ... appended when that name is taken; an existing file is never
// replaced. Returns the new path, or "" when nothing was renamed.
std::string KeepDamagedFile(const std::string& path);

struct DamagedFile {
  std::string settingsKept, designsKept;  // where the damaged file went; "" when none
  std::string lastKept;                   // the same for the last design's file, moved aside by its reader
  // Saved designs left out for values out of range; the rest of the list was kept.
  std::vector<std::string> designsLeftOut;
  // The file was damaged but could not be moved aside: writing it now would destroy it.
  bool settingsKeepFailed = false, designsKeepFailed = false;
  bool Any() const { return !settingsKept.empty() || !designsKept.empty() || settingsKeepFailed || designsKeepFailed; }
};

// At start, with the results of ReadSettings() and LoadSavedDesigns():
// moves aside each data file of DataDir() whose read failed.
DamagedFile KeepDamagedDataFiles(bool settingsReadOk, bool designsReadOk);
// What the user is told once at start about d; "" when nothing happened.
std::string DamagedDataMessage(const DamagedFile& d);

// Removes the temporary files our atomic writes leave beside the data files
// when a run is killed in the middle of one. Only the single instance may
// call it: a temporary of a running writer would go too. Returns how many went.
int RemoveLeftoverTemporaries();
