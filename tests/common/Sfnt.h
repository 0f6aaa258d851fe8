#pragma once
// An sfnt font file taken apart as the tests and benchmarks look at it: its tables by tag.
#include <cstdint>
#include <map>
#include <string>

#include "canvas/FontSubset.h"

using TableSet = std::map<uint32_t, std::string>;

inline constexpr const char* kLiberationDir = "/usr/share/fonts/truetype/liberation2/";

constexpr uint32_t SfntTag(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
         uint32_t(uint8_t(s[3]));
}

inline uint16_t Be16(const std::string& s, size_t at) {
  return uint16_t(uint8_t(s.at(at)) << 8 | uint8_t(s.at(at + 1)));
}
inline uint32_t Be32(const std::string& s, size_t at) { return uint32_t(Be16(s, at)) << 16 | Be16(s, at + 2); }
inline void SetBe16(std::string& s, size_t at, uint16_t v) {
  s.at(at) = char(v >> 8);
  s.at(at + 1) = char(v);
}
inline void SetBe32(std::string& s, size_t at, uint32_t v) {
  SetBe16(s, at, uint16_t(v >> 16));
  SetBe16(s, at + 2, uint16_t(v));
}

// The tables its directory names; empty when a record points outside the file.
inline TableSet SfntTables(const std::string& file) {
  TableSet t;
  if (file.size() < 12) return t;
  const size_t count = Be16(file, 4);
  if (file.size() < 12 + 16 * count) return t;
  for (size_t i = 0; i < count; ++i) {
    const size_t rec = 12 + 16 * i, at = Be32(file, rec + 8), size = Be32(file, rec + 12);
    if (at > file.size() || size > file.size() - at) return {};
    t[Be32(file, rec)] = file.substr(at, size);
  }
  return t;
}

inline TableSource FontTables(const TableSet& t) {
  return [&t](uint32_t tag) {
    const auto it = t.find(tag);
    return it == t.end() ? std::string() : it->second;
  };
}

// An sfnt file of the tables, in tag order, each padded to 4 bytes; checksums are
// left 0. The table of tag oddTag, when there is one, starts a byte further on.
inline std::string SfntFile(const TableSet& t, uint32_t oddTag = 0) {
  std::string file(12 + 16 * t.size(), '\0');
  SetBe32(file, 0, 0x00010000);
  SetBe16(file, 4, uint16_t(t.size()));
  size_t i = 0;
  for (const auto& [tag, bytes] : t) {
    if (tag == oddTag) file += '\0';
    const size_t rec = 12 + 16 * i++;
    SetBe32(file, rec, tag);
    SetBe32(file, rec + 8, uint32_t(file.size()));
    SetBe32(file, rec + 12, uint32_t(bytes.size()));
    file += bytes;
    file.resize((file.size() + 3) / 4 * 4, '\0');
  }
  return file;
}
