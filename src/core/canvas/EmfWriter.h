#pragma once
// Enhanced metafile (EMF) output of a recorded display list, for the
// clipboard and for files. The reference device has 100 device units per
// millimetre, so one device unit is one logical unit of the 0.01 mm mapping.
#include <cstdint>
#include <string>
#include <vector>

class Metafile;
class TextMeasurer;

// measurer: the metrics the texts were laid out with; when given, every text
// carries its character advances so that readers space it as we did.
std::vector<uint8_t> EmfBytes(const Metafile& mf, TextMeasurer* measurer = nullptr);

// Atomic: on failure path is untouched and err says why.
bool WriteEmf(const Metafile& mf, const std::string& path, TextMeasurer* measurer = nullptr,
              std::string* err = nullptr);
