// The streamed PNG encoder, read back by a decoder written here from the
// format's rules: chunks and their CRCs, the inflated rows, the Up filter.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "../common/Files.h"
#include "model/DataDir.h"
#include "canvas/PngWriter.h"

namespace {
// Reads four bytes, highest first; the caller makes sure that at + 3 is inside the string. The
// casts to uint8_t stop a byte such as 0x89 from being sign-extended where char is signed. Bytes
// 00 00 2E 23 give 46 x 256 + 35 = 11811.
uint32_t Be32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
         uint32_t(uint8_t(s[at + 3]));
}

// The size and colour type may be filled in although decoding failed later, so ok has to be
// checked first.
struct Decoded {
  bool ok = false;
  uint32_t width = 0, height = 0, dotsPerMetre = 0;
  int colorType = -1;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
};

// Walks the chunks up to IEND, then inflates the joined IDAT data and undoes the row filter. A
// failed check returns early with ok still false.
Decoded Decode(const std::string& png) {
  Decoded d;
  if (png.size() < 8 || png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return d;
  std::map<std::string, std::string> once;
  std::string idat;
  bool ended = false;
  // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. The loop condition
  // covers those before the length is read, and the next check covers the n data bytes.
  for (size_t at = 8; at + 12 <= png.size() && !ended;) {
    const uint32_t n = Be32(png, at);
    if (at + 12 + n > png.size()) return d;
    const std::string type = png.substr(at + 4, 4), data = png.substr(at + 8, n);
    // The CRC runs over type and data but not over the length, so it is chained: the first call's
    // result seeds the second.
    const uLong crc = crc32(crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4),
                            reinterpret_cast<const Bytef*>(data.data()), uInt(n));
    if (crc != Be32(png, at + 8 + n)) return d;
    // The compressed data is one zlib stream that may be split over several IDAT chunks, so the
    // pieces are joined in file order before inflating.
    if (type == "IDAT") idat += data;
    else once[type] = data;
    ended = type == "IEND";
    at += 12 + n;
  }
  if (!ended || !once.count("IHDR")) return d;
  const std::string& h = once["IHDR"];
  d.width = Be32(h, 0), d.height = Be32(h, 4), d.colorType = uint8_t(h[9]);
  if (once.count("pHYs")) d.dotsPerMetre = Be32(once["pHYs"], 0);
  const size_t bpp = d.colorType == 3 ? 1 : 3;
  // One filter byte precedes the pixels of each row: 300 pixels make 301 bytes with a palette and
  // 901 as RGB.
  const size_t stride = size_t(d.width) * bpp + 1;
  std::vector<uint8_t> raw(stride * d.height);
  uLongf size = uLongf(raw.size());
  // The buffer has exactly the size the header promises. Too much data makes uncompress fail, and
  // too little shows in the size it returns.
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), uLong(idat.size())) != Z_OK ||
      size != raw.size())
    return d;
  // The row above the first one counts as zeros. The buffer is then updated in place, so prior[i]
  // still holds the upper byte when Up adds to it; the sum wraps, 250 + 10 giving 4.
  std::vector<uint8_t> prior(stride - 1, 0);
  for (uint32_t y = 0; y < d.height; ++y) {
    const uint8_t* row = raw.data() + y * stride;
    if (row[0] != 0 && row[0] != 2) return d;  // the writer uses None or Up only
    for (size_t i = 0; i + 1 < stride; ++i) prior[i] = uint8_t(row[i + 1] + (row[0] == 2 ? prior[i] : 0));
    for (uint32_t x = 0; x < d.width; ++x) {
      if (bpp == 1) {
        const std::string& plte = once["PLTE"];
        const size_t k = 3 * size_t(prior[x]);
        if (k + 2 >= plte.size()) return d;
        d.pixels.push_back(uint32_t(uint8_t(plte[k])) << 16 | uint32_t(uint8_t(plte[k + 1])) << 8 | uint8_t(plte[k + 2]));
      } else {
        d.pixels.push_back(uint32_t(prior[3 * x]) << 16 | uint32_t(prior[3 * x + 1]) << 8 | prior[3 * x + 2]);
      }
    }
  }
  d.ok = true;
  return d;
}

class PngWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tesselor-png-XXXXXX";
    // mkdtemp writes the final name into its argument, which is why the template is a local array
    // and not a string literal.
    dir_ = ::mkdtemp(tmpl);
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string dir_;
};

// Rows given in chunks of any size; a repeated row, a palette, a restart as RGB past 256 colours.
TEST_F(PngWriterTest, RowsReadBackExactly) {
  const uint32_t w = 300, h = 5;
  std::vector<uint32_t> few(w * h, 0xFFFFFF), many(w * h, 0xFFFFFF);
  for (uint32_t x = 0; x < w; x += 7) few[x] = few[w + x] = few[2 * w + x] = 0x336699;  // rows 0-2 alike
  for (uint32_t x = 0; x < w; ++x) few[3 * w + x] = 0xFF0000;
  // An odd multiplier keeps different i different in the low 24 bits, so the 1500 pixels have 1500
  // colours, well past what a palette holds.
  for (uint32_t i = 0; i < w * h; ++i) many[i] = (i * 2654435761u) & 0xFFFFFF;
  const struct {
    const char* name;
    const std::vector<uint32_t>& px;
    uint32_t chunk;
    int colorType;
  } cases[] = {{"few, a row at a time", few, 1, 3}, {"few, all at once", few, h, 3}, {"many, two rows", many, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_ + "/p.png";
    AtomicFile file(path);
    std::string err;
    ASSERT_TRUE(file.Open(&err)) << err;
    bool done = false;
    // The palette is tried first. When it overflows, the file is restarted and the same rows go in
    // again from row 0 as RGB.
    for (const auto colors : {PngWriter::Colors::Palette, PngWriter::Colors::Rgb}) {
      if (colors == PngWriter::Colors::Rgb) {
        ASSERT_TRUE(file.Restart(&err));
      }
      PngWriter png(file, w, h, 11811, colors);
      ASSERT_TRUE(png.Start(&err)) << err;
      bool ok = true;
      // The last chunk is cut to the rows left: five rows in chunks of two go in as 2, 2 and 1.
      for (uint32_t y = 0; y < h && ok; y += c.chunk)
        ok = png.AddRows(c.px.data() + y * w, w, std::min(c.chunk, h - y), &err);
      if (!ok) {
        // A full palette is the one failure the loop accepts; anything else ends the test with the
        // writer's message.
        ASSERT_TRUE(png.PaletteFull()) << err;
        continue;
      }
      ASSERT_TRUE(png.Finish(&err)) << err;
      done = true;
      break;
    }
    ASSERT_TRUE(done);
    ASSERT_TRUE(file.Commit(&err)) << err;
    const Decoded d = Decode(Slurp(path));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.width, w);
    EXPECT_EQ(d.height, h);
    EXPECT_EQ(d.colorType, c.colorType);
    EXPECT_EQ(d.dotsPerMetre, 11811u);
    EXPECT_EQ(d.pixels, c.px);
  }
}

// A writer used wrongly fails, and the unfinished file never replaces its target.
TEST_F(PngWriterTest, IncompleteImagesAreRefused) {
  const std::vector<uint32_t> row(4, 0);
  const std::string path = dir_ + "/p.png";
  std::string err;
  {
    AtomicFile file(path);
    ASSERT_TRUE(file.Open(&err));
    PngWriter png(file, 4, 3, 0, PngWriter::Colors::Palette);
    ASSERT_TRUE(png.Start(&err));
    EXPECT_TRUE(png.AddRows(row.data(), 4, 1, &err));
    // One row is in, so three more would make four in an image of three. The stride of 0 reads the
    // same row again, which keeps the reads inside the four-pixel buffer.
    EXPECT_FALSE(png.AddRows(row.data(), 0, 3, &err)) << "more rows than the image has";
    EXPECT_FALSE(png.Finish(&err));
    EXPECT_EQ(err, "the image lacks rows");
  }
  // Checked after the block, when both the writer and the uncommitted file have been destroyed.
  EXPECT_FALSE(Exists(path));
  // No side of zero pixels, none past the limit, and no row buffer made for one.
  for (const auto& [w, h] : {std::pair<uint32_t, uint32_t>{0, 3}, {3, 0}, {uint32_t(kMaxPngSide) + 1, 1}}) {
    AtomicFile file(path);
    ASSERT_TRUE(file.Open(&err));
    PngWriter png(file, w, h, 0, PngWriter::Colors::Rgb);
    EXPECT_FALSE(png.Start(&err)) << w << "x" << h;
    // A writer whose Start failed has to refuse rows as well, so a caller that ignores the first
    // error still gets no image.
    EXPECT_FALSE(png.AddRows(row.data(), 4, 1, &err)) << w << "x" << h;
  }
  EXPECT_FALSE(Exists(path));
}
}  // namespace
