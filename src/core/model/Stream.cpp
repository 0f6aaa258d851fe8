/*
 * Encodes numbers and strings into a growing byte buffer and decodes them from one the reader does
 * not own. Each StreamReader read passes through Need, which checks the bytes left before moving
 * on. The stream holds no field tags, so fields must be read in the order and with the types they
 * were written.
 */
#include "model/Stream.h"

#include <cstring>

#include "model/Codepage.h"

// Shifting the unsigned form keeps negative values well defined; 258 is stored as 2, 1, 0, 0.
void PutInt32(uint8_t* at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t GetInt32(const uint8_t* at) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(at[i]) << (8 * i);
  return static_cast<int32_t>(u);
}

// Writes room + 1 bytes. The copy has no bound of its own and relies on FitFileString to make the
// encoded text fit.
void PutShortString(uint8_t* at, const std::string& utf8, size_t room) {
  const std::string b = EncodeFileString(FitFileString(utf8, room));
  std::memset(at, 0, room + 1);
  at[0] = static_cast<uint8_t>(b.size());
  std::memcpy(at + 1, b.data(), b.size());
}

std::string GetShortString(const uint8_t* at, size_t room) {
  size_t n = at[0];
  if (n > room) n = room;
  // A length byte that covers NUL bytes: the name ends at the first, as every list shows it.
  const auto* p = static_cast<const uint8_t*>(std::memchr(at + 1, 0, n));
  if (p) n = static_cast<size_t>(p - (at + 1));
  return DecodeFileString(std::string(reinterpret_cast<const char*>(at + 1), n));
}

void StreamWriter::Int32(int32_t v) {
  uint8_t b[4];
  PutInt32(b, v);
  Raw(b, 4);
}

void StreamWriter::Ext(Extended v) {
  uint8_t b[10];
  EncodeExtended(v, b);
  Raw(b, 10);
}

void StreamWriter::String(const std::string& utf8) {
  const std::string b = EncodeFileString(utf8);
  Int32(static_cast<int32_t>(b.size()));
  Raw(reinterpret_cast<const uint8_t*>(b.data()), b.size());
}

void StreamWriter::RawString(const std::string& b) {
  Int32(static_cast<int32_t>(b.size()));
  Raw(reinterpret_cast<const uint8_t*>(b.data()), b.size());
}

void StreamWriter::ShortString(const std::string& utf8, size_t room) {
  // An offset, not a pointer, because Zeros may move the buffer.
  const size_t at = Bytes.size();
  Zeros(room + 1);
  PutShortString(Bytes.data() + at, utf8, room);
}

// Comparing n with the bytes left, rather than adding it to pos_, avoids overflow for a huge n. On
// a throw the position is unchanged.
const uint8_t* StreamReader::Need(size_t n) {
  if (n > Left()) throw StreamError("unexpected end of data");
  const uint8_t* at = p_ + pos_;
  pos_ += n;
  return at;
}

const uint8_t* StreamReader::Field(size_t n, FieldType f) {
  // Noted before Need advances, so the offset is the field's start.
  if (Fields) Fields->emplace_back(pos_, f);
  return Need(n);
}

uint8_t StreamReader::Byte() { return *Field(1, FieldType::Byte); }
bool StreamReader::Bool() { return *Field(1, FieldType::Bool) != 0; }
int32_t StreamReader::Int32() { return GetInt32(Field(4, FieldType::Int32)); }
Extended StreamReader::Ext() { return DecodeExtended(Field(10, FieldType::Ext)); }
void StreamReader::Skip(size_t n) { Need(n); }
const uint8_t* StreamReader::Raw(size_t n) { return Need(n); }

std::string StreamReader::RawString() {
  // Read as a field, so the length appears in Fields while the characters do not.
  const int32_t n = Int32();
  if (n < 0) throw StreamError("negative string length");
  if (n == 0) return {};
  const uint8_t* at = Need(static_cast<size_t>(n));  // checked against the data left before any allocation
  return std::string(reinterpret_cast<const char*>(at), static_cast<size_t>(n));
}

std::string StreamReader::String() { return DecodeFileString(RawString()); }

// Consumes room + 1 bytes whatever the length byte says, keeping the next field aligned.
std::string StreamReader::ShortString(size_t room) { return GetShortString(Need(room + 1), room); }
