#pragma once
// Paper and the clipboard: printing the current design in copies, copying it
// as a picture for other programs, the printer resolution warning and the
// line-width test page. The dialog versions work on CurrentDesign and the
// system printer; the cores below them take what they need and never block.
#include <string>

class QMimeData;
class QPrinter;
class QWidget;
class TPap;
struct TLineSet;

// "&Print": no printer box, the copies dialog, then the copies.
void PrintCurrentDesign(QWidget* parent);
// "Graph paper: " and the design's name.
std::string PrintDocumentTitle(const TPap& design);
// One document of copies pages, one PrintPage each, on the system printer or
// on printer. False with err when the job could not be made.
bool PrintDesign(TPap& design, int copies, std::string* err = nullptr);
bool PrintDesignOn(QPrinter& printer, TPap& design, int copies, std::string* err = nullptr);

// "&Copy": the design on the clipboard, then the information box.
void CopyCurrentDesign(QWidget* parent, bool wholePage);
// The design rendered for output as EMF, SVG, PDF and an image, in one
// mime data object owned by the caller.
QMimeData* DesignMimeData(TPap& design, bool wholePage);
void CopyDesignToClipboard(TPap& design, bool wholePage);
// The information box text after a copy.
extern const char* const CopiedMessage;

// Whether the warning is due. firstShow: the main window's first showing,
// which honours Settings.ShowResolutionWarning; otherwise after the printer
// set-up, where printerChanged says that the printer or one of its
// resolutions changed. Either needs a resolution below 600 dpi.
bool ResolutionWarningNeeded(bool firstShow, bool printerPresent, int dpiX, int dpiY, bool printerChanged = false);
// The modal warning about the system printer; its check box only at the first showing.
void ShowResolutionWarning(QWidget* parent, bool firstShow);

// The line-width test page of lineSet on the system printer (the caller has
// checked that there is one); a failure is shown to parent. unitLabel:
// "1/100 mm" or "1/1000 in".
bool PrintTestPage(QWidget* parent, const TLineSet& lineSet, const std::string& unitLabel);
bool PrintTestPageOn(QPrinter& printer, const TLineSet& lineSet, const std::string& unitLabel,
                     std::string* err = nullptr);
