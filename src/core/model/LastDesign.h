#pragma once
// The design that was current when the program ended, kept in a file of its
// own beside the two data files (the saved designs' format, one design) and
// brought back at the next start.
#include <memory>
#include <string>

class Design;

extern const char* const LastDesignFileName;  // "Current.qvx"

bool WriteLastDesign(const Design& design, std::string* err = nullptr);

struct LastDesign {
  std::unique_ptr<Design> design;  // nullptr when there is none to bring back
  std::string keptAs;            // a damaged file was moved here; "" when none
};
// A missing file gives no design; a damaged one is moved aside and gives none.
LastDesign ReadLastDesign();
