#pragma once
// What the catalog, the saved designs frame and the preview ask of the main window.
#include <memory>

class Design;

class MainWindowControl {
 public:
  virtual ~MainWindowControl() = default;
  // The catalog's choice of a new kind: the old catalog design is destroyed,
  // design becomes the catalog design and the current design.
  virtual void ReplaceCatalogDesign(std::unique_ptr<Design> design) = 0;
  virtual void ShowCurrentDesign() = 0;
  virtual void ShowSavedDesigns(int index) = 0;
  // Saved designs list events (click, Edit or double click, Delete or the Delete key, Escape).
  virtual void SavedDesignClicked(int index) = 0;
  virtual void EditSavedDesign() = 0;
  virtual void DeleteSavedDesign() = 0;
  virtual void LeaveSavedDesigns() = 0;
  // The saved designs list changed order or names: written at once, so that a crash loses nothing.
  virtual void SavedDesignsChanged() = 0;
};

// The one main window, set while it exists.
extern MainWindowControl* GlobalMainWindow;
