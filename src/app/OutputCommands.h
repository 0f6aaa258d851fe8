#pragma once
// The "&Print" and "&Copy" commands and the printer resolution warning, with
// their dialogs and boxes, on the current design and the system printer.
#include <string>
#include <vector>

class QWidget;
struct TPaperSize;

// "&Print": no printer box, the copies dialog, then the copies.
void PrintCurrentDesign(QWidget* parent);
// "&Copy": the design on the clipboard, then the information box.
void CopyCurrentDesign(QWidget* parent, bool wholePage);
// "Save as…": the file dialog (PDF, SVG, PNG, EMF), for PDF the paper, then the file.
void SaveCurrentDesignAs(QWidget* parent, bool wholePage);
// The same without dialogs; false with err shown by the caller.
bool SaveCurrentDesign(const std::string& path, bool wholePage, const TPaperSize* paper, std::string* err);
// Papers a PDF of the current sheet can be on: those it fits, then the printable area alone.
std::vector<const TPaperSize*> PapersForSheet();
// What Print and Printer setup say when there is no print queue.
extern const char* const NoPrinterMessage;
// The information box text after a copy.
extern const char* const CopiedMessage;
// The modal warning about the system printer; its check box only at the first showing.
void ShowResolutionWarning(QWidget* parent, bool firstShow);
