#pragma once
// Our PDF writer: pages of metafiles, each page its own size, the drawing in
// exact 0.01 mm units, content compressed quickly, text as real text in cuts
// of the fonts it uses (TrueType), so that it can be found and copied.
// Pages go out as they are made, and a page drawn like the one before it
// shares its content, so that memory holds one page whatever the page count.
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "page/PaperSize.h"
#include "canvas/PdfCanvas.h"

class Metafile;

// zlib's level for the page contents: graph paper's repeated numbers compress
// nearly as well at the fastest level, in a fraction of the time.
constexpr int kPdfDeflateLevel = 1;

// Takes the document's bytes in order as they are made; false when they could not be kept.
using PdfSink = std::function<bool(const char* data, size_t size)>;

// What the document says of itself.
struct PdfInfo {
  std::string title;                        // UTF-8; "" for none
  std::time_t created = std::time(nullptr);  // written in UTC
};

class PdfFile {
 public:
  // fonts: who lays out and supplies the text's fonts (nullptr: pages with text fail).
  // The document is held whole, for Finish.
  PdfFile(PdfFonts* fonts, std::string producer, PdfInfo info = {});
  // The document goes to sink page by page; Close completes it.
  PdfFile(PdfFonts* fonts, std::string producer, PdfInfo info, PdfSink sink);
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;
  // A whole-page metafile on its page: the page's size, the frame at its place.
  // False (and so for the rest) when the page cannot be made or the sink refused it.
  bool AddPage(const Metafile& mf, const PaperPage& page);
  // The last page again, its drawing not replayed; false as AddPage, or before any page.
  bool AddCopy();
  // Writes what follows the pages; false when a page failed, a font could not
  // be embedded or the sink refused, and the bytes given so far are then no document.
  bool Close();
  // Close() and the document held; empty on failure.
  std::string Finish();

 private:
  // Gives what is made so far to the sink.
  void Flush();
  void Begin(int object);  // starts the object of that number
  void End();
  // A stream object, deflated; dict: more of its dictionary.
  void Stream(int object, const std::string& dict, const std::string& data);
  bool WriteFont(int face, PdfFace& f);
  bool WriteOutlineFonts(int face, PdfFace& f);
  // The map from codes (from 1, for the glyphs from `from` on) to the characters they show.
  static std::string ToUnicode(const std::vector<std::string>& text, size_t from, size_t count, bool twoBytes);

  std::string out_;      // made and not yet given to the sink
  uint64_t flushed_ = 0;  // given to the sink
  std::string held_;     // the document, without a sink of the caller's
  PdfSink sink_;
  uint32_t crc_ = 0, adler_ = 1;  // of the bytes given, for the document's identifier
  std::vector<uint64_t> offsets_;  // by object number; 0 for none yet
  std::vector<int> pages_;
  // The last page's content and its object, for the pages drawn alike after it.
  std::string lastContent_, lastBox_;
  int lastContentObject_ = 0;
  PdfShared shared_;
  std::string producer_;
  PdfInfo info_;
  bool failed_ = false, closed_ = false;
};

// data deflated at level as zlib data; empty on failure.
std::string Deflate(const std::string& data, int level);
