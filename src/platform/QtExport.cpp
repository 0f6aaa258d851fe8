/*
 * Turns a recorded drawing into PDF, SVG, PNG, EMF or JSON output, with WriteOutputFile picking
 * the writer from the ending of the name. PDF, SVG and PNG all replay the records through
 * PaintMetafile onto a QPainter and differ in the paint device and its scale. These three are
 * encoded in memory first and reach the disk in one atomic write, so a drawing that fails to
 * encode leaves the path untouched. Functions that return bytes or an image report failure by an
 * empty result; the writers return false and can pass the reason in err.
 */
#include "platform/QtExport.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "model/Codepage.h"
#include "model/DataDir.h"
#include "platform/Emf.h"
#include "platform/QtCanvas.h"
#include "platform/Recording.h"

namespace {
// 2540 dpi: one device pixel is exactly 0.01 mm.
constexpr int kVectorDpi = 2540;
// A PDF point is 1/72 inch and a frame unit 1/2540 inch: 21000 units (210 mm) give 595.276 points.
constexpr double kPointsPerUnit = 72.0 / 2540.0;

bool HasFrame(const TMetafile& mf) { return mf.FrameWidth > 0 && mf.FrameHeight > 0; }

// Qt sizes PDF pages in whole points. Rewrite the MediaBox to the exact frame
// in place, keeping its top edge where Qt's drawing starts; padding with
// spaces keeps every byte offset in the cross-reference table valid.
bool SetExactMediaBox(QByteArray& pdf, double widthPt, double heightPt) {
  const QByteArray key = "/MediaBox [";
  const qsizetype from = pdf.indexOf(key);
  // Exactly one match is required, as a second would leave it open which box to change.
  if (from < 0 || pdf.indexOf(key, from + 1) >= 0) return false;
  const qsizetype begin = from + key.size();
  const qsizetype end = pdf.indexOf(']', begin);
  if (end < 0) return false;
  const QList<QByteArray> box = pdf.mid(begin, end - begin).simplified().split(' ');
  if (box.size() != 4) return false;
  bool ok = false;
  const double top = box[3].toDouble(&ok);
  if (!ok || top < heightPt) return false;
  // For 21000 x 29700 units on a Qt page of 596 x 842 points the box becomes 0 0.110 595.276
  // 842.000: the bottom edge rises and the top stays.
  QByteArray exact = "0 " + QByteArray::number(top - heightPt, 'f', 3) + ' ' + QByteArray::number(widthPt, 'f', 3) +
                     ' ' + QByteArray::number(top, 'f', 3);
  // The new numbers must fit into the old space, since a longer text would shift the objects
  // behind it.
  if (exact.size() > end - begin) return false;
  exact.append(end - begin - exact.size(), ' ');
  pdf.replace(begin, exact.size(), exact);
  return true;
}

// Made in memory, then written byte for byte to the path as given (no
// conversion of the name) through the one atomic writer, which names the reason of a failure.
template <class WriteFn>
bool WriteAtomically(const std::string& path, std::string* err, WriteFn write) {
  QByteArray bytes;
  {
    // The inner block closes the buffer before bytes is read.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !write(buffer)) {
      if (err) *err = "the drawing could not be encoded";
      return false;
    }
  }
  return AtomicWriteFile(path, std::vector<uint8_t>(bytes.begin(), bytes.end()), err);
}

// Returns false so that a caller can leave with the reason in one statement; err may be null.
bool Refuse(std::string* err, const std::string& why) {
  if (err) *err = why;
  return false;
}
}  // namespace

void PaintMetafile(const TMetafile& mf, QPainter& p, double devPerUnitX, double devPerUnitY) {
  // The canvas lives only for the replay, so the painter has its own state back before the caller
  // ends it.
  TQtCanvas canvas(p, devPerUnitX, devPerUnitY);
  mf.Replay(canvas);
}

QByteArray PdfBytes(const TMetafile& mf) { return PdfBytes(mf, TPaperPage{mf.FrameWidth, mf.FrameHeight, 0, 0}); }

QByteArray PdfBytes(const TMetafile& mf, const TPaperPage& page) {
  if (!HasFrame(mf) || page.width <= 0 || page.height <= 0) return {};
  const double widthPt = page.width * kPointsPerUnit, heightPt = page.height * kPointsPerUnit;
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tesselor " TESSELOR_VERSION));
    writer.setResolution(kVectorDpi);
    // Rounded up, so that nothing of the frame falls off Qt's page.
    const QPageSize size(QSizeF(std::ceil(widthPt), std::ceil(heightPt)), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    if (!writer.setPageSize(size) || !writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point)) return {};
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    painter.translate(page.left, page.top);  // device units are 0.01 mm
    PaintMetafile(mf, painter, 1.0, 1.0);
    // Ending the painter completes the PDF, so bytes is whole only after this.
    if (!painter.end()) return {};
  }
  if (!bytes.startsWith("%PDF") || !SetExactMediaBox(bytes, widthPt, heightPt)) return {};
  return bytes;
}

bool WritePdf(const TMetafile& mf, const std::string& path, std::string* err) {
  return WritePdf(mf, TPaperPage{mf.FrameWidth, mf.FrameHeight, 0, 0}, path, err);
}

bool WriteSvg(const TMetafile& mf, const std::string& path, std::string* err) {
  if (!HasFrame(mf)) return Refuse(err, "the page is empty");
  return WriteAtomically(path, err, [&](QIODevice& out) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setResolution(kVectorDpi);  // with the size in 0.01 mm this makes width and height in mm
    svg.setSize(QSize(mf.FrameWidth, mf.FrameHeight));
    // The view box repeats the size in units, so one drawing unit stays 0.01 mm.
    svg.setViewBox(QRectF(0, 0, mf.FrameWidth, mf.FrameHeight));
    svg.setTitle(QStringLiteral("Tesselor"));
    svg.setDescription(QStringLiteral("Made with Tesselor " TESSELOR_VERSION));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintMetafile(mf, painter, 1.0, 1.0);
    return painter.end();
  });
}

// An empty answer means that the size is accepted. A frame of 21000 x 29700 at 300 dpi comes to
// 2480 x 3508 pixels, about 33 MB.
std::string ImageTooLarge(const TMetafile& mf, double dpi) {
  // Written as !(dpi > 0) so that NaN is refused as well.
  if (!HasFrame(mf) || !(dpi > 0)) return "the page is empty";
  const double k = dpi / 2540.0;
  // Kept as double, because the products below could overflow an int.
  const double w = std::round(mf.FrameWidth * k), h = std::round(mf.FrameHeight * k);
  if (w < 1 || h < 1) return "the image would have no pixels";
  // Four bytes a pixel; checked before any memory is taken.
  if (w * h * 4 > double(kMaxImageBytes) || w > 1e6 || h > 1e6)
    return "the image would take " + std::to_string(static_cast<long long>(w * h * 4 / (1 << 20))) +
           " MB, more than the " + std::to_string(kMaxImageBytes >> 20) + " MB allowed";
  return "";
}

QImage MetafileImage(const TMetafile& mf, double dpi) {
  if (!ImageTooLarge(mf, dpi).empty()) return {};
  const double k = dpi / 2540.0;
  // The same rounding as in ImageTooLarge, so the image has exactly the size checked there.
  const int w = int(std::round(mf.FrameWidth * k)), h = int(std::round(mf.FrameHeight * k));
  QImage image(w, h, QImage::Format_RGB32);
  if (image.isNull()) return {};
  // A new QImage has undefined content, and whatever the records leave bare must show as white.
  image.fill(Qt::white);
  // QImage stores dots per metre: 300 dpi gives 11811.
  const int dotsPerMetre = int(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&image);
  PaintMetafile(mf, painter, k, k);
  return image;
}

bool WritePng(const TMetafile& mf, const std::string& path, int dpi, std::string* err) {
  // Asked here for the reason, as MetafileImage would only return a null image.
  const std::string large = ImageTooLarge(mf, dpi);
  if (!large.empty()) return Refuse(err, large);
  const QImage image = MetafileImage(mf, dpi);
  if (image.isNull()) return Refuse(err, "the image could not be made");
  return WriteAtomically(path, err, [&](QIODevice& out) { return image.save(&out, "PNG"); });
}

bool WritePdf(const TMetafile& mf, const TPaperPage& page, const std::string& path, std::string* err) {
  const QByteArray bytes = PdfBytes(mf, page);
  if (bytes.isEmpty()) return Refuse(err, "the page could not be made");
  // A short write counts as a failure.
  return WriteAtomically(path, err, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

std::string OutputFormat(const std::string& path) {
  const size_t dot = path.rfind('.'), slash = path.rfind('/');
  // A dot before the last slash belongs to a directory: plots.d/page has no format, while page.PDF
  // gives pdf.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  const std::string ext = AsciiLower(path.substr(dot + 1));
  for (const char* known : {"pdf", "svg", "png", "emf", "json"})
    if (ext == known) return ext;
  return "";
}

bool WriteOutputFile(const TMetafile& mf, const std::string& path, const TPaperPage* page, int dpi,
                     TTextMeasurer& measurer, std::string* err) {
  // Each format takes only what it needs: page serves PDF, dpi serves PNG and measurer serves EMF.
  // Without a page the PDF sheet is the frame itself.
  const std::string format = OutputFormat(path);
  if (format == "json") {
    const std::string j = mf.ToJson();
    return AtomicWriteFile(path, std::vector<uint8_t>(j.begin(), j.end()), err);
  }
  if (format == "emf") return WriteEmf(mf, path, &measurer, err);
  if (format == "pdf") return page ? WritePdf(mf, *page, path, err) : WritePdf(mf, path, err);
  if (format == "svg") return WriteSvg(mf, path, err);
  if (format == "png") return WritePng(mf, path, dpi, err);
  return Refuse(err, "the name must end in .pdf, .svg, .png, .emf or .json");
}
