#pragma once
// Our PDF writer: pages of metafiles, each page its own size, the drawing in
// exact 0.01 mm units, content compressed quickly, text as real text in cuts
// of the fonts it uses (TrueType), so that it can be found and copied.
#include <string>
#include <vector>

#include "output/Paper.h"
#include "output/PdfCanvas.h"

class TMetafile;

// zlib's level for the page contents: graph paper's repeated numbers compress
// nearly as well at the fastest level, in a fraction of the time.
constexpr int kPdfDeflateLevel = 1;

class TPdfFile {
 public:
  // fonts: who lays out and supplies the text's fonts (nullptr: pages with text fail).
  TPdfFile(TPdfFonts* fonts, std::string producer);
  // A whole-page metafile on its page: the page's size, the frame at its place.
  // False (and so for the rest) when the page cannot be made.
  bool AddPage(const TMetafile& mf, const TPaperPage& page);
  // The document; empty when a page failed or a font could not be embedded.
  std::string Finish();

 private:
  void Begin(int object);  // starts the object of that number
  void End();
  // A stream object, deflated; dict: more of its dictionary.
  void Stream(int object, const std::string& dict, const std::string& data);
  bool WriteFont(int face, TPdfFace& f);
  bool WriteOutlineFonts(int face, TPdfFace& f);
  // The map from codes (from 1, for the glyphs from `from` on) to the characters they show.
  static std::string ToUnicode(const std::vector<std::string>& text, size_t from, size_t count, bool twoBytes);

  std::string out_;
  std::vector<size_t> offsets_;  // by object number; 0 for none yet
  std::vector<int> pages_;
  TPdfShared shared_;
  std::string producer_;
  bool failed_ = false;
};

// data deflated at level as zlib data; empty on failure.
std::string Deflate(const std::string& data, int level);
