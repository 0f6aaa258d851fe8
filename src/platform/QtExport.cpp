#include "platform/QtExport.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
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
constexpr double kPointsPerUnit = 72.0 / 2540.0;

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

bool HasFrame(const TMetafile& mf) { return mf.FrameWidth > 0 && mf.FrameHeight > 0; }

// Qt sizes PDF pages in whole points. Rewrite the MediaBox to the exact frame
// in place, keeping its top edge where Qt's drawing starts; padding with
// spaces keeps every byte offset in the cross-reference table valid.
bool SetExactMediaBox(QByteArray& pdf, double widthPt, double heightPt) {
  const QByteArray key = "/MediaBox [";
  const qsizetype from = pdf.indexOf(key);
  if (from < 0 || pdf.indexOf(key, from + 1) >= 0) return false;
  const qsizetype begin = from + key.size();
  const qsizetype end = pdf.indexOf(']', begin);
  if (end < 0) return false;
  const QList<QByteArray> box = pdf.mid(begin, end - begin).simplified().split(' ');
  if (box.size() != 4) return false;
  bool ok = false;
  const double top = box[3].toDouble(&ok);
  if (!ok || top < heightPt) return false;
  QByteArray exact = "0 " + QByteArray::number(top - heightPt, 'f', 3) + ' ' + QByteArray::number(widthPt, 'f', 3) +
                     ' ' + QByteArray::number(top, 'f', 3);
  if (exact.size() > end - begin) return false;
  exact.append(end - begin - exact.size(), ' ');
  pdf.replace(begin, exact.size(), exact);
  return true;
}

// Writes through a temporary file in the target's directory, renamed on success.
template <class WriteFn>
bool WriteAtomically(const std::string& path, WriteFn write) {
  QSaveFile file(ToQString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!write(file)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
}  // namespace

void PaintMetafile(const TMetafile& mf, QPainter& p, double devPerUnitX, double devPerUnitY) {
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
    if (!painter.end()) return {};
  }
  if (!bytes.startsWith("%PDF") || !SetExactMediaBox(bytes, widthPt, heightPt)) return {};
  return bytes;
}

bool WritePdf(const TMetafile& mf, const std::string& path) {
  const QByteArray bytes = PdfBytes(mf);
  if (bytes.isEmpty()) return false;
  return WriteAtomically(path, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

bool WriteSvg(const TMetafile& mf, const std::string& path) {
  if (!HasFrame(mf)) return false;
  return WriteAtomically(path, [&](QIODevice& out) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setResolution(kVectorDpi);  // with the size in 0.01 mm this makes width and height in mm
    svg.setSize(QSize(mf.FrameWidth, mf.FrameHeight));
    svg.setViewBox(QRectF(0, 0, mf.FrameWidth, mf.FrameHeight));
    svg.setTitle(QStringLiteral("Tesselor"));
    svg.setDescription(QStringLiteral("Made with Tesselor " TESSELOR_VERSION));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintMetafile(mf, painter, 1.0, 1.0);
    return painter.end();
  });
}

QImage MetafileImage(const TMetafile& mf, double dpi) {
  if (!HasFrame(mf) || !(dpi > 0)) return {};
  const double k = dpi / 2540.0;
  const double w = std::round(mf.FrameWidth * k), h = std::round(mf.FrameHeight * k);
  if (w < 1 || h < 1 || w > 1e6 || h > 1e6) return {};
  QImage image(int(w), int(h), QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.fill(Qt::white);
  const int dotsPerMetre = int(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&image);
  PaintMetafile(mf, painter, k, k);
  return image;
}

bool WritePng(const TMetafile& mf, const std::string& path, int dpi) {
  const QImage image = MetafileImage(mf, dpi);
  if (image.isNull()) return false;
  return WriteAtomically(path, [&](QIODevice& out) { return image.save(&out, "PNG"); });
}

bool WritePdf(const TMetafile& mf, const TPaperPage& page, const std::string& path) {
  const QByteArray bytes = PdfBytes(mf, page);
  if (bytes.isEmpty()) return false;
  return WriteAtomically(path, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

std::string OutputFormat(const std::string& path) {
  const size_t dot = path.rfind('.'), slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  const std::string ext = AsciiLower(path.substr(dot + 1));
  for (const char* known : {"pdf", "svg", "png", "emf", "json"})
    if (ext == known) return ext;
  return "";
}

bool WriteOutputFile(const TMetafile& mf, const std::string& path, const TPaperPage* page, int dpi,
                     TTextMeasurer& measurer, std::string* err) {
  const std::string format = OutputFormat(path);
  bool ok = false;
  if (format == "json") {
    const std::string j = mf.ToJson();
    return AtomicWriteFile(path, std::vector<uint8_t>(j.begin(), j.end()), err);
  } else if (format == "emf") {
    return WriteEmf(mf, path, &measurer, err);
  } else if (format == "pdf") {
    ok = page ? WritePdf(mf, *page, path) : WritePdf(mf, path);
  } else if (format == "svg") {
    ok = WriteSvg(mf, path);
  } else if (format == "png") {
    ok = WritePng(mf, path, dpi);
  } else {
    if (err) *err = "the name must end in .pdf, .svg, .png, .emf or .json";
    return false;
  }
  if (!ok && err && err->empty()) *err = "the file could not be written";
  return ok;
}
