/*
 * Keeps the saved designs in memory and turns them into the bytes of one file and back. The file
 * is a magic string, a count and, for each design, a kind byte followed by the design's own
 * record. Loading reads the file whole and lets Parse replace the list only once all of it has
 * been accepted; saving hands FileBytes to an atomic write, unless SavedDesignsFileLocked forbids
 * it.
 */
#include "model/DesignList.h"

#include "model/Codepage.h"
#include "model/DataDir.h"
#include "model/Stream.h"
#include "kinds/KindTable.h"

DesignList SavedDesigns;
const char* const SavedDesignsFileName = "PersoPap.qvx";

// The returned pointer stays good while the list grows, since the vector moves only the owning
// pointers, but not past the deletion or replacement of that design.
Design* DesignList::AddCopy(const Design& current, const std::string& name) {
  std::unique_ptr<Design> d = CopyDesign(current);
  d->DesignName = FitFileString(name, 30);
  items_.push_back(std::move(d));
  return items_.back().get();
}

// i must be below Count(); neither this nor ReplaceDesign checks it.
void DesignList::DeleteDesign(size_t i) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i)); }

void DesignList::ReplaceDesign(size_t i, std::unique_ptr<Design> d) { items_[i] = std::move(d); }

// The move leaves the list empty, so the caller has to Append the designs it wants to keep.
std::vector<std::unique_ptr<Design>> DesignList::TakeAll() { return std::move(items_); }

// One more than the highest number in use; gaps are not filled. "My paper 2" and "My paper 7" give
// "My paper 8", "My paper 3b" is passed over, and with no match the result is "My paper 1".
std::string DesignList::NextDefaultName() const {
  static const std::string base = "My paper ";
  long long m = 0;
  for (const auto& d : items_) {
    const std::string& n = d->DesignName;
    if (n.compare(0, base.size(), base) != 0) continue;
    long long v = 0;
    const std::string rest = n.substr(base.size());
    size_t i = 0;
    bool neg = false;
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) neg = rest[i++] == '-';
    if (i == rest.size()) continue;
    bool digits = true;
    for (; i < rest.size() && digits; ++i) {
      digits = rest[i] >= '0' && rest[i] <= '9';
      v = v * 10 + (rest[i] - '0');
      // Giving up past the 32-bit maximum also keeps v from overflowing on a long row of digits.
      if (v > 2147483647LL) digits = false;
    }
    if (!digits) continue;
    if (neg) v = -v;
    if (v > m) m = v;
  }
  return base + std::to_string(m + 1);
}

bool DesignList::Parse(const std::vector<uint8_t>& bytes) {
  try {
    StreamReader r(bytes);
    if (r.RawString() != ConfigMagic()) return false;
    const int32_t n = r.Int32();
    std::vector<std::unique_ptr<Design>> read;
    std::vector<std::string> leftOut;
    for (int32_t i = 0; i < n; ++i) {
      const uint8_t kind = r.Byte();
      std::unique_ptr<Design> d = CreateDesignFromStream(kind, r);
      // The kind is stored twice: ahead of the record, to choose the class, and as the record's
      // first field.
      if (d->Kind != kind) return false;  // the two kind bytes disagree
      // Read to its end first: the next design starts there.
      if (d->ValuesInRange())
        read.push_back(std::move(d));
      else
        leftOut.push_back(d->DesignName);
    }
    // Bytes after the last design mean a changed count: writing the list back would lose them.
    if (r.Left() != 0) return false;
    // Nothing above touches the members, so each early return and a StreamError leave the old list
    // as it was.
    items_ = std::move(read);
    leftOut_ = std::move(leftOut);
    return true;
  } catch (const StreamError&) {
    return false;
  }
}

std::vector<uint8_t> DesignList::FileBytes() const {
  StreamWriter w;
  w.RawString(ConfigMagic());
  w.Int32(static_cast<int32_t>(items_.size()));
  for (const auto& d : items_) {
    // This byte lets Parse choose the class before reading the record; SaveToStream then writes
    // the kind again.
    w.Byte(d->Kind);
    d->SaveToStream(w);
  }
  return w.Bytes;
}

bool SavedDesignsFileLocked = false;

bool LoadSavedDesigns() {
  std::vector<uint8_t> bytes;
  // Cleared before reading, so that a rejected file leaves neither earlier designs nor earlier
  // left-out names behind.
  SavedDesigns.Clear();
  const std::string path = DataDir() + SavedDesignsFileName;
  if (!ReadWholeFile(path, bytes)) return !FileExists(path);  // there but unreadable: damaged
  // Left-out designs count as a failed read although the others are loaded: the next save would
  // drop them from the file, so the caller must keep the original aside.
  return SavedDesigns.Parse(bytes) && SavedDesigns.LeftOut().empty();
}

bool WriteSavedDesigns(std::string* err) {
  if (SavedDesignsFileLocked) {
    if (err) *err = std::string(SavedDesignsFileName) + " could not be read and is kept as it is";
    return false;
  }
  if (!EnsureDataDir(err)) return false;
  return AtomicWriteFile(DataDir() + SavedDesignsFileName, SavedDesigns.FileBytes(), err);
}
