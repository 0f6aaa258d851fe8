#pragma once
// The "&Print" and "&Copy" commands and the printer resolution warning, with
// their dialogs and boxes, on the current design and the system printer.
class QWidget;

// "&Print": no printer box, the copies dialog, then the copies.
void PrintCurrentDesign(QWidget* parent);
// "&Copy": the design on the clipboard, then the information box.
void CopyCurrentDesign(QWidget* parent, bool wholePage);
// The information box text after a copy.
extern const char* const CopiedMessage;
// The modal warning about the system printer; its check box only at the first showing.
void ShowResolutionWarning(QWidget* parent, bool firstShow);
