/*
 * Writes a PNG of 8-bit samples, palette or RGB, while its rows arrive. Start writes the signature
 * and the leading chunks, AddRows filters each row and feeds it to zlib, whose output leaves as
 * IDAT chunks whenever the buffer fills, and Finish ends the stream. They must be called in that
 * order, with exactly height_ rows in between. Palette colours are numbered as they are first met,
 * so Start writes a blank palette and Finish overwrites it in place.
 */
#include "canvas/PngWriter.h"

#include <cstring>

#include "model/DataDir.h"

namespace {
constexpr size_t kChunkBytes = 1 << 18;  // IDAT data per chunk
constexpr uint8_t kFilterUp = 2;         // each byte less the one above: repeated rows become zeros

void Put32(uint8_t* at, uint32_t v) {
  at[0] = uint8_t(v >> 24);
  at[1] = uint8_t(v >> 16);
  at[2] = uint8_t(v >> 8);
  at[3] = uint8_t(v);
}

bool Fail(std::string* err, const char* why) {
  if (err) *err = why;
  return false;
}
}  // namespace

PngWriter::PngWriter(AtomicFile& file, uint32_t width, uint32_t height, uint32_t dotsPerMetre, Colors colors)
    : file_(file), width_(width), height_(height), dotsPerMetre_(dotsPerMetre), colors_(colors) {}

PngWriter::~PngWriter() {
  if (zOpen_) deflateEnd(&z_);
}

// The checksum covers the type and the data but not the length. written_ grows by 12 more than the
// data, for the length, type and checksum of 4 bytes each, and so gives the next chunk's place in
// the file.
bool PngWriter::WriteChunk(const char* type, const uint8_t* data, size_t size, std::string* err) {
  uint8_t head[8];
  Put32(head, uint32_t(size));
  std::memcpy(head + 4, type, 4);
  uLong crc = crc32(0, head + 4, 4);
  if (size) crc = crc32(crc, data, uInt(size));  // zlib answers 0 for no buffer
  uint8_t tail[4];
  Put32(tail, uint32_t(crc));
  if (!file_.Write(head, 8, err) || (size && !file_.Write(data, size, err)) || !file_.Write(tail, 4, err)) return false;
  written_ += 12 + size;
  return true;
}

bool PngWriter::Start(std::string* err) {
  if (width_ == 0 || height_ == 0 || width_ > kMaxPngSide || height_ > kMaxPngSide)
    return Fail(err, "the image size is out of range");
  const size_t rowBytes = size_t(width_) * (colors_ == Colors::Palette ? 1 : 3);
  // One byte more than the pixels, for the filter type that leads each row.
  row_.resize(rowBytes + 1);
  prior_.assign(rowBytes, 0);
  priorPixels_.resize(width_);
  out_.resize(kChunkBytes);
  // Fast on the long runs of graph paper, and close to the default level's size there.
  if (deflateInit2(&z_, 6, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return Fail(err, "the image encoder could not start");
  zOpen_ = true;
  z_.next_out = out_.data();
  z_.avail_out = uInt(kChunkBytes);
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!file_.Write(signature, 8, err)) return false;
  written_ = 8;
  uint8_t ihdr[13];
  Put32(ihdr, width_);
  Put32(ihdr + 4, height_);
  ihdr[8] = 8;                                          // bits per sample
  ihdr[9] = colors_ == Colors::Palette ? 3 : 2;      // palette or RGB
  ihdr[10] = ihdr[11] = ihdr[12] = 0;                   // deflate, adaptive filters, no interlace
  if (!WriteChunk("IHDR", ihdr, sizeof ihdr, err)) return false;
  if (dotsPerMetre_) {
    uint8_t phys[9];
    Put32(phys, dotsPerMetre_);
    Put32(phys + 4, dotsPerMetre_);
    phys[8] = 1;  // metres
    if (!WriteChunk("pHYs", phys, sizeof phys, err)) return false;
  }
  if (colors_ == Colors::Palette) {
    // Room for every entry; the colours are known only at the end.
    paletteAt_ = written_;
    const std::vector<uint8_t> empty(3 * 256, 0);
    if (!WriteChunk("PLTE", empty.data(), empty.size(), err)) return false;
  }
  return true;
}

bool PngWriter::Deflate(const uint8_t* data, size_t size, int flush, std::string* err) {
  z_.next_in = const_cast<Bytef*>(data);
  z_.avail_in = uInt(size);
  for (;;) {
    // Room is made before each call, as deflate cannot go on without any.
    if (z_.avail_out == 0) {
      if (!WriteChunk("IDAT", out_.data(), kChunkBytes, err)) return false;
      z_.next_out = out_.data();
      z_.avail_out = uInt(kChunkBytes);
    }
    const int rc = deflate(&z_, flush);
    if (rc == Z_STREAM_ERROR) return Fail(err, "the image could not be encoded");
    // A full buffer may mean that zlib still holds output, so the loop goes round once more. If
    // nothing was left, deflate reports that it made no progress; this is no error here, and the
    // test then succeeds. Finishing ends only at the stream's end.
    if (flush == Z_FINISH ? rc == Z_STREAM_END : z_.avail_in == 0 && z_.avail_out != 0) return true;
  }
}

bool PngWriter::PaletteIndex(uint32_t color, uint8_t& index) {
  // A hash table of 1024 slots, searched onwards from the product's top 10 bits. Slots hold the
  // colour plus 1, so that 0 can mean free and black is stored as 1. At most 256 are taken, so the
  // search meets a free one.
  size_t slot = (color * 2654435761u) >> 22;  // 10 bits
  for (;;) {
    if (slotColor_[slot] == color + 1) {
      index = slotIndex_[slot];
      return true;
    }
    if (slotColor_[slot] == 0) break;
    slot = (slot + 1) & 1023;
  }
  // Tested only after the search, so that a full palette still finds the colours it has.
  if (colorCount_ == 256) {
    paletteFull_ = true;
    return false;
  }
  palette_[size_t(colorCount_)] = color;
  slotColor_[slot] = color + 1;
  slotIndex_[slot] = index = uint8_t(colorCount_++);
  return true;
}

// stride counts pixels, not bytes, from one row to the next.
bool PngWriter::AddRows(const uint32_t* pixels, size_t stride, uint32_t rows, std::string* err) {
  if (!zOpen_) return Fail(err, "the image was not started");
  if (rowsDone_ + uint64_t(rows) > height_) return Fail(err, "more rows than the image has");
  for (uint32_t r = 0; r < rows; ++r) {
    const uint32_t* px = pixels + size_t(r) * stride;
    uint8_t* out = row_.data() + 1;
    row_[0] = kFilterUp;
    const size_t n = row_.size() - 1;
    // Most rows of graph paper repeat the one above: all zeros once filtered.
    if (rowsDone_ > 0 && std::memcmp(px, priorPixels_.data(), size_t(width_) * 4) == 0) {
      // prior_ and priorPixels_ already hold this row, so neither needs updating.
      std::memset(out, 0, n);
      if (!Deflate(row_.data(), row_.size(), Z_NO_FLUSH, err)) return false;
      ++rowsDone_;
      continue;
    }
    std::memcpy(priorPixels_.data(), px, size_t(width_) * 4);
    if (colors_ == Colors::Palette) {
      // No colour masked to 24 bits equals this, so the first pixel is looked up; after that a run
      // of one colour costs one lookup.
      uint32_t last = 0xFFFFFFFFu;
      uint8_t lastIndex = 0;
      for (uint32_t x = 0; x < width_; ++x) {
        const uint32_t c = px[x] & 0xFFFFFF;
        if (c != last) {
          if (!PaletteIndex(c, lastIndex)) return Fail(err, "more than 256 colours");
          last = c;
        }
        out[x] = lastIndex;
      }
    } else {
      for (uint32_t x = 0; x < width_; ++x) {
        out[3 * x] = uint8_t(px[x] >> 16);
        out[3 * x + 1] = uint8_t(px[x] >> 8);
        out[3 * x + 2] = uint8_t(px[x]);
      }
    }
    // Up filter against the row before; the first row's prior is zeros, as PNG defines it.
    for (size_t i = 0; i < n; ++i) {
      // Kept aside because out[i] is overwritten while the next row needs the unfiltered byte. The
      // difference wraps at 256: 10 below 250 gives 16.
      const uint8_t v = out[i];
      out[i] = uint8_t(v - prior_[i]);
      prior_[i] = v;
    }
    if (!Deflate(row_.data(), row_.size(), Z_NO_FLUSH, err)) return false;
    ++rowsDone_;
  }
  return true;
}

bool PngWriter::Finish(std::string* err) {
  if (!zOpen_) return Fail(err, "the image was not started");
  if (rowsDone_ != height_) return Fail(err, "the image lacks rows");
  if (!Deflate(nullptr, 0, Z_FINISH, err)) return false;
  const size_t left = kChunkBytes - z_.avail_out;
  if (left && !WriteChunk("IDAT", out_.data(), left, err)) return false;
  if (!WriteChunk("IEND", nullptr, 0, err)) return false;
  if (colors_ != Colors::Palette) return true;
  // The same 768 bytes that Start set aside, since the chunk cannot change its length now; entries
  // not used stay black.
  std::vector<uint8_t> plte(3 * 256, 0);
  for (int i = 0; i < colorCount_; ++i) {
    plte[size_t(3 * i)] = uint8_t(palette_[size_t(i)] >> 16);
    plte[size_t(3 * i + 1)] = uint8_t(palette_[size_t(i)] >> 8);
    plte[size_t(3 * i + 2)] = uint8_t(palette_[size_t(i)]);
  }
  uint8_t crcBytes[4];
  // Worked out again, as the checksum in the file belongs to the blank palette.
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>("PLTE"), 4);
  crc = crc32(crc, plte.data(), uInt(plte.size()));
  Put32(crcBytes, uint32_t(crc));
  // The 8 bytes skipped are the chunk's length and type, which stay as they were.
  return file_.WriteAt(paletteAt_ + 8, plte.data(), plte.size(), err) &&
         file_.WriteAt(paletteAt_ + 8 + plte.size(), crcBytes, 4, err);
}
