#pragma once
// The "&Print" and "&Copy" commands and the printer resolution warning, with
// their dialogs and boxes, on the current design and the system printer.
#include <string>
#include <vector>

class QWidget;
struct PaperSize;

// "&Print": no printer box, the copies dialog, then the copies.
void PrintCurrentDesign(QWidget* parent);
// "&Copy": the design on the clipboard, then the information box.
void CopyCurrentDesign(QWidget* parent, bool wholePage);
// "Save as…": the file dialog (PDF, SVG, PNG, EMF), for PDF the paper, then the file.
void SaveCurrentDesignAs(QWidget* parent, bool wholePage);
// The same without dialogs; false with err shown by the caller.
bool SaveCurrentDesign(const std::string& path, bool wholePage, const PaperSize* paper, std::string* err);
// Papers a PDF of the current sheet can be on: those it fits, then the printable area alone.
std::vector<const PaperSize*> PapersForSheet();
// Which of papers Save as proposes: the one the sheet is made for (the chosen
// printer's paper, or the paper chosen without one), else the first.
int PreferredPaper(const std::vector<const PaperSize*>& papers);
// Why the papers that the sheet does not fit are not offered; empty when all are.
std::string PapersLeftOutNote(const std::vector<const PaperSize*>& papers);
// What Print and Printer setup say when there is no print queue.
extern const char* const NoPrinterMessage;
// The information box text after a copy.
extern const char* const CopiedMessage;
// The modal warning about the system printer; its check box only at the first showing.
void ShowResolutionWarning(QWidget* parent, bool firstShow);
