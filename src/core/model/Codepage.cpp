/*
 * Converts text between UTF-8 in memory and the 8-bit strings of files, and trims or filters it on
 * the way. One strict decoder, Utf8SeqLen, walks the text for all of these, and its result of 0
 * marks bytes that are not UTF-8. Encoding picks one form for a whole string: Windows-1252 if
 * every character fits, otherwise the UTF-8 bytes as they are.
 */
#include "model/Codepage.h"

#include <cstdint>

namespace {
// Windows-1252 0x80..0x9F; 0 where the code page has no character.
const char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0};

// Each branch puts the high bits in the lead byte and six bits in each following byte: 0xE9
// becomes C3 A9, and 0x20AC becomes E2 82 AC.
void PutUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Length of the valid UTF-8 sequence at s[i], or 0.
size_t Utf8SeqLen(const std::string& s, size_t i, char32_t* cp = nullptr) {
  const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t c = b(i);
  size_t n;
  char32_t v;
  if (c < 0x80) {
    if (cp) *cp = c;
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    n = 2, v = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, v = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, v = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    v = (v << 6) | (b(i + k) & 0x3F);
  }
  // Rejects overlong forms, values above 0x10FFFF and surrogates. E0 80 80, for example, has the
  // right shape but decodes to 0, below 0x800.
  if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  if (cp) *cp = v;
  return n;
}

// False for pure ASCII too, which reads the same under either encoding.
bool IsMultiByteUtf8(const std::string& s) {
  bool multi = false;
  for (size_t i = 0; i < s.size();) {
    const size_t n = Utf8SeqLen(s, i);
    if (n == 0) return false;
    multi |= n > 1;
    i += n;
  }
  return multi;
}

// Windows-1252 byte of a code point, or -1.
int Cp1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == c && c != 0) return 0x80 + k;
  return -1;
}

// Size of one character's stored form in the chosen encoding.
size_t StoredSize(bool asUtf8, size_t utf8Len) { return asUtf8 ? utf8Len : 1; }

bool FitsCp1252(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    char32_t c;
    const size_t n = Utf8SeqLen(utf8, i, &c);
    if (n == 0 || Cp1252Byte(c) < 0) return false;
    i += n;
  }
  return true;
}
}  // namespace

std::string DecodeFileString(const std::string& bytes) {
  if (IsMultiByteUtf8(bytes)) return bytes;
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) {
    if (b >= 0x80 && b <= 0x9F) {
      const char32_t c = kHigh[b - 0x80];
      PutUtf8(out, c ? c : static_cast<char32_t>(b));  // undefined bytes map to C1 controls
    } else {
      PutUtf8(out, b);
    }
  }
  return out;
}

std::string EncodeFileString(const std::string& utf8) {
  // Text with invalid UTF-8 also fails this test and is returned byte for byte.
  if (!FitsCp1252(utf8)) return utf8;
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t c;
    const size_t n = Utf8SeqLen(utf8, i, &c);
    // FitsCp1252 has accepted every sequence, so n is at least 1 and the byte is not -1.
    out += static_cast<char>(Cp1252Byte(c));
    i += n;
  }
  return out;
}

// Room is counted in stored bytes, but the result is UTF-8 and can be longer. With room 1, "éa"
// gives "é": two bytes here, one in the file.
std::string FitFileString(const std::string& utf8, size_t room) {
  // Decided on the whole text. If the cut removes the only character that needed UTF-8, the rest
  // is stored in fewer bytes than counted, so it still fits.
  const bool asUtf8 = !FitsCp1252(utf8);
  size_t used = 0, i = 0;
  while (i < utf8.size()) {
    size_t n = Utf8SeqLen(utf8, i);
    if (n == 0) n = 1;  // invalid bytes count as one each
    if (used + StoredSize(asUtf8, n) > room) break;
    used += StoredSize(asUtf8, n);
    i += n;
  }
  return utf8.substr(0, i);
}

// Bytes of multi-byte UTF-8 characters lie outside A to Z, so they pass unchanged.
std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool LabelCanHold(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

std::string DrawnText(const std::string& utf8) {
  std::string out;
  size_t kept = 0;  // utf8[kept, i) goes out unchanged
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const size_t n = Utf8SeqLen(utf8, i, &c);
    if (n == 0) {
      ++i;
      continue;
    }
    if (!LabelCanHold(c)) {
      // Flushes the run before the dropped character and starts the next one after it. For "a", a
      // control and "b", this appends "a" and sets kept to 2; the "b" follows after the loop.
      out.append(utf8, kept, i - kept);
      kept = i + n;
    }
    i += n;
  }
  // Dropping a character sets kept to at least 1, so 0 means nothing was removed.
  if (kept == 0) return utf8;
  out.append(utf8, kept, std::string::npos);
  return out;
}
