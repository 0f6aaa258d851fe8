#pragma once
// The lines of a recorded drawing: each MoveTo followed by LineTo, with the pen in force.
#include <vector>

#include "canvas/RecordingCanvas.h"

// Lines of a recording: each MoveTo followed by LineTo, with the pen in force.
struct SeenLine {
  Point a, b;
  Pen pen;
};
inline std::vector<SeenLine> LinesOf(const Metafile& mf) {
  std::vector<SeenLine> out;
  Pen pen;
  Point at;
  for (const MetafileRecord& r : mf.Records) {
    if (r.op == RecordOp::SetPen) pen = {static_cast<Color>(r.args[0]), r.args[1], static_cast<PenStyle>(r.args[2])};
    if (r.op == RecordOp::MoveTo) at = {r.args[0], r.args[1]};
    if (r.op == RecordOp::LineTo) {
      out.push_back({at, {r.args[0], r.args[1]}, pen});
      at = {r.args[0], r.args[1]};
    }
  }
  return out;
}
