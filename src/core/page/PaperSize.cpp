/*
 * Looks up named paper sizes and centres a whole-page frame on the chosen paper, refusing frames
 * that do not fit.
 */
#include "page/PaperSize.h"

#include "model/Codepage.h"

const PaperSize PaperSizes[] = {
    {"A4", 21000, 29700},    {"A3", 29700, 42000},    {"A5", 14800, 21000},
    {"Letter", 21590, 27940}, {"Legal", 21590, 35560}, {"printable", 0, 0},
};
const int PaperSizeCount = static_cast<int>(sizeof PaperSizes / sizeof PaperSizes[0]);

const PaperSize* FindPaper(const std::string& name) {
  for (const PaperSize& p : PaperSizes)
    if (AsciiLower(p.name) == AsciiLower(name)) return &p;
  return nullptr;
}

bool IsPrintableAreaOnly(const PaperSize& paper) { return paper.width == 0; }

bool PageOnPaper(const PaperSize& paper, int orientation, int32_t frameW, int32_t frameH, PaperPage& page) {
  if (IsPrintableAreaOnly(paper)) {
    page = {frameW, frameH, 0, 0};
    return frameW > 0 && frameH > 0;
  }
  const int32_t w = orientation == 1 ? paper.height : paper.width, h = orientation == 1 ? paper.width : paper.height;
  if (frameW <= 0 || frameH <= 0 || frameW > w || frameH > h) return false;
  // On A4 a frame of 20000 x 28700 leaves 1000 each way, so its corner lies at 500, 500. A frame
  // as large as the paper still fits, at 0, 0.
  page = {w, h, (w - frameW) / 2, (h - frameH) / 2};
  return true;
}
