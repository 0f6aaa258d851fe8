/*
 * Saves one design as a list of one and reads it back, accepting only a file that parses to
 * exactly one design.
 */
#include "model/LastDesign.h"

#include <vector>

#include "model/DataDir.h"
#include "model/DataFiles.h"
#include "model/DesignList.h"
#include "kinds/KindTable.h"

const char* const LastDesignFileName = "Current.qvx";

bool WriteLastDesign(const Design& design, std::string* err) {
  DesignList one;
  one.Append(CopyDesign(design));
  if (!EnsureDataDir(err)) return false;
  return AtomicWriteFile(DataDir() + LastDesignFileName, one.FileBytes(), err);
}

LastDesign ReadLastDesign() {
  LastDesign last;
  const std::string path = DataDir() + LastDesignFileName;
  if (!FileExists(path)) return last;
  std::vector<uint8_t> bytes;
  DesignList one;
  if (ReadWholeFile(path, bytes) && one.Parse(bytes) && one.Count() == 1) {
    last.design = std::move(one.TakeAll().front());
    return last;
  }
  // Reached when reading fails, parsing fails or the count is not one; a missing file has already
  // returned above.
  last.keptAs = KeepDamagedFile(path);
  return last;
}
