/*
 * Turns a recorded drawing into PDF, SVG, PNG or an in-memory image, replaying it through
 * PaintMetafile or handing it to PdfFile. Lengths are hundredths of a millimetre, so a resolution
 * becomes a scale of dpi / 2540 pixels per unit. SVG and PDF files are encoded whole in memory
 * before the path is touched; PNG goes band by band into an AtomicFile that is committed last.
 * WriteOutputFile picks the writer from the extension that OutputFormat recognises.
 */
#include "QtExport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "model/Codepage.h"
#include "model/DataDir.h"
#include "canvas/PdfFile.h"
#include "canvas/PngWriter.h"
#include "canvas/EmfWriter.h"
#include "QtCanvas.h"
#include "canvas/RecordingCanvas.h"

namespace {
// 2540 dpi: one device pixel is exactly 0.01 mm.
constexpr int kVectorDpi = 2540;

bool HasFrame(const Metafile& mf) { return mf.FrameWidth > 0 && mf.FrameHeight > 0; }

// Made in memory, then written byte for byte to the path as given (no
// conversion of the name) through the one atomic writer, which names the reason of a failure.
template <class WriteFn>
bool WriteAtomically(const std::string& path, std::string* err, WriteFn write) {
  QByteArray bytes;
  {
    // The inner scope ends the buffer before bytes is read, and a failed write returns before the
    // path is touched.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !write(buffer)) {
      if (err) *err = "the drawing could not be encoded";
      return false;
    }
  }
  return AtomicWriteFile(path, std::vector<uint8_t>(bytes.begin(), bytes.end()), err);
}

bool Refuse(std::string* err, const std::string& why) {
  if (err) *err = why;
  return false;
}
}  // namespace

// The painter's own transform must stay in force under this scale: WritePng shifts each band
// through it.
void PaintMetafile(const Metafile& mf, QPainter& p, double devPerUnitX, double devPerUnitY) {
  QtCanvas canvas(p, devPerUnitX, devPerUnitY);
  mf.Replay(canvas);
}

QByteArray PdfBytes(const Metafile& mf, const std::string& title) {
  return PdfBytes(mf, PaperPage{mf.FrameWidth, mf.FrameHeight, 0, 0}, title);
}

struct PdfPages::Impl {
  Impl(const std::string& title, PdfSink sink) : file(&fonts, "Tesselor " TESSELOR_VERSION, {title}, std::move(sink)) {}
  // Declared before file, whose constructor takes its address: members are built in this order and
  // destroyed in reverse.
  QtPdfFonts fonts;
  PdfFile file;
};

PdfPages::PdfPages(const std::string& title) : d_(std::make_unique<Impl>(title, nullptr)) {}

PdfPages::PdfPages(const std::string& title, PdfSink sink) : d_(std::make_unique<Impl>(title, std::move(sink))) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
PdfPages::~PdfPages() = default;

bool PdfPages::Add(const Metafile& mf, const PaperPage& page) { return d_->file.AddPage(mf, page); }

bool PdfPages::AddCopy() { return d_->file.AddCopy(); }

bool PdfPages::Close() { return d_->file.Close(); }

QByteArray PdfPages::Finish() {
  const std::string bytes = d_->file.Finish();
  // Copied by length, since PDF data may hold zero bytes.
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QByteArray PdfBytes(const Metafile& mf, const PaperPage& page, const std::string& title) {
  PdfPages pdf(title);
  // The empty result is what WritePdf takes as failure.
  if (!pdf.Add(mf, page)) return {};
  return pdf.Finish();
}

bool WritePdf(const Metafile& mf, const std::string& path, std::string* err) {
  return WritePdf(mf, PaperPage{mf.FrameWidth, mf.FrameHeight, 0, 0}, path, err);
}

namespace {
bool PaintSvg(const Metafile& mf, QIODevice& out) {
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  svg.setResolution(kVectorDpi);  // with the size in 0.01 mm this makes width and height in mm
  svg.setSize(QSize(mf.FrameWidth, mf.FrameHeight));
  svg.setViewBox(QRectF(0, 0, mf.FrameWidth, mf.FrameHeight));
  svg.setTitle(QStringLiteral("Tesselor"));
  svg.setDescription(QStringLiteral("Made with Tesselor " TESSELOR_VERSION));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  // The scale is 1 because a device pixel is already 0.01 mm: a frame 21000 wide becomes 210 mm
  // with a view box of 21000 units.
  PaintMetafile(mf, painter, 1.0, 1.0);
  // The generator writes its document out when painting ends, so this result decides success and
  // must be had before the output is used.
  return painter.end();
}
}  // namespace

QByteArray SvgBytes(const Metafile& mf) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!HasFrame(mf) || !buffer.open(QIODevice::WriteOnly) || !PaintSvg(mf, buffer)) return {};
  return bytes;
}

bool WriteSvg(const Metafile& mf, const std::string& path, std::string* err) {
  if (!HasFrame(mf)) return Refuse(err, "the page is empty");
  return WriteAtomically(path, err, [&](QIODevice& out) { return PaintSvg(mf, out); });
}

std::string ImageTooLarge(const Metafile& mf, double dpi) {
  // Written as !(dpi > 0) so that a NaN is refused along with zero and negative values.
  if (!HasFrame(mf) || !(dpi > 0)) return "the page is empty";
  const double k = dpi / 2540.0;
  // Kept as doubles so that a huge size meets the limits before it is narrowed to int. A frame of
  // 21000 x 29700 at 300 dpi gives 2480 x 3508 pixels, about 33 MB at four bytes each.
  const double w = std::round(mf.FrameWidth * k), h = std::round(mf.FrameHeight * k);
  if (w < 1 || h < 1) return "the image would have no pixels";
  // Four bytes a pixel; checked before any memory is taken.
  if (w * h * 4 > double(kMaxImageBytes) || w > 1e6 || h > 1e6)
    return "the image would take " + std::to_string(static_cast<long long>(w * h * 4 / (1 << 20))) +
           " MB, more than the " + std::to_string(kMaxImageBytes >> 20) + " MB allowed";
  return "";
}

QImage MetafileImage(const Metafile& mf, double dpi) {
  // Has to come first: it bounds both sides, so the int conversions below cannot overflow. The
  // rounding is the same in both places, so the size checked is the size made.
  if (!ImageTooLarge(mf, dpi).empty()) return {};
  const double k = dpi / 2540.0;
  const int w = int(std::round(mf.FrameWidth * k)), h = int(std::round(mf.FrameHeight * k));
  QImage image(w, h, QImage::Format_RGB32);
  // The memory can still be refused for a size within the limit.
  if (image.isNull()) return {};
  image.fill(Qt::white);
  // Dots per inch to dots per metre: 300 / 0.0254 rounds to 11811.
  const int dotsPerMetre = int(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&image);
  PaintMetafile(mf, painter, k, k);
  return image;
}

// Limits each side but not the total size, because WritePng holds just one band at a time.
std::string PngTooLarge(const Metafile& mf, double dpi) {
  if (!HasFrame(mf) || !(dpi > 0)) return "the page is empty";
  const double k = dpi / 2540.0;
  const double w = std::round(mf.FrameWidth * k), h = std::round(mf.FrameHeight * k);
  if (w < 1 || h < 1) return "the image would have no pixels";
  if (w > double(kMaxPngSide) || h > double(kMaxPngSide)) {
    char b[200];
    std::snprintf(b, sizeof b, "at %g dpi the image would be %.0f x %.0f pixels, more than 32-bit pixel rows hold (%lld a side)",
                  dpi, w, h, static_cast<long long>(kMaxPngSide));
    return b;
  }
  return "";
}

bool WritePng(const Metafile& mf, const std::string& path, int dpi, std::string* err, int bandRows) {
  const std::string large = PngTooLarge(mf, dpi);
  if (!large.empty()) return Refuse(err, large);
  const double k = dpi / 2540.0;
  const int w = int(std::round(mf.FrameWidth * k)), h = int(std::round(mf.FrameHeight * k));
  // Bands of about kPngBandBytes whatever the resolution: memory stays bounded.
  const int rows = std::clamp(bandRows > 0 ? bandRows : int(kPngBandBytes / (int64_t(w) * 4)), 1, h);
  // One band serves the whole image. At 2480 pixels wide a row takes 9920 bytes, so 24 MB holds
  // 2536 rows, and a height of 3508 needs two bands, of 2536 and 972 rows. The clamp keeps at
  // least one row even when a single row exceeds the budget.
  QImage band(w, rows, QImage::Format_RGB32);
  if (band.isNull()) return Refuse(err, "the image could not be made");
  const uint32_t dotsPerMetre = uint32_t(std::lround(dpi / 0.0254));
  AtomicFile file(path);
  if (!file.Open(err)) return false;
  // The palette form is tried first. If the colours overflow it, the file is restarted and the
  // drawing is replayed from row 0 as RGB.
  for (const PngWriter::Colors colors : {PngWriter::Colors::Palette, PngWriter::Colors::Rgb}) {
    if (colors == PngWriter::Colors::Rgb && !file.Restart(err)) return false;
    PngWriter png(file, uint32_t(w), uint32_t(h), dotsPerMetre, colors);
    if (!png.Start(err)) return false;
    bool ok = true;
    for (int top = 0; top < h && ok; top += rows) {
      // The band still holds the strip before it, so it is cleared each time.
      band.fill(Qt::white);
      {
        // The painter must be finished before the band's pixels are read below, hence its own
        // scope.
        QPainter painter(&band);
        // Moves the drawing up so that image row top lands on row 0 of the band.
        painter.translate(0, -top);
        PaintMetafile(mf, painter, k, k);
      }
      // The last band may be partly filled; rows past the image's end are not passed on.
      const int n = std::min(rows, h - top);
      // The stride is given in pixels, not bytes, and may exceed w if the image pads its rows.
      ok = png.AddRows(reinterpret_cast<const uint32_t*>(band.constBits()), size_t(band.bytesPerLine() / 4),
                       uint32_t(n), err);
    }
    if (!ok && png.PaletteFull()) continue;  // too many colours: the same rows as RGB
    if (!ok || !png.Finish(err)) return false;
    return file.Commit(err);
  }
  // Reached only if the RGB attempt also ended with PaletteFull.
  return Refuse(err, "the image could not be encoded");
}

bool WritePdf(const Metafile& mf, const PaperPage& page, const std::string& path, std::string* err) {
  const QByteArray bytes = PdfBytes(mf, page);
  if (bytes.isEmpty()) return Refuse(err, "the page could not be made");
  // A short write counts as failure, so a truncated document never replaces the file.
  return WriteAtomically(path, err, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

// Worded to follow "the name " in a message; keep it in step with the list in OutputFormat.
const char* const OutputNameRule = "must end in .pdf, .svg, .png, .emf or .json";

std::string OutputFormat(const std::string& path) {
  const size_t dot = path.rfind('.'), slash = path.rfind('/');
  // A dot before the last slash belongs to a directory: "out.d/page" has no format, while
  // "out.d/page.png" gives "png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  const std::string ext = AsciiLower(path.substr(dot + 1));
  for (const char* known : {"pdf", "svg", "png", "emf", "json"})
    if (ext == known) return ext;
  return "";
}

bool WriteOutputFile(const Metafile& mf, const std::string& path, const PaperPage* page, int dpi,
                     TextMeasurer& measurer, std::string* err) {
  const std::string format = OutputFormat(path);
  if (format == "json") {
    const std::string j = mf.ToJson();
    return AtomicWriteFile(path, std::vector<uint8_t>(j.begin(), j.end()), err);
  }
  if (format == "emf") return WriteEmf(mf, path, &measurer, err);
  // Without a paper the page is exactly the frame.
  if (format == "pdf") return page ? WritePdf(mf, *page, path, err) : WritePdf(mf, path, err);
  if (format == "svg") return WriteSvg(mf, path, err);
  if (format == "png") return WritePng(mf, path, dpi, err);
  return Refuse(err, std::string("the name ") + OutputNameRule);
}
