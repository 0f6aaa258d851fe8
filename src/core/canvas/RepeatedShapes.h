#pragma once
// A shape a PDF page has drawn just before, written again relative to its first
// point under a move, gives the same bytes, which compress in long runs. Both
// PDF paths (ours and Qt's, for the printers) keep the rule through this.
#include <array>
#include <cstddef>
#include <functional>

class RepeatedShapes {
 public:
  // Fewer points are not worth the move.
  static constexpr size_t kLeastPoints = 8;

  // The shape's points relative to (atX, atY), as one number; xy(p, x, y) reads a point.
  template <class Points, class XY>
  static size_t Key(const Points& pts, double atX, double atY, XY xy) {
    size_t key = static_cast<size_t>(pts.size());
    const auto mix = [&key](double v) { key = (key ^ std::hash<double>{}(v)) * 0x100000001B3ull; };
    for (const auto& p : pts) {
      double x = 0, y = 0;
      xy(p, x, y);
      mix(x - atX), mix(y - atY);
    }
    return key;
  }
  // True when the key was among the last four seen; else it is remembered.
  bool Seen(size_t key) {
    for (size_t k : recent_)
      if (k == key) return true;
    recent_[next_++ % recent_.size()] = key;
    return false;
  }

 private:
  std::array<size_t, 4> recent_{};
  size_t next_ = 0;
};
