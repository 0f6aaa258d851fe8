#pragma once
// The lines of a recorded drawing: each MoveTo followed by LineTo, with the pen in force.
#include <vector>

#include "platform/Recording.h"

// Lines of a recording: each MoveTo followed by LineTo, with the pen in force.
struct TLine {
  TPoint a, b;
  TPen pen;
};
inline std::vector<TLine> LinesOf(const TMetafile& mf) {
  std::vector<TLine> out;
  TPen pen;
  TPoint at;
  for (const TRecord& r : mf.Records) {
    if (r.op == TOp::SetPen) pen = {static_cast<TColour>(r.args[0]), r.args[1], static_cast<TPenStyle>(r.args[2])};
    if (r.op == TOp::MoveTo) at = {r.args[0], r.args[1]};
    if (r.op == TOp::LineTo) {
      out.push_back({at, {r.args[0], r.args[1]}, pen});
      at = {r.args[0], r.args[1]};
    }
  }
  return out;
}
