/*
 * Writes a run of designs as one PDF or as one file a page. SaveDesignFiles goes through the page
 * source twice: the first pass only works out sizes, the title and reasons to refuse, the second
 * renders and writes. PDF pages stream through PdfPages into an AtomicFile committed after the
 * last one. Other formats go through WriteOutputFile, and files already written are removed if a
 * later page fails.
 */
#include "QtFiles.h"

#include <unistd.h>

#include <optional>
#include <set>
#include <vector>

#include "model/DataDir.h"
#include "model/Design.h"
#include "page/PageFrame.h"
#include "page/PaperSize.h"
#include "QtCanvas.h"
#include "QtExport.h"
#include "canvas/RecordingCanvas.h"

namespace {
bool Fail(std::string* err, const std::string& why) {
  if (err) *err = why;
  return false;
}

// Names the page in a message when there are several.
std::string OfPage(size_t index, size_t count, const Design& design) {
  if (count < 2) return "";
  return "page " + std::to_string(index + 1) + " ('" + design.DesignName + "'): ";
}
}  // namespace

std::string PageFileName(const std::string& path, size_t index, size_t count) {
  if (count < 2 || OutputFormat(path) == "pdf") return path;
  // The path must have an extension here; SaveDesignFiles has refused names without a known one.
  const size_t dot = path.rfind('.');
  std::string number = std::to_string(index + 1);
  // Needs index < count, or the unsigned subtraction wraps. Index 2 of 12 pages: "3" is one digit
  // short of "12" and becomes "03".
  number.insert(0, std::to_string(count).size() - number.size(), '0');
  return path.substr(0, dot) + "-" + number + path.substr(dot);
}

bool SaveDesignFiles(size_t count, const PageSource& page, const std::string& path, const FileRequest& request,
                     std::string* err) {
  const std::string format = OutputFormat(path);
  if (format.empty()) return Fail(err, std::string("the name ") + OutputNameRule);
  if (count == 0) return Fail(err, "there is no page to write");
  const bool onPaper = request.paper && !IsPrintableAreaOnly(*request.paper);
  if (onPaper && format != "pdf") return Fail(err, "a paper size is for PDF files");
  // A real paper implies the whole page, whatever the request says.
  const bool wholePage = request.wholePage || onPaper;
  // Reads request.paper, so it may be called only when onPaper holds.
  const auto notOnPaper = [&](size_t i, const Design& design) {
    return OfPage(i, count, design) + "the printable area does not fit on " + std::string(request.paper->name) + " paper";
  };

  // Refused before any drawing: what would not fit, or would exhaust memory.
  std::string title;
  std::set<const Design*> designs;
  for (size_t i = 0; i < count; ++i) {
    const Design& design = page(i);
    // Designs are told apart by address, and the first one gives the title. For pages A, A, B the
    // set ends with two entries and the title is A's plus " and 1 more".
    if (designs.insert(&design).second && designs.size() == 1) title = PrintDocumentTitle(design);
    const Size frame = MetafileFrame(design, wholePage);
    // Carries only the frame size, which is all PngTooLarge reads, so nothing is rendered in this
    // pass.
    Metafile sized;
    sized.FrameWidth = frame.cx;
    sized.FrameHeight = frame.cy;
    if (format == "png")
      if (const std::string large = PngTooLarge(sized, request.dpi); !large.empty())
        return Fail(err, OfPage(i, count, design) + large);
    // Only whether the frame fits matters here; the placement is worked out again when the page is
    // drawn.
    PaperPage placed;
    if (onPaper && frame.cx > 0 && frame.cy > 0 &&
        !PageOnPaper(*request.paper, design.Orientation, frame.cx, frame.cy, placed))
      return Fail(err, notOnPaper(i, design));
  }

  // One design names the document; several, the first and how many more.
  if (designs.size() > 1) title += " and " + std::to_string(designs.size() - 1) + " more";

  QtTextMeasurer measurer;
  // A PDF goes to its file as its pages come; it is there under its name only once complete.
  std::optional<AtomicFile> file;
  std::optional<PdfPages> pdf;
  std::string writeErr;
  if (format == "pdf") {
    file.emplace(path);
    // Opened before any rendering, so a path that cannot be written fails early.
    if (!file->Open(err)) return false;
    // Add, AddCopy and Close return just false, so the sink keeps the reason in writeErr, which
    // the messages below prefer to their general wording.
    pdf.emplace(title, [&](const char* data, size_t size) { return file->Write(data, size, &writeErr); });
  }
  std::vector<std::string> written;
  // For a PDF the list stays empty: nothing has been committed yet.
  const auto undo = [&](const std::string& why) {
    for (const std::string& name : written) ::unlink(name.c_str());
    return Fail(err, why);
  };
  Metafile mf;
  const Design* drawn = nullptr;
  PaperPage last;
  for (size_t i = 0; i < count; ++i) {
    // Compares with the design rendered last, whose drawing is still in mf. A source that returns
    // the same object twice running must therefore not alter its content in between.
    const Design& design = page(i);
    // Copies of a design follow each other: drawn once.
    const bool copy = &design == drawn;
    if (!copy) {
      mf = Metafile{};
      drawn = nullptr;
      if (!RenderMetafile(mf, measurer, design, wholePage, static_cast<DrawMode>(request.mode)))
        return undo(OfPage(i, count, design) + "the design's drawing area lies outside any sheet: nothing was drawn");
      // A page cut short is no success: nothing is written.
      if (mf.Stopped) return undo(OfPage(i, count, design) + PageTooLargeMessage);
      drawn = &design;
    }
    PaperPage placed{mf.FrameWidth, mf.FrameHeight, 0, 0};
    if (onPaper && !PageOnPaper(*request.paper, design.Orientation, mf.FrameWidth, mf.FrameHeight, placed))
      return undo(notOnPaper(i, design));
    if (format == "pdf") {
      // AddCopy repeats the last page as it was placed, so a copy also needs the same paper size
      // and offsets; otherwise mf is added again without a new render.
      const bool same = copy && placed.width == last.width && placed.height == last.height &&
                        placed.left == last.left && placed.top == last.top;
      last = placed;
      if (!(same ? pdf->AddCopy() : pdf->Add(mf, placed)))
        return undo(writeErr.empty() ? OfPage(i, count, design) + "the page could not be made" : writeErr);
      continue;
    }
    const std::string name = PageFileName(path, i, count);
    std::string why;
    if (!WriteOutputFile(mf, name, nullptr, request.dpi, measurer, &why))
      return undo(OfPage(i, count, design) + (count > 1 ? name + ": " : "") + why);
    // Listed only after success, so undo removes just the files this call completed.
    written.push_back(name);
  }
  if (format != "pdf") return true;
  // Close sends the rest of the document through the sink, so it must succeed before Commit.
  if (!pdf->Close()) return Fail(err, writeErr.empty() ? "the document could not be made" : writeErr);
  return file->Commit(err);
}

bool SaveDesignFile(const Design& design, const std::string& path, const FileRequest& request, std::string* err) {
  // The explicit return type keeps this a reference to the caller's design; a deduced one would
  // make a copy.
  return SaveDesignFiles(1, [&](size_t) -> const Design& { return design; }, path, request, err);
}
