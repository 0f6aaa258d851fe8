#pragma once
// Strings in our files are 8-bit. We hold text as UTF-8 and store it as
// Windows-1252 when every character has a form there, else as UTF-8.
#include <cstddef>
#include <string>

// File bytes to UTF-8: bytes that are valid UTF-8 holding a multi-byte
// sequence are taken as UTF-8, anything else as Windows-1252.
std::string DecodeFileString(const std::string& bytes);
// UTF-8 to file bytes.
std::string EncodeFileString(const std::string& utf8);
// The longest prefix of utf8, cut at a character boundary, whose stored form fits in room bytes.
std::string FitFileString(const std::string& utf8, size_t room);
// ASCII letters in lower case, other bytes as they are (names matched without regard to letter case).
std::string AsciiLower(std::string s);
// Whether a label can hold the character: what XML can, so that every format
// takes any label. Not NUL nor the other controls but tab, line feed and
// carriage return; not the surrogates, U+FFFE or U+FFFF.
bool LabelCanHold(char32_t c);
// The text as every output draws it: the characters a label cannot hold left
// out; bytes that are no UTF-8 stay, for each output's own decoding.
std::string DrawnText(const std::string& utf8);
