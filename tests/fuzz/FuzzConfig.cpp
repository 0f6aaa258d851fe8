// Any bytes as Config.qvx: the reader must refuse or accept without fault,
// and what it accepts must write back as a file that reads to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetSettings();
  const std::vector<uint8_t> bytes(data, data + size);
  if (!ParseSettingsFile(bytes)) return 0;
  const std::vector<uint8_t> written = SettingsFileBytes();
  ResetSettings();
  if (!ParseSettingsFile(written)) std::abort();  // we refuse our own file
  if (SettingsFileBytes() != written) std::abort();  // a second save would change it
  return 0;
}
