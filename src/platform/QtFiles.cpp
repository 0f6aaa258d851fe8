/*
 * Saves one or more designs under a requested name, as pages of a single PDF or as one file per
 * page. A first pass checks sizes and paper fit for the whole set without drawing; a second
 * renders each design into a metafile and adds it to the PDF or writes its file. Names already
 * written are kept so that a later failure can remove them, and the PDF is written only after its
 * last page.
 */
#include "platform/QtFiles.h"

#include <unistd.h>

#include <vector>

#include "model/DataDir.h"
#include "model/Pap.h"
#include "output/PageFrame.h"
#include "output/Paper.h"
#include "platform/QtCanvas.h"
#include "platform/QtExport.h"
#include "platform/Recording.h"

namespace {
bool Fail(std::string* err, const std::string& why) {
  if (err) *err = why;
  return false;
}

// Names the page in a message when there are several.
std::string OfPage(size_t index, size_t count, const TPap& design) {
  if (count < 2) return "";
  return "page " + std::to_string(index + 1) + " ('" + design.DesignName + "'): ";
}
}  // namespace

// The path must have a known extension, which SaveDesignFiles checks first, and index must be
// below count or the padding length would wrap. Page 0 of 12 for "plan.png" becomes "plan-01.png",
// so names sort in page order.
std::string PageFileName(const std::string& path, size_t index, size_t count) {
  if (count < 2 || OutputFormat(path) == "pdf") return path;
  const size_t dot = path.rfind('.');
  std::string number = std::to_string(index + 1);
  number.insert(0, std::to_string(count).size() - number.size(), '0');
  return path.substr(0, dot) + "-" + number + path.substr(dot);
}

bool SaveDesignFiles(size_t count, const TPageSource& page, const std::string& path, const TFileRequest& request,
                     std::string* err) {
  const std::string format = OutputFormat(path);
  if (format.empty()) return Fail(err, std::string("the name ") + OutputNameRule);
  if (count == 0) return Fail(err, "there is no page to write");
  const bool onPaper = request.paper && !IsPrintableAreaOnly(*request.paper);
  if (onPaper && format != "pdf") return Fail(err, "a paper size is for PDF files");
  // Placing a design on paper implies drawing the whole page, even if the request did not ask for
  // it.
  const bool wholePage = request.wholePage || onPaper;
  const auto notOnPaper = [&](size_t i, const TPap& design) {
    return OfPage(i, count, design) + "the printable area does not fit on " + std::string(request.paper->name) + " paper";
  };

  // Refused before any drawing: what would not fit, or would exhaust memory.
  for (size_t i = 0; i < count; ++i) {
    const TPap& design = page(i);
    const TSize frame = MetafileFrame(design, wholePage);
    // Only the frame is filled in, which is all that PngTooLarge reads.
    TMetafile sized;
    sized.FrameWidth = frame.cx;
    sized.FrameHeight = frame.cy;
    if (format == "png")
      if (const std::string large = PngTooLarge(sized, request.dpi); !large.empty())
        return Fail(err, OfPage(i, count, design) + large);
    // Only the verdict matters here; the placement is worked out again after rendering, from the
    // metafile's own frame.
    TPaperPage placed;
    if (onPaper && frame.cx > 0 && frame.cy > 0 &&
        !PageOnPaper(*request.paper, design.Orientation, frame.cx, frame.cy, placed))
      return Fail(err, notOnPaper(i, design));
  }

  TQtTextMeasurer measurer;
  TPdfPages pdf;
  std::vector<std::string> written;
  // For a PDF the list stays empty, as nothing is on disk until the end.
  const auto undo = [&](const std::string& why) {
    for (const std::string& name : written) ::unlink(name.c_str());
    return Fail(err, why);
  };
  TMetafile mf;
  // Copies are recognised by address alone, so the page source must return a distinct, lasting
  // object for each different design.
  const TPap* drawn = nullptr;
  for (size_t i = 0; i < count; ++i) {
    const TPap& design = page(i);
    // Copies of a design follow each other: drawn once.
    if (&design != drawn) {
      mf = TMetafile{};
      drawn = nullptr;
      if (!RenderMetafile(mf, measurer, design, wholePage, static_cast<TDrawMode>(request.mode)))
        return undo(OfPage(i, count, design) + "the design's drawing area lies outside any sheet: nothing was drawn");
      // A page cut short is no success: nothing is written.
      if (mf.Stopped) return undo(OfPage(i, count, design) + PageTooLargeMessage);
      drawn = &design;
    }
    // Without paper the page is exactly the frame; PageOnPaper replaces this when there is one.
    TPaperPage placed{mf.FrameWidth, mf.FrameHeight, 0, 0};
    if (onPaper && !PageOnPaper(*request.paper, design.Orientation, mf.FrameWidth, mf.FrameHeight, placed))
      return undo(notOnPaper(i, design));
    if (format == "pdf") {
      if (!pdf.Add(mf, placed)) return undo(OfPage(i, count, design) + "the page could not be made");
      continue;
    }
    const std::string name = PageFileName(path, i, count);
    std::string why;
    if (!WriteOutputFile(mf, name, nullptr, request.dpi, measurer, &why))
      return undo(OfPage(i, count, design) + (count > 1 ? name + ": " : "") + why);
    // Added only after success, so undo removes just the files this call completed.
    written.push_back(name);
  }
  if (format != "pdf") return true;
  const QByteArray bytes = pdf.Finish();
  if (bytes.isEmpty()) return Fail(err, "the document could not be made");
  return AtomicWriteFile(path, std::vector<uint8_t>(bytes.begin(), bytes.end()), err);
}

bool SaveDesignFile(const TPap& design, const std::string& path, const TFileRequest& request, std::string* err) {
  // The explicit reference return type matters: without it the lambda would return a copy.
  return SaveDesignFiles(1, [&](size_t) -> const TPap& { return design; }, path, request, err);
}
