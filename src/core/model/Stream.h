#pragma once
// Little-endian byte streams of our files. A reader never reads past its
// end: a short read throws StreamError, which the file readers turn into
// their fallbacks.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/Extended.h"

struct StreamError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class StreamWriter {
 public:
  std::vector<uint8_t> Bytes;

  void Byte(uint8_t v) { Bytes.push_back(v); }
  void Bool(bool v) { Byte(v ? 1 : 0); }
  void Int32(int32_t v);
  void Ext(Extended v);
  void Zeros(size_t n) { Bytes.insert(Bytes.end(), n, 0); }
  void Raw(const uint8_t* p, size_t n) { Bytes.insert(Bytes.end(), p, p + n); }
  void Raw(const std::vector<uint8_t>& v) { Raw(v.data(), v.size()); }
  // int32 byte count, then the bytes (stored form of a UTF-8 string).
  void String(const std::string& utf8);
  // Same layout, bytes taken as they are (magic strings).
  void RawString(const std::string& bytes);
  // string[room]: length byte, then room bytes, unused ones zero.
  void ShortString(const std::string& utf8, size_t room);
};

class StreamReader {
 public:
  StreamReader(const uint8_t* data, size_t size) : p_(data), n_(size) {}
  explicit StreamReader(const std::vector<uint8_t>& v) : p_(v.data()), n_(v.size()) {}

  // Where each number was read and as what, when set: lets a test damage one stored field at a time.
  enum class FieldType : uint8_t { Byte, Bool, Int32, Ext };
  std::vector<std::pair<size_t, FieldType>>* Fields = nullptr;

  size_t Pos() const { return pos_; }
  size_t Left() const { return n_ - pos_; }
  uint8_t Byte();
  bool Bool();
  int32_t Int32();
  Extended Ext();
  void Skip(size_t n);
  const uint8_t* Raw(size_t n);
  std::string String();
  std::string RawString();
  // string[room]: the length byte is clamped to the room; the string ends at a NUL byte.
  std::string ShortString(size_t room);

 private:
  const uint8_t* Need(size_t n);
  const uint8_t* Field(size_t n, FieldType f);
  const uint8_t* p_;
  size_t n_;
  size_t pos_ = 0;
};

// Short strings inside fixed records (line sets, settings).
void PutShortString(uint8_t* at, const std::string& utf8, size_t room);
std::string GetShortString(const uint8_t* at, size_t room);
void PutInt32(uint8_t* at, int32_t v);
int32_t GetInt32(const uint8_t* at);
