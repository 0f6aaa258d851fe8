/*
 * Overloads that let a design's field list reach the matching stream call by each field's type.
 */
#include "papers/patterns/PatternPap.h"

#include "model/Stream.h"

void ReadField(TReader& r, Extended& v) { v = r.Ext(); }
void ReadField(TReader& r, int32_t& v) { v = r.Int32(); }
// Unsigned values travel as signed ones: 4294967295 is stored as -1 and comes back unchanged.
void ReadField(TReader& r, uint32_t& v) { v = static_cast<uint32_t>(r.Int32()); }
void ReadField(TReader& r, bool& v) { v = r.Bool(); }
void WriteField(TWriter& w, Extended v) { w.Ext(v); }
void WriteField(TWriter& w, int32_t v) { w.Int32(v); }
void WriteField(TWriter& w, uint32_t v) { w.Int32(static_cast<int32_t>(v)); }
void WriteField(TWriter& w, bool v) { w.Bool(v); }
