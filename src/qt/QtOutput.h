#pragma once
// Paper and the clipboard: printing a design in copies, copying it as a
// picture for other programs, the printer resolution rule and the line-width
// test page. Nothing here shows a window; the commands of the windows do.
#include <string>

class QMimeData;
class QPrinter;
class Design;
struct LineSet;

class QtPrinterService;

// The system printer when there is one, else nullptr.
QtPrinterService* UsablePrinter();
// One document of copies pages, one PrintPage each, on the system printer or
// on printer. False with err when the job could not be made.
bool PrintDesign(Design& design, int copies, std::string* err = nullptr);
bool PrintDesignOn(QPrinter& printer, Design& design, int copies, std::string* err = nullptr);

// The design rendered for output as EMF, SVG, PDF and an image, in one
// mime data object owned by the caller.
// stopped: set when the page needed more than the primitive limit and was cut there.
QMimeData* DesignMimeData(Design& design, bool wholePage, bool* stopped = nullptr);
// False when what went to the clipboard was cut at the primitive limit.
bool CopyDesignToClipboard(Design& design, bool wholePage);

// Whether the warning is due. firstShow: the main window's first showing,
// which honours Settings.ShowResolutionWarning; otherwise after the printer
// set-up, where printerChanged says that the printer or one of its
// resolutions changed. Either needs a resolution below 600 dpi.
bool ResolutionWarningNeeded(bool firstShow, bool printerPresent, int dpiX, int dpiY, bool printerChanged = false);

// The line-width test page of lineSet on the system printer; false with err
// when there is none or the job failed. unitLabel: "1/100 mm" or "1/1000 in".
bool PrintTestPage(const LineSet& lineSet, const std::string& unitLabel, std::string* err = nullptr);
bool PrintTestPageOn(QPrinter& printer, const LineSet& lineSet, const std::string& unitLabel,
                     std::string* err = nullptr);
