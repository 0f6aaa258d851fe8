#pragma once
// The saved designs and their file.
#include <memory>
#include <string>
#include <vector>

#include "model/Design.h"

class DesignList {
 public:
  size_t Count() const { return items_.size(); }
  Design* SavedDesign(size_t i) const { return items_[i].get(); }
  void Append(std::unique_ptr<Design> d) { items_.push_back(std::move(d)); }
  void Clear() {
    items_.clear();
    leftOut_.clear();
  }
  // Copy of current named name, appended.
  Design* AddCopy(const Design& current, const std::string& name);
  void DeleteDesign(size_t i);
  void ReplaceDesign(size_t i, std::unique_ptr<Design> d);
  // Releases every design in order (for reordering).
  std::vector<std::unique_ptr<Design>> TakeAll();
  std::string NextDefaultName() const;

  // The whole file; false (list untouched) when the bytes are not a valid file.
  // A design whose stream reads but whose values no editor can produce is left
  // out, the others kept; LeftOut() names those of the last Parse.
  bool Parse(const std::vector<uint8_t>& bytes);
  const std::vector<std::string>& LeftOut() const { return leftOut_; }
  std::vector<uint8_t> FileBytes() const;

 private:
  std::vector<std::unique_ptr<Design>> items_;
  std::vector<std::string> leftOut_;
};

extern DesignList SavedDesigns;
extern const char* const SavedDesignsFileName;  // "PersoPap.qvx"

// From the data directory; a missing file gives an empty list. Returns false
// when a file existed but could not be read (the list is then empty) or when
// designs were left out of it (SavedDesigns.LeftOut(), the others are kept):
// either way the file is to be kept aside.
bool LoadSavedDesigns();
// Set when an unreadable saved designs file could not be moved aside: it is then never written over.
extern bool SavedDesignsFileLocked;
bool WriteSavedDesigns(std::string* err = nullptr);
