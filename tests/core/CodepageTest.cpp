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
