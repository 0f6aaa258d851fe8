/*
 * Checks numbers typed by the user and formats numbers for display. CheckInteger and CheckDecimal
 * trim the text, parse it strictly, compare it with the limits and fill an EntryResult with either
 * the value and its text or a message. Decimals are parsed with '.' whatever separator is shown;
 * the Format functions put sep in as their last step.
 */
#include "model/Entry.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
const char* const kNewLine = "\n\r";  // line feed, then carriage return, as the messages have always had

std::string WithSep(std::string s, char sep) {
  if (sep != '.')
    for (char& c : s)
      if (c == '.') c = sep;
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Plain decimal notation with an optional exponent; nothing else (no hex, no inf/nan).
bool ParseReal(const std::string& t, long double& out) {
  // The whole text is matched by hand first, because strtold alone would accept other notations
  // and stop quietly at trailing characters.
  size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t e = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++e;
    if (e == 0) return false;
  }
  if (i != t.size()) return false;
  // strtold does not reset errno on success, so an old ERANGE would reject a good number. It also
  // expects the point of the current C locale, which must be '.' here.
  errno = 0;
  out = std::strtold(t.c_str(), nullptr);
  return errno != ERANGE && std::isfinite(out);
}

bool ParseInteger(const std::string& t, long long& out) {
  size_t i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  if (i == t.size()) return false;
  long long v = 0;
  for (; i < t.size(); ++i) {
    if (!IsDigit(t[i])) return false;
    v = v * 10 + (t[i] - '0');
    // One above the positive maximum is let through so that -2147483648 can be read; the check
    // after the sign is applied refuses +2147483648. Stopping here also keeps v from overflowing.
    if (v > 2147483648LL) return false;
  }
  v = neg ? -v : v;
  if (v > std::numeric_limits<int32_t>::max()) return false;
  out = v;
  return true;
}
}  // namespace

std::string TrimText(const std::string& s) {
  // Strips blanks and control characters. Without the cast, bytes from 128 up could be negative as
  // char and be stripped too.
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

std::string FormatFixed(long double v, int decimals, char sep) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Lf", decimals, v);
  std::string s = buf;
  // With two decimals -0.004 prints as "-0.00" and loses its sign; "-0.05" has another digit and
  // keeps it.
  if (s == "-0" || s.rfind("-0.", 0) == 0) {  // no negative zero on show
    bool zero = true;
    for (char c : s) zero &= (c == '-' || c == '0' || c == '.');
    if (zero) s.erase(0, 1);
  }
  return WithSep(s, sep);
}

std::string FormatGeneral(long double v, char sep) {
  char buf[64];
  if (!std::isfinite(v)) {
    std::snprintf(buf, sizeof buf, "%Lg", v);
    return buf;
  }
  // Six significant digits in plain decimals, never an exponent: an edit that
  // shows 5E-5 reads as an error to the user. The exponent is taken after the
  // rounding, so that 9.999996e-5 counts as 1e-4.
  std::snprintf(buf, sizeof buf, "%.5Le", v);
  // Reads the signed exponent after the 'e', such as "+06" or "-04".
  const int exp = std::atoi(std::strchr(buf, 'e') + 1);
  std::string s;
  // 1234567 prints as 1.23457e+06: the digits 123457 and 6 - 5 = 1 zero give 1234570.
  if (exp >= 5) {  // whole numbers: the six digits, then zeros
    const char* m = buf[0] == '-' ? buf + 1 : buf;
    if (buf[0] == '-') s += '-';
    for (const char* c = m; *c != 'e'; ++c)
      if (*c != '.') s += *c;
    s.append(static_cast<size_t>(exp - 5), '0');
  } else {
    // Leaves six significant digits: 0.00012345 has exponent -4, so nine decimals give
    // 0.000123450, trimmed below to 0.00012345. As exp is at most 4 here, there is at least one
    // decimal, and the trimming cannot eat zeros of the whole part.
    const int decimals = 5 - exp;
    // The first call only measures. The second also writes a terminating zero, hence the extra
    // character that is dropped again afterwards.
    const int n = std::snprintf(nullptr, 0, "%.*Lf", decimals, v);
    s.resize(static_cast<size_t>(n) + 1);
    std::snprintf(s.data(), s.size(), "%.*Lf", decimals, v);
    s.resize(static_cast<size_t>(n));
    if (s.find('.') != std::string::npos) {
      while (s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
    }
  }
  if (s == "-0") s = "0";
  return WithSep(s, sep);
}

// On success the text stays as typed apart from the trimming: "+007" gives the value 7 and the
// text "+007".
EntryResult CheckInteger(const std::string& editText, long long min, long long max) {
  EntryResult r;
  const std::string text = TrimText(editText);
  long long v = 0;
  if (!ParseInteger(text, v)) {
    r.message = "'" + text + "' is not a valid integer value";
  } else if (v > max) {
    r.message = text + " is too high" + kNewLine + "Maximum allowed = " + std::to_string(max);
  } else if (v < min) {
    r.message = text + " is too low" + kNewLine + "Minimum allowed = " + std::to_string(min);
  } else {
    r.ok = true;
    r.value = static_cast<long double>(v);
    r.text = text;
  }
  return r;
}

// decimals of 0 or more asks for that many places, a negative one for the general format. A point
// and a comma are both accepted when sep is one of them.
EntryResult CheckDecimal(const std::string& editText, int decimals, long double min, long double max, char sep) {
  EntryResult r;
  const char other = sep == '.' ? ',' : '.';
  std::string text = TrimText(editText);
  for (char& c : text)
    if (c == other) c = sep;
  std::string plain = text;
  for (char& c : plain)
    if (c == sep) c = '.';
  long double d = 0;
  if (!ParseReal(plain, d)) {
    r.message = "'" + text + "' is not a valid floating point value";
    return r;
  }
  if (decimals >= 0) {
    // Just under half of the last place shown, so that the limit in the message is rounded
    // inwards. With two decimals a maximum of 9.996 would print as 10.00, which is itself refused;
    // less 0.0049999 it prints as 9.99. The minimum is rounded up in the same way.
    const long double f = 0.49999L / std::pow(10.0L, decimals);
    if (d > max)
      r.message = text + " is a too high value" + kNewLine + "Maximum allowed = " + FormatFixed(max - f, decimals, sep);
    else if (d < min)
      r.message = text + " is a too low value" + kNewLine + "Minimum allowed = " + FormatFixed(min + f, decimals, sep);
    else
      r.text = FormatFixed(d, decimals, sep);
  } else {
    // Here the lower limit gives way by 0.0000001, so an entry a hair below min passes; the upper
    // one is exact.
    if (d > max)
      r.message = text + " is a too high value" + kNewLine + "Maximum allowed = " + FormatGeneral(max, sep);
    else if (d < min - 0.0000001L)
      r.message = text + " is a too low value" + kNewLine + "Minimum allowed = " + FormatGeneral(min, sep);
    else
      r.text = FormatGeneral(d, sep);
  }
  r.ok = r.message.empty();
  // The value keeps the precision typed while the text is rounded: 1.239 with two decimals gives
  // the text 1.24 and the value 1.239.
  if (r.ok) r.value = d;
  return r;
}

Extended FitToStep(Extended a, Extended s) {
  // A step so small that the count is no number leaves the length as it is.
  const Extended n = s > 0 ? WholeSteps(a / s) : 0;
  return s > 0 && std::isfinite(n) ? s * n : a;
}
