/*
 * Assembles a PDF document in out_ and passes it to a sink page by page. AddPage replays a
 * metafile through a PdfCanvas into a content stream, and AddCopy adds the page object that shows
 * it. The canvases gather the glyphs they use in shared_, so fonts, resources, page tree and
 * cross-reference table can be written only by Close, after the last page. Objects refer to each
 * other by number, some fixed and others taken from shared_.nextObject; Begin notes where each
 * starts. A page that fails or a sink that refuses sets failed_, and from then on nothing reaches
 * the sink.
 */
#include "canvas/PdfFile.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <ctime>

#include "canvas/FontSubset.h"
#include "canvas/RecordingCanvas.h"

namespace {
// Fixed, since pages name their parent and resources long before Close writes those objects. The
// same numbers stand as literals in the page, catalogue and trailer text ("2 0 R", "4 0 R"), so
// both must change together.
constexpr int kCatalog = 1, kPages = 2, kInfo = 3, kResources = 4, kFirstFree = 5;
// 72 points and 2540 units to the inch: a width of 21000 units gives 595.276 points.
constexpr double kPointsPerUnit = 72.0 / 2540.0;

std::string Number(double v) {
  std::string s;
  AppendPdfNumber(s, v, 3);
  return s;
}

// A PDF literal string of plain text.
std::string Literal(const std::string& s) {
  std::string out = "(";
  for (char c : s) {
    // A bare parenthesis or backslash could end the string early or swallow the next character;
    // "a(b" becomes "(a\(b)".
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out + ")";
}

// A text for a reader to show: printable ASCII as it is, anything else in UTF-16.
std::string TextString(const std::string& s) {
  // Bytes of 0x80 and above are caught whether char is signed (below 0x20) or not (above 0x7E).
  // One such byte sends the whole text through UTF-16.
  for (char c : s)
    if (c < 0x20 || c > 0x7E) {
      // FEFF is the byte order mark by which a reader tells UTF-16 from single bytes: "é" gives
      // <FEFF00E9>.
      std::string hex = "<FEFF";
      AppendUtf16Hex(hex, s);
      return hex + ">";
    }
  return Literal(s);
}

// (D:YYYYMMDDHHmmSSZ) of a time, in UTC.
std::string PdfDate(std::time_t t) {
  std::tm tm{};
  // Stands as the date when the time cannot be broken down.
  char b[32] = "D:19700101000000";
  if (gmtime_r(&t, &tm)) std::strftime(b, sizeof b, "D:%Y%m%d%H%M%S", &tm);
  return std::string("(") + b + "Z)";
}

// FNV-1a carried on from h, so that fields can be chained; without the closing step "ab" then "c"
// would hash like "a" then "bc".
uint64_t Fnv(uint64_t h, const std::string& s) {
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return (h ^ 0xFF) * 1099511628211ull;  // ends the field, so that fields cannot run together
}

// Six capitals naming a cut of a face, from the glyphs it holds.
std::string SubsetTag(const std::vector<uint16_t>& glyphs, int face) {
  // The face goes in too, so that two faces with the same glyph ids start from different values.
  uint64_t h = 1469598103934665603ull ^ uint64_t(face);
  for (uint16_t g : glyphs) h = (h ^ g) * 1099511628211ull;
  std::string tag;
  // Base 26 digits, the lowest first: an h of 27 gives "BBAAAA".
  for (int i = 0; i < 6; ++i, h /= 26) tag += char('A' + h % 26);
  return tag;
}
}  // namespace

std::string Deflate(const std::string& data, int level) {
  // The bound is the worst case, so compress2 has room enough; it then sets size to the bytes
  // really used. Even empty data deflates to a few bytes, so an empty result can only mean
  // failure, and Stream relies on that.
  uLongf size = compressBound(uLong(data.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                uLong(data.size()), level) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

PdfFile::PdfFile(PdfFonts* fonts, std::string producer, PdfInfo info)
    : PdfFile(fonts, std::move(producer), std::move(info), nullptr) {}

PdfFile::PdfFile(PdfFonts* fonts, std::string producer, PdfInfo info, PdfSink sink)
    : sink_(std::move(sink)), producer_(std::move(producer)), info_(std::move(info)) {
  // The sink made here keeps a pointer to this object, which holds because a PdfFile cannot be
  // copied.
  if (!sink_)
    sink_ = [this](const char* data, size_t size) {
      held_.append(data, size);
      return true;
    };
  crc_ = uint32_t(crc32(0, nullptr, 0));
  adler_ = uint32_t(adler32(0, nullptr, 0));
  shared_.fonts = fonts;
  shared_.nextObject = kFirstFree;
  // The second line's bytes above 127 tell transfer programs that the file is binary. The header
  // waits in out_ like everything else, so offsets count from it.
  out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
}

void PdfFile::Flush() {
  if (out_.empty()) return;
  if (!failed_) {
    // In pieces zlib's lengths can hold.
    for (size_t at = 0; at < out_.size(); at += 1u << 30) {
      const size_t n = std::min<size_t>(out_.size() - at, 1u << 30);
      crc_ = uint32_t(crc32(crc_, reinterpret_cast<const Bytef*>(out_.data() + at), uInt(n)));
      adler_ = uint32_t(adler32(adler_, reinterpret_cast<const Bytef*>(out_.data() + at), uInt(n)));
    }
    if (!sink_(out_.data(), out_.size())) failed_ = true;
  }
  // Counted and dropped even after a failure, so that out_ does not grow while the caller goes on.
  flushed_ += out_.size();
  out_.clear();
}

// Objects may be begun in any order of their numbers; the gaps are filled with 0 for "not
// written", which no real offset can be as the header comes first. With 1000 bytes flushed and 50
// waiting, the object starts at 1050.
void PdfFile::Begin(int object) {
  if (offsets_.size() <= size_t(object)) offsets_.resize(size_t(object) + 1, 0);
  offsets_[size_t(object)] = flushed_ + out_.size();
  out_ += std::to_string(object);
  out_ += " 0 obj\n";
}

void PdfFile::End() { out_ += "\nendobj\n"; }

// Writes a whole object, so it must not be called between Begin and End of another. /Length counts
// the deflated bytes alone, without the line break before endstream.
void PdfFile::Stream(int object, const std::string& dict, const std::string& data) {
  const std::string packed = Deflate(data, kPdfDeflateLevel);
  if (packed.empty()) failed_ = true;
  Begin(object);
  out_ += "<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode" + dict + " >>\nstream\n";
  out_ += packed;
  out_ += "\nendstream";
  End();
}

bool PdfFile::AddPage(const Metafile& mf, const PaperPage& page) {
  if (failed_ || mf.FrameWidth <= 0 || mf.FrameHeight <= 0 || page.width <= 0 || page.height <= 0) {
    failed_ = true;
    return false;
  }
  const double wPt = page.width * kPointsPerUnit, hPt = page.height * kPointsPerUnit;
  // Each cm works inside the one before it: the page matrix comes first, so the shift by left and
  // top is in units of 0.01 mm, downwards. A left of 500 moves the drawing 5 mm to the right.
  std::string content = PdfPageMatrix(hPt);
  if (page.left != 0 || page.top != 0)
    content += "1 0 0 1 " + std::to_string(page.left) + " " + std::to_string(page.top) + " cm\n";
  {
    PdfCanvas canvas(content, shared_);
    mf.Replay(canvas);
  }  // the canvas puts out what it holds back
  if (shared_.failed) {
    failed_ = true;
    return false;
  }
  // A page drawn like the one before shares its content.
  if (lastContentObject_ == 0 || content != lastContent_) {
    // The number is taken only after the replay, which may itself have reserved numbers for fonts.
    lastContentObject_ = shared_.nextObject++;
    Stream(lastContentObject_, "", content);
    lastContent_ = std::move(content);
  }
  // Set even when the content is shared: the page matrix depends on the height alone, so pages
  // that differ only in width can have the same content and still need their own boxes.
  lastBox_ = "[0 0 " + Number(wPt) + " " + Number(hPt) + "]";
  return AddCopy();
}

// AddPage ends here as well, so a page and its copies are written by the same code. Asking for a
// copy before any page spoils the whole document, like a failed page.
bool PdfFile::AddCopy() {
  if (failed_ || lastContentObject_ == 0) {
    failed_ = true;
    return false;
  }
  // A copy costs its page object alone.
  const int pageObj = shared_.nextObject++;
  Begin(pageObj);
  out_ += "<< /Type /Page /Parent 2 0 R /MediaBox " + lastBox_ + " /Resources 4 0 R /Contents " +
          std::to_string(lastContentObject_) + " 0 R >>";
  End();
  pages_.push_back(pageObj);
  Flush();
  return !failed_;
}

std::string PdfFile::ToUnicode(const std::vector<std::string>& text, size_t from, size_t count, bool twoBytes) {
  std::string cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n";
  cmap += twoBytes ? "<0000> <FFFF>\n" : "<00> <FF>\n";
  cmap += "endcodespacerange\n";
  std::vector<std::pair<size_t, std::string>> chars;
  // Code i + 1 stands for text[from + i], as each font counts its codes from 1: with from at 255,
  // text[255] gets code 1.
  for (size_t i = 0; i < count && from + i < text.size(); ++i) {
    std::string hex;
    AppendUtf16Hex(hex, text[from + i]);
    // A glyph without characters of its own gets no entry. The code is stored with the text, so
    // the later ones keep theirs.
    if (!hex.empty()) chars.emplace_back(i + 1, std::move(hex));
  }
  // The format allows at most 100 entries in a block, so 250 go out as 100, 100 and 50.
  for (size_t i = 0; i < chars.size(); i += 100) {
    const size_t n = std::min<size_t>(100, chars.size() - i);
    cmap += std::to_string(n) + " beginbfchar\n";
    for (size_t k = i; k < i + n; ++k) {
      cmap += '<';
      AppendHex(cmap, uint32_t(chars[k].first), twoBytes ? 4 : 2);
      cmap += "> <" + chars[k].second + ">\n";
    }
    cmap += "endbfchar\n";
  }
  cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return cmap;
}

// Writes the face as Type 3 fonts, whose glyphs are small content streams. The outlines are
// fetched once, in the order of f.glyphs, because the common box must be known before the first
// font dictionary is written.
bool PdfFile::WriteOutlineFonts(int face, PdfFace& f) {
  PdfFonts& fonts = *shared_.fonts;
  // Matches the /FontMatrix of 0.001 below: with a reference em of 2000, a length of 500 becomes
  // 250.
  const double toGlyph = 1000.0 / fonts.ReferenceEm();  // reference units to glyph space
  std::vector<GlyphOutline> outlines;
  outlines.reserve(f.glyphs.size());
  // One box for all the face's fonts, so that readers put their glyphs on one line alike.
  double l = 0, b = 0, r = 0, t = 0;
  bool any = false;
  // The points that bound a glyph: its outline's, or its picture's corners.
  const auto corners = [](const GlyphOutline& o) {
    std::vector<PointF> pts = o.pts;
    if (!o.rgba.empty())
      pts.insert(pts.end(), {o.pictureAt, {o.pictureAt.x + o.pictureSize.x, o.pictureAt.y + o.pictureSize.y}});
    return pts;
  };
  for (uint16_t g : f.glyphs) {
    outlines.push_back(fonts.Outline(face, g));
    for (const PointF& p : corners(outlines.back())) {
      // Outlines have y downwards and glyph space has it upwards, hence the sign here and wherever
      // points are written.
      const double x = p.x * toGlyph, y = -p.y * toGlyph;
      // Starting from the first point, not from zero, keeps the origin out of the box unless the
      // glyphs reach it.
      if (!any) l = r = x, b = t = y, any = true;
      l = std::min(l, x), r = std::max(r, x), b = std::min(b, y), t = std::max(t, y);
    }
  }
  for (size_t font = 0; font < f.objects.size(); ++font) {
    // 300 glyphs make fonts of 255 and 45. f.objects must not hold more numbers than the glyphs
    // fill, or the subtraction would wrap round.
    const size_t first = font * kOutlineFontGlyphs, count = std::min(kOutlineFontGlyphs, f.glyphs.size() - first);
    std::string procs, widths, pictures;
    for (size_t i = 0; i < count; ++i) {
      const GlyphOutline& o = outlines[first + i];
      const double advance = f.advances[first + i];
      // Four bytes to a pixel, so a picture of 2 by 3 needs 24; one whose bytes do not fit its
      // size is treated as an outline.
      if (!o.rgba.empty() && o.rgba.size() == 4 * size_t(o.pictureWidth) * size_t(o.pictureHeight)) {
        // A picture in its own colours (d0 allows them), its transparency kept in a soft mask.
        std::string rgb, alpha;
        for (size_t k = 0; k < o.rgba.size(); k += 4)
          rgb.append(reinterpret_cast<const char*>(&o.rgba[k]), 3), alpha += char(o.rgba[k + 3]);
        const int image = shared_.nextObject++, mask = shared_.nextObject++, proc = shared_.nextObject++;
        const std::string size = " /Width " + std::to_string(o.pictureWidth) + " /Height " +
                                 std::to_string(o.pictureHeight) + " /BitsPerComponent 8";
        Stream(mask, " /Type /XObject /Subtype /Image /ColorSpace /DeviceGray" + size, alpha);
        Stream(image, " /Type /XObject /Subtype /Image /ColorSpace /DeviceRGB" + size + " /SMask " +
                          std::to_string(mask) + " 0 R", rgb);
        const std::string name = "/p" + std::to_string(i + 1);
        pictures += " " + name + " " + std::to_string(image) + " 0 R";
        // An image fills the unit square, so the matrix scales it to its size and moves it to its
        // bottom-left corner. pictureAt is the top-left with y down: a top at -800 and a height of
        // 1000 put the bottom at -200.
        Stream(proc, "", Number(advance) + " 0 d0\nq " + Number(o.pictureSize.x * toGlyph) + " 0 0 " +
                             Number(o.pictureSize.y * toGlyph) + " " + Number(o.pictureAt.x * toGlyph) + " " +
                             Number(-(o.pictureAt.y + o.pictureSize.y) * toGlyph) + " cm " + name + " Do Q\n");
        procs += " /g" + std::to_string(i + 1) + " " + std::to_string(proc) + " 0 R";
        widths += Number(advance) + " ";
        continue;
      }
      // The glyph takes the text's colour: its box, then its outline filled.
      double gl = 0, gb = 0, gr = 0, gt = 0;
      for (size_t k = 0; k < o.pts.size(); ++k) {
        const double x = o.pts[k].x * toGlyph, y = -o.pts[k].y * toGlyph;
        if (k == 0) gl = gr = x, gb = gt = y;
        gl = std::min(gl, x), gr = std::max(gr, x), gb = std::min(gb, y), gt = std::max(gt, y);
      }
      // Rounded outwards, since d1 promises that the glyph stays within this box: -3.2 becomes -4
      // and 10.1 becomes 11. A blank glyph has an empty box but keeps its advance.
      std::string glyph = Number(advance) + " 0 " + Number(std::floor(gl)) + " " + Number(std::floor(gb)) + " " +
                          Number(std::ceil(gr)) + " " + Number(std::ceil(gt)) + " d1\n";
      size_t at = 0;
      for (char op : o.ops) {
        const size_t n = op == 'c' ? 3 : 1;
        // An operator whose points are missing ends the outline, rather than reading past them.
        if (at + n > o.pts.size()) break;
        for (size_t k = 0; k < n; ++k)
          glyph += Number(o.pts[at + k].x * toGlyph) + " " + Number(-o.pts[at + k].y * toGlyph) + " ";
        glyph += op == 'c' ? "c\n" : op == 'm' ? "m\n" : "l\n";
        at += n;
      }
      // Without a path there is nothing that f could fill, as for a space.
      if (!o.ops.empty()) glyph += "f\n";
      const int proc = shared_.nextObject++;
      Stream(proc, "", glyph);
      procs += " /g" + std::to_string(i + 1) + " " + std::to_string(proc) + " 0 R";
      widths += Number(advance) + " ";
    }
    const int toUnicode = shared_.nextObject++;
    Stream(toUnicode, "", ToUnicode(f.text, first, count, false));
    std::string names;
    // The names tie a code to its drawing: code 1 is /g1 here and /g1 in /CharProcs, so both must
    // be built alike.
    for (size_t i = 0; i < count; ++i) names += " /g" + std::to_string(i + 1);
    // Begun only now, because the streams it refers to are objects of their own and had to be
    // finished first.
    Begin(f.objects[font]);
    out_ += "<< /Type /Font /Subtype /Type3 /FontBBox [" + Number(std::floor(l)) + " " + Number(std::floor(b)) + " " +
            Number(std::ceil(r)) + " " + Number(std::ceil(t)) +
            "] /FontMatrix [0.001 0 0 0.001 0 0] /CharProcs <<" + procs +
            " >> /Encoding << /Type /Encoding /Differences [1" + names + "] >> /FirstChar 1 /LastChar " +
            std::to_string(count) + " /Widths [" + widths + "] /Resources <<" +
            (pictures.empty() ? std::string() : " /XObject <<" + pictures + " >>") + " >> /ToUnicode " +
            std::to_string(toUnicode) + " 0 R >>";
    End();
  }
  return !failed_;
}

// Writes a TrueType face as a composite font: the Type0 font points to a CID font, that to a
// descriptor, and the descriptor to the cut font file. When no cut can be made it returns false
// before writing anything, and Close gives up.
bool PdfFile::WriteFont(int face, PdfFace& f) {
  if (f.objects.empty()) return true;  // nothing of it shown
  if (f.outlines) return WriteOutlineFonts(face, f);
  PdfFonts& fonts = *shared_.fonts;
  // The damaged glyphs stay out of the cut; their codes show its .notdef.
  std::vector<uint16_t> kept;
  for (size_t i = 0; i < f.glyphs.size(); ++i)
    if (!f.notdef[i]) kept.push_back(f.glyphs[i]);
  const FontSubset cut = SubsetTrueType([&](uint32_t tag) { return fonts.Table(face, tag); }, kept);
  if (cut.font.empty() || cut.unitsPerEm == 0 || cut.newIds.size() != kept.size()) return false;
  // Two bytes for each code; the extra pair is code 0, which stays at glyph 0.
  std::string gids(2 * (f.glyphs.size() + 1), '\0');
  // newIds runs parallel to kept, not to f.glyphs, so k moves on only past undamaged glyphs. If
  // the second of three is damaged and newIds is 1, 2, then codes 1, 2, 3 show glyphs 1, 0, 2.
  for (size_t i = 0, k = 0; i < f.glyphs.size(); ++i) {
    const uint16_t gid = f.notdef[i] ? 0 : cut.newIds[k++];
    gids[2 * i + 2] = char(gid >> 8), gids[2 * i + 3] = char(gid);
  }
  // Font units to thousandths of the em: with 2048 units per em, 1900 becomes 927.734.
  const double perMille = 1000.0 / cut.unitsPerEm;
  const std::string name = SubsetTag(f.glyphs, face) + "+" + fonts.PostScriptName(face);
  const int cid = shared_.nextObject++, desc = shared_.nextObject++, file = shared_.nextObject++,
            toUnicode = shared_.nextObject++, gidMap = shared_.nextObject++;
  // The font file, and which of its glyphs each code shows.
  Stream(file, " /Length1 " + std::to_string(cut.font.size()), cut.font);
  Stream(gidMap, "", gids);
  // What the glyphs stand for, so that the text can be searched and copied.
  Stream(toUnicode, "", ToUnicode(f.text, 0, f.text.size(), true));
  // Symbolic, as the glyphs are named by id; fixed pitch and italic as the face says.
  const int flags = 4 | (cut.fixedPitch ? 1 : 0) | (cut.italic ? 64 : 0);
  Begin(desc);
  out_ += "<< /Type /FontDescriptor /FontName /" + name + " /Flags " + std::to_string(flags) + " /FontBBox [" +
          Number(cut.xMin * perMille) + " " + Number(cut.yMin * perMille) + " " + Number(cut.xMax * perMille) + " " +
          Number(cut.yMax * perMille) + "] /ItalicAngle " + Number(cut.italicAngle) + " /Ascent " +
          Number(cut.ascender * perMille) + " /Descent " + Number(cut.descender * perMille) + " /CapHeight " +
          Number(cut.ascender * perMille) + " /StemV 80 /FontFile2 " + std::to_string(file) + " 0 R >>";
  End();
  // The widths the content was placed with.
  Begin(cid);
  out_ += "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
          " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
          std::to_string(desc) + " 0 R /CIDToGIDMap " + std::to_string(gidMap) + " 0 R /DW 0 /W [1 [";
  // The list starts at code 1, as "/W [1 [" says, so its order must be that of the glyph numbers.
  for (double w : f.advances) out_ += Number(w) + " ";
  out_ += "]] >>";
  End();
  Begin(f.objects[0]);
  out_ += "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
          std::to_string(cid) + " 0 R] /ToUnicode " + std::to_string(toUnicode) + " 0 R >>";
  End();
  return !failed_;
}

bool PdfFile::Close() {
  if (closed_) return false;  // once only
  // Set before anything can fail, so that a second call cannot write the ending twice.
  closed_ = true;
  if (failed_ || pages_.empty()) return false;
  std::string fontRefs;
  // The fonts come before the table because writing them takes further object numbers. A name is
  // built from the font's object number, so no two fonts share one.
  for (auto& [face, f] : shared_.faces) {
    if (!WriteFont(face, f)) return false;
    for (int object : f.objects) fontRefs += " /F" + std::to_string(object) + " " + std::to_string(object) + " 0 R";
  }
  Begin(kResources);
  out_ += "<< /ProcSet [/PDF /Text]";
  if (!fontRefs.empty()) out_ += " /Font <<" + fontRefs + " >>";
  out_ += " >>";
  End();
  Begin(kPages);
  out_ += "<< /Type /Pages /Kids [";
  // Ten to a line: lines stay short however many pages there are.
  for (size_t i = 0; i < pages_.size(); ++i) out_ += std::to_string(pages_[i]) + (i % 10 == 9 ? " 0 R\n" : " 0 R ");
  out_ += "] /Count " + std::to_string(pages_.size()) + " >>";
  End();
  Begin(kInfo);
  out_ += "<<";
  if (!info_.title.empty()) out_ += " /Title " + TextString(info_.title);
  out_ += " /Producer " + TextString(producer_) + " /Creator " + TextString(producer_) + " /CreationDate " +
          PdfDate(info_.created) + " >>";
  End();
  Begin(kCatalog);
  out_ += "<< /Type /Catalog /Pages 2 0 R >>";
  End();
  // Taken just before the table is added, as startxref must point at the word xref itself.
  const uint64_t xref = flushed_ + out_.size();
  // The table and /Size count object 0, the head of the list of free numbers, which has no object
  // behind it.
  out_ += "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
  char entry[32];
  for (size_t i = 1; i < offsets_.size(); ++i) {
    if (offsets_[i] == 0) return false;  // a number reserved and never written
    if (offsets_[i] > 9999999999ull) return false;  // beyond the table's ten digits
    // Each entry must be exactly 20 bytes, the space before the line break included, as readers
    // find an entry by multiplying. Offset 1050 becomes "0000001050 00000 n ".
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(offsets_[i]));
    out_ += entry;
  }
  // Brings crc_, adler_ and flushed_ up to the end of the table before the identifier uses them;
  // the trailer cannot be counted, as it holds the identifier.
  Flush();
  // The identifier: of the document's bytes, what it says of itself and when it was made.
  uint64_t h = 1469598103934665603ull;
  for (const std::string& field : {info_.title, producer_, PdfDate(info_.created), std::to_string(flushed_)})
    h = Fnv(h, field);
  // 16 bytes as 32 digits: the hash gives 16, the two checksums 8 each.
  std::string id;
  AppendHex(id, uint32_t(h >> 32), 8);
  AppendHex(id, uint32_t(h), 8);
  AppendHex(id, crc_, 8);
  AppendHex(id, adler_, 8);
  out_ += "trailer\n<< /Size " + std::to_string(offsets_.size()) + " /Root 1 0 R /Info 3 0 R /ID [<" + id + "> <" +
          id + ">] >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  Flush();
  return !failed_;
}

std::string PdfFile::Finish() {
  if (!Close()) return {};
  // With a caller's sink held_ stays empty, so the result is empty on success too; such callers
  // need Close for the outcome.
  return std::move(held_);
}
