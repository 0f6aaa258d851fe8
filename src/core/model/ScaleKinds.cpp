/*
 * Holds the fixed table of scale kinds with their division lists, and answers questions about a
 * kind and a division index from it. Lookups go through ScaleKindOf and bring a bad kind or index
 * back into the table, while the two range checks report bad values instead. The labels of the
 * power scales come from PowerRange, so they follow the same index as the list shown.
 */
#include "model/ScaleKinds.h"

#include <algorithm>

namespace {
// The second value is the step in centimetres.
constexpr DivisionChoice kMetric[] = {
    {"1 mm", 0.1L, 10, 5}, {"2 mm", 0.2L, 5, 5}, {"5 mm", 0.5L, 2, 5}, {"10 mm", 1.0L, 5, 2}};
// Steps are in centimetres too: 1/12 inch is 0.254 * 5 / 6, about 0.2117.
constexpr DivisionChoice kImperial[] = {
    {"1/20 inch", 0.127L, 10, 5},        {"1/16 inch", 0.15875L, 8, 2}, {"1/12 inch", 0.254L * 5 / 6, 6, 2},
    {"1/10 inch", 0.254L, 5, 2},         {"1/8 inch", 0.3175L, 4, 2},   {"1/4 inch", 0.635L, 2, 2}};
constexpr DivisionChoice kNDivided[] = {{"", 0, 5, 2}};
constexpr DivisionChoice kCycles[] = {{"1 cycle", 0, 0, 0},  {"2 cycles", 0, 0, 0}, {"3 cycles", 0, 0, 0},
                                       {"4 cycles", 0, 0, 0}, {"5 cycles", 0, 0, 0}, {"6 cycles", 0, 0, 0},
                                       {"7 cycles", 0, 0, 0}, {"8 cycles", 0, 0, 0}};
constexpr DivisionChoice kRanges[] = {{"0 to 10", 0, 0, 0}, {"0 to 20", 0, 0, 0}, {"0 to 30", 0, 0, 0},
                                       {"0 to 40", 0, 0, 0}, {"0 to 50", 0, 0, 0}, {"0 to 60", 0, 0, 0},
                                       {"0 to 80", 0, 0, 0}};
// The upper ends of kRanges as numbers; both arrays must keep the same order and length.
constexpr int32_t kRangeValues[] = {10, 20, 30, 40, 50, 60, 80};
constexpr DivisionChoice kProbability[] = {{"1% to 99%", 0, 0, 0}, {"0.1% to 99.9%", 0, 0, 0}};
constexpr DivisionChoice kRayleigh[] = {{"1% to 99%", 0, 0, 0}, {"0.1% to 99.8%", 0, 0, 0}};

// Indexed by the kind's number, so a row's place must match its sk constant. The number after the
// list is its length, which DivisionChoiceOf relies on to stay inside the list.
constexpr ScaleKind kKinds[kScaleKindCount] = {
    {"Metric", kMetric, 4, 2, true, false, TrimRule::UnitLength, 1.0L},
    {"Imperial", kImperial, 6, 3, true, false, TrimRule::UnitLength, 1.27L},
    {"N divided", kNDivided, 1, -1, true, false, TrimRule::None, 1.0L},
    {"Logarithmic", kCycles, 8, 2, false, true, TrimRule::None, 1.0L},
    {"Quadratic", kRanges, 7, 1, false, true, TrimRule::None, 1.0L},
    {"Square root", kRanges, 7, 1, false, true, TrimRule::None, 1.0L},
    {"Probability", kProbability, 2, 1, false, true, TrimRule::None, 1.0L},
    {"Rayleigh", kRayleigh, 2, 1, false, true, TrimRule::None, 1.0L},
    {nullptr, nullptr, 0, -1, true, false, TrimRule::Step, 1.0L},      // custom step
    {nullptr, nullptr, 0, -1, false, true, TrimRule::None, 1.0L},      // logit
    {nullptr, nullptr, 0, -1, false, false, TrimRule::None, 1.0L},     // none
    {nullptr, nullptr, 0, -1, true, false, TrimRule::Mercator, 1.0L},  // Mercator
};
}  // namespace

// Any kind past the table reads as skNone, so the index stays within it.
const ScaleKind& ScaleKindOf(uint8_t kind) { return kKinds[kind < kScaleKindCount ? kind : uint8_t{skNone}]; }

const DivisionChoice& DivisionChoiceOf(uint8_t kind, int32_t divIndex) {
  const ScaleKind& k = ScaleKindOf(kind);
  // Kinds without a list have no choice to give: an empty one, not a read through no list.
  static constexpr DivisionChoice kNoChoice{"", 0, 0, 0};
  // This also keeps std::clamp valid: a count of 0 would put its upper bound, -1, below the lower
  // one.
  if (k.DivisionCount <= 0) return kNoChoice;
  return k.Divisions[std::clamp(divIndex, 0, k.DivisionCount - 1)];
}

// Index 2 gives 30; anything above 6 gives 80 and anything negative gives 10.
int32_t PowerRange(int32_t divIndex) { return kRangeValues[std::clamp(divIndex, 0, 6)]; }

// Where a kind has labels, the abscissa gets one for each end and the other axis only the first,
// with an empty second; skLogit labels only the other axis. Quadratic with index 2 gives "0" and
// "30", or "30" alone.
EndLabels EndLabelsOf(uint8_t kind, int32_t divIndex, bool abscissa) {
  const bool wide = divIndex == 1;
  switch (kind) {
    case skLog: return abscissa ? EndLabels{"0", "1"} : EndLabels{"0", ""};
    case skQuadratic:
    case skSquareRoot:
      return abscissa ? EndLabels{"0", std::to_string(PowerRange(divIndex))}
                      : EndLabels{std::to_string(PowerRange(divIndex)), ""};
    case skProbability: return abscissa ? EndLabels{wide ? "0.001" : "0.01", wide ? "0.999" : "0.99"}
                                        : EndLabels{wide ? "0.999" : "0.99", ""};
    case skRayleigh: return abscissa ? EndLabels{wide ? "0.001" : "0.01", wide ? "0.999" : "0.99"}
                                     : EndLabels{wide ? "0.999" : "0.99", ""};
    case skLogit: return abscissa ? EndLabels{} : EndLabels{"0.99", ""};
    default: return {};
  }
}

// A kind without a list has count 0, so no index passes for it.
bool DivIndexInRange(uint8_t scaleKind, int32_t divIndex, uint8_t lastKind) {
  // "N divided" keeps the index of the list shown before it.
  int32_t count = ScaleKindOf(scaleKind).DivisionCount;
  // The limit is the longest list among the kinds allowed: if they reach as far as Logarithmic,
  // its 8 entries let 0 ... 7 pass, although "N divided" has a single entry.
  if (scaleKind == skNDivided)
    for (uint8_t k = skMetric; k <= lastKind; ++k) count = std::max(count, ScaleKindOf(k).DivisionCount);
  return scaleKind <= lastKind && divIndex >= 0 && divIndex < count;
}

// Both counts must be at least 1, so zero is refused along with negative values.
bool FormulaInRange(int32_t mediumEvery, int32_t majorEvery) {
  return mediumEvery >= 1 && mediumEvery <= kMostLinesEvery && majorEvery >= 1 && majorEvery <= kMostLinesEvery;
}
