// Any bytes as PersoPap.qvx: the reader must refuse or accept without fault,
// and what it accepts must write back as a file that reads to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/DesignList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DesignList list;
  if (!list.Parse(std::vector<uint8_t>(data, data + size))) return 0;
  const std::vector<uint8_t> written = list.FileBytes();
  DesignList again;
  if (!again.Parse(written)) std::abort();  // we refuse our own file
  if (again.FileBytes() != written) std::abort();  // a second save would change it
  return 0;
}
