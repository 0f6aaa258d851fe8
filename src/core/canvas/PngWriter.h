#pragma once
// A PNG encoded row by row straight into its file, so that no whole image is
// ever held: 8-bit palette while the rows have at most 256 colours (graph
// paper nearly always has), 24-bit colour otherwise.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

class AtomicFile;

// The most pixels a side of an image may have: a row of 32-bit pixels must
// stay addressable with 32-bit byte offsets.
constexpr int64_t kMaxPngSide = (int64_t(1) << 31) / 4 - 1;

class PngWriter {
 public:
  enum class Colors { Palette, Rgb };
  // The file must be open and empty. dotsPerMetre: 0 leaves the resolution out.
  PngWriter(AtomicFile& file, uint32_t width, uint32_t height, uint32_t dotsPerMetre, Colors colors);
  ~PngWriter();
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  bool Start(std::string* err);
  // rows rows of width pixels 0x..RRGGBB (the top byte ignored), stride pixels apart.
  // False when writing failed, or, for a palette, when a 257th colour came:
  // then PaletteFull() is set and the file must be written anew as Rgb.
  bool AddRows(const uint32_t* pixels, size_t stride, uint32_t rows, std::string* err);
  // After the last row: the palette filled in, the end written.
  bool Finish(std::string* err);
  bool PaletteFull() const { return paletteFull_; }
  int ColorCount() const { return colorCount_; }

 private:
  bool WriteChunk(const char* type, const uint8_t* data, size_t size, std::string* err);
  bool Deflate(const uint8_t* data, size_t size, int flush, std::string* err);
  bool PaletteIndex(uint32_t color, uint8_t& index);

  AtomicFile& file_;
  uint32_t width_, height_, dotsPerMetre_;
  Colors colors_;
  z_stream z_{};
  bool zOpen_ = false;
  uint32_t rowsDone_ = 0;
  uint64_t written_ = 0, paletteAt_ = 0;
  std::vector<uint8_t> row_, prior_, out_;
  std::vector<uint32_t> priorPixels_;  // the row above as it came, to see a repeat at once
  std::array<uint32_t, 256> palette_{};
  int colorCount_ = 0;
  bool paletteFull_ = false;
  // Colour to palette index: open addressing, 0 marks an empty slot (colours are stored + 1).
  std::array<uint32_t, 1024> slotColor_{};
  std::array<uint8_t, 1024> slotIndex_{};
};
