#pragma once
// The design the editor, the preview and the outputs work on, and the one
// made from the catalog (owned by the main window).
class Design;

extern Design* CurrentDesign;
extern Design* CatalogDesign;
