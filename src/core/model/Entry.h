#pragma once
// Entry checks of typed numbers, free of any toolkit: they return the value
// or the exact message to show; the window layer shows it and refocuses.
#include <string>

#include "model/Extended.h"

struct EntryResult {
  bool ok = false;
  long double value = 0;  // the value as converted (integer checks: a whole number)
  std::string text;       // on success: the normalised text the edit shows
  std::string message;    // on failure: the message box text
};

// Leading and trailing spaces and control characters removed.
std::string TrimText(const std::string& s);

EntryResult CheckInteger(const std::string& editText, long long min, long long max);
// decimals: digits shown (fixed format), or -1 for the general format.
// sep: the locale's decimal separator; both '.' and ',' are accepted.
EntryResult CheckDecimal(const std::string& editText, int decimals, long double min, long double max,
                          char sep = '.');

// Number formats of the entry edits. General: six significant digits, no
// trailing zeros, always plain decimals (0.00005, 1234570).
std::string FormatFixed(long double v, int decimals, char sep = '.');
std::string FormatGeneral(long double v, char sep = '.');

// s * Int(a / s) when s > 0, else a; a hair short of a whole number of steps counts as that number.
Extended FitToStep(Extended a, Extended s);
