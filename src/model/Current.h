#pragma once
// The design the editor, the preview and the outputs work on, and the one
// made from the catalog (owned by the main window).
class TPap;

extern TPap* CurrentDesign;
extern TPap* CatalogDesign;
