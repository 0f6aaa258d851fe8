#pragma once
// Lengths are long double centimetres; files hold them as 10-byte x87
// extended reals. One codec, one rounding helper.
#include <cstdint>

using Extended = long double;

// Writes the 10-byte little-endian x87 form of v into out.
void EncodeExtended(Extended v, uint8_t out[10]);
// Reads a 10-byte x87 value; every bit pattern comes back unchanged when re-encoded.
Extended DecodeExtended(const uint8_t in[10]);

// Nearest integer, halves to the even neighbour; saturates at the int32 range.
int32_t Nearest(Extended v);
// Truncation toward zero (Int / Trunc), saturating.
int32_t TruncInt(Extended v);
