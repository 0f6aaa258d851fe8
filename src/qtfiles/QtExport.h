#pragma once
// Replays a metafile onto Qt paint devices and into PDF, SVG and PNG files.
// File writers return false on any failure and then leave no file behind.
#include <QByteArray>
#include <cstdint>
#include <memory>
#include <string>

#include "page/PaperSize.h"
#include "canvas/PdfFile.h"

class QPainter;
class Metafile;
class TextMeasurer;

// devPerUnit: device pixels per 0.01 mm on the painter's device.
void PaintMetafile(const Metafile& mf, QPainter& p, double devPerUnitX, double devPerUnitY);

// One page of exactly the frame, no margins; title: the document's. Empty on failure.
QByteArray PdfBytes(const Metafile& mf, const std::string& title = "");
// The path is used byte for byte; on failure err says why, as AtomicWriteFile does.
bool WritePdf(const Metafile& mf, const std::string& path, std::string* err = nullptr);
// A whole-page metafile on its paper: the page is the paper, the frame at its place.
QByteArray PdfBytes(const Metafile& mf, const PaperPage& page, const std::string& title = "");
// A PDF of many pages, each of its own size, each page painted as it is added.
class PdfPages {
 public:
  // The document held whole, for Finish.
  explicit PdfPages(const std::string& title = "");
  // The document given to sink as the pages come, memory holding one page; Close completes it.
  PdfPages(const std::string& title, PdfSink sink);
  ~PdfPages();
  // False (and so on for the rest) when the page could not be made.
  bool Add(const Metafile& mf, const PaperPage& page);
  // The last page again, not painted anew.
  bool AddCopy();
  // The end of a document given to a sink; false when any page failed.
  bool Close();
  // The document held; empty when any page failed.
  QByteArray Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};
bool WritePdf(const Metafile& mf, const PaperPage& page, const std::string& path, std::string* err = nullptr);
// Size in mm, viewBox in 0.01 mm. SvgBytes: empty on failure.
QByteArray SvgBytes(const Metafile& mf);
bool WriteSvg(const Metafile& mf, const std::string& path, std::string* err = nullptr);
// White background; the frame at dpi, painted in bands of bandRows rows
// (0: about kPngBandBytes each) and encoded as they come.
bool WritePng(const Metafile& mf, const std::string& path, int dpi, std::string* err = nullptr, int bandRows = 0);
constexpr int64_t kPngBandBytes = 24LL << 20;
// Why the frame at dpi cannot be a PNG file (empty, or sides beyond kMaxPngSide); "" when it can.
std::string PngTooLarge(const Metafile& mf, double dpi);
// The most memory an image of a page held whole (the clipboard's) may take.
constexpr long long kMaxImageBytes = 1LL << 30;
// Why the frame at dpi cannot be made into an image (empty, or over kMaxImageBytes); "" when it can.
std::string ImageTooLarge(const Metafile& mf, double dpi);
// The frame at dpi on white; a null image when it cannot be made.
class QImage;
QImage MetafileImage(const Metafile& mf, double dpi);

// The format a file name asks for: "pdf", "svg", "png", "emf", "json" or "" when none of them.
std::string OutputFormat(const std::string& path);
// What OutputFormat takes, for the messages that refuse a name.
extern const char* const OutputNameRule;  // "must end in .pdf, .svg, .png, .emf or .json"
// The one writer of page files, by the name's extension. page: the PDF's
// paper (nullptr: the frame alone); dpi: for PNG; measurer: for EMF text.
bool WriteOutputFile(const Metafile& mf, const std::string& path, const PaperPage* page, int dpi,
                     TextMeasurer& measurer, std::string* err);
