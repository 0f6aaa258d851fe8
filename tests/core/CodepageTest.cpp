#include <gtest/gtest.h>

#include "model/Codepage.h"
#include "model/Stream.h"

TEST(Codepage, Windows1252BytesReadAsTheirCharacters) {
  EXPECT_EQ(DecodeFileString("Caf\xE9"), "Caf\xC3\xA9");          // é
  EXPECT_EQ(DecodeFileString("\x80 5"), "\xE2\x82\xAC 5");        // euro sign
  EXPECT_EQ(DecodeFileString("plain"), "plain");
  // Valid UTF-8 with a multi-byte sequence is taken as UTF-8.
  EXPECT_EQ(DecodeFileString("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
}

TEST(Codepage, StoredFormPrefersWindows1252) {
  EXPECT_EQ(EncodeFileString("Caf\xC3\xA9"), "Caf\xE9");
  EXPECT_EQ(EncodeFileString("\xE2\x82\xAC"), "\x80");
  // Greek has no Windows-1252 form: stored as UTF-8, and read back the same.
  const std::string greek = "\xCE\xB1\xCE\xB2\xCE\xB3";
  EXPECT_EQ(EncodeFileString(greek), greek);
  EXPECT_EQ(DecodeFileString(EncodeFileString(greek)), greek);
  for (const std::string s : {"Caf\xC3\xA9", "x\xE2\x80\x9Cq\xE2\x80\x9D", "", "Stra\xC3\x9F" "e"})
    EXPECT_EQ(DecodeFileString(EncodeFileString(s)), s);
}

TEST(Codepage, LimitsCountStoredBytesAndCutAtCharacters) {
  // 20 Windows-1252 characters fit string[20] even though their UTF-8 form is longer.
  std::string e20;
  for (int i = 0; i < 25; ++i) e20 += "\xC3\xA9";
  EXPECT_EQ(FitFileString(e20, 20).size(), 40u);
  // UTF-8 storage: 3 Greek letters take 6 bytes; 5 bytes of room keep 2 whole letters.
  EXPECT_EQ(FitFileString("\xCE\xB1\xCE\xB2\xCE\xB3", 5), "\xCE\xB1\xCE\xB2");

  uint8_t rec[21];
  PutShortString(rec, e20, 20);
  EXPECT_EQ(rec[0], 20);
  EXPECT_EQ(GetShortString(rec, 20), FitFileString(e20, 20));
}

// What XML cannot hold is left out of what is drawn; everything else stays,
// bytes that are no UTF-8 included.
TEST(Codepage, DrawnTextLeavesOutWhatNoFormatHolds) {
  const struct {
    std::string text, drawn;
  } cases[] = {
      {"plain", "plain"},
      {std::string("a\0b", 3), "ab"},
      {"\x01\x08\x0B\x0C\x1F" "x\x7F", "x\x7F"},
      {"tab\tline\ncr\r", "tab\tline\ncr\r"},
      {"\xEF\xBF\xBF\xEF\xBF\xBE" "end\xEF\xBF\xBD", "end\xEF\xBF\xBD"},  // U+FFFF, U+FFFE go; U+FFFD stays
      {"\xC2\x85\xC2\x9F", "\xC2\x85\xC2\x9F"},                           // C1 controls: XML holds them
      {"\xF0\x9F\x91\x8D \xED\x9F\xBF", "\xF0\x9F\x91\x8D \xED\x9F\xBF"},  // U+1F44D, U+D7FF
      {"bad \xFF\xC0\x80 bytes", "bad \xFF\xC0\x80 bytes"},
      {std::string("\0", 1), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DrawnText(c.text), c.drawn) << c.text;
  for (char32_t ok : {char32_t(0x9), char32_t(0x20), char32_t(0xD7FF), char32_t(0xE000), char32_t(0xFFFD),
                      char32_t(0x10000), char32_t(0x10FFFF)})
    EXPECT_TRUE(LabelCanHold(ok)) << uint32_t(ok);
  for (char32_t bad : {char32_t(0), char32_t(0x1F), char32_t(0xD800), char32_t(0xDFFF), char32_t(0xFFFE),
                       char32_t(0xFFFF), char32_t(0x110000)})
    EXPECT_FALSE(LabelCanHold(bad)) << uint32_t(bad);
}
