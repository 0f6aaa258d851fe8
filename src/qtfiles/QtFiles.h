#pragma once
// Page files of designs: one design or many, as one PDF of many pages or as
// one file a page for the formats that hold a single page. The desktop
// program's Save as and the renderer both write through here.
#include <cstddef>
#include <functional>
#include <string>

class Design;
struct PaperSize;

struct FileRequest {
  bool wholePage = true;
  int mode = 2;  // DrawMode; output
  const PaperSize* paper = nullptr;  // a paper other than the printable area: the PDF's page is that paper
  int dpi = 300;
};

// The name of page index (from 0) of count pages written to path. One page:
// path itself. More, in a format of one page a file: the number from 1 before
// the extension after a '-', with leading zeros to the width of count
// ("page.png" → "page-01.png" … "page-12.png"). A PDF holds them all: path.
std::string PageFileName(const std::string& path, size_t index, size_t count);

// Readies the design of page index (its sheet taken) and gives it; called
// again for a page before it is drawn.
using PageSource = std::function<const Design&(size_t index)>;

// count pages from page, by the name's extension (.pdf, .svg, .png, .emf,
// .json). Every page is checked before any is drawn; on failure err says why
// (and which page, when there are several) and no file is left behind.
bool SaveDesignFiles(size_t count, const PageSource& page, const std::string& path, const FileRequest& request,
                     std::string* err);
bool SaveDesignFile(const Design& design, const std::string& path, const FileRequest& request, std::string* err);
