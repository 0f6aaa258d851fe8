/*
 * Maps each field type of a design's list to one call on the stream, so the loops over a list pick
 * the right width by overload. Unsigned 32-bit values travel as int32 with their bits kept.
 */
#include "model/FieldList.h"

#include "model/Stream.h"

void ReadField(StreamReader& r, Extended& v) { v = r.Ext(); }
void ReadField(StreamReader& r, int32_t& v) { v = r.Int32(); }
void ReadField(StreamReader& r, uint32_t& v) { v = static_cast<uint32_t>(r.Int32()); }
void ReadField(StreamReader& r, uint8_t& v) { v = r.Byte(); }
void ReadField(StreamReader& r, bool& v) { v = r.Bool(); }
void WriteField(StreamWriter& w, Extended v) { w.Ext(v); }
void WriteField(StreamWriter& w, int32_t v) { w.Int32(v); }
void WriteField(StreamWriter& w, uint32_t v) { w.Int32(static_cast<int32_t>(v)); }
void WriteField(StreamWriter& w, uint8_t v) { w.Byte(v); }
void WriteField(StreamWriter& w, bool v) { w.Bool(v); }
