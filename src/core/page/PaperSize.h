#pragma once
// Paper sizes for files that stand for a printed sheet: the page is the
// paper, with the printable area where the printer would put it.
#include <cstdint>
#include <string>

struct PaperSize {
  const char* name;       // as given on the command line and shown in the dialog
  int32_t width, height;  // portrait, 0.01 mm; 0 for the printable area alone
};

extern const PaperSize PaperSizes[];
extern const int PaperSizeCount;

// By name, without regard to letter case; nullptr when unknown.
const PaperSize* FindPaper(const std::string& name);
bool IsPrintableAreaOnly(const PaperSize& paper);

// Where a whole-page metafile frame lies on the paper, in 0.01 mm.
struct PaperPage {
  int32_t width = 0, height = 0;  // the page
  int32_t left = 0, top = 0;      // the frame's corner on it
};
// frameW, frameH: a whole-page frame (the printable area with its inset);
// orientation 1 turns the paper. The printable area is centred on the paper,
// as printers' margins nearly are. False when the area does not fit the paper.
bool PageOnPaper(const PaperSize& paper, int orientation, int32_t frameW, int32_t frameH, PaperPage& page);

// The printable area assumed on a paper when no printer is asked: the paper
// less kPaperMarginMM on every side, portrait, in mm. False for the printable area alone.
constexpr double kPaperMarginMM = 5.0;
// Inline: the printer module, which links no core, takes it too.
inline bool PaperPrintableArea(const PaperSize& paper, double& widthMM, double& heightMM) {
  if (paper.width == 0) return false;
  widthMM = paper.width / 100.0 - 2 * kPaperMarginMM;
  heightMM = paper.height / 100.0 - 2 * kPaperMarginMM;
  return true;
}
