#pragma once
// What each scale kind of an axis is: its editor caption, its division list,
// how a grid on it is trimmed, and which labels stand at its ends. One row per
// kind; the designs and the axis editors read it.
#include <cstdint>
#include <string>

#include "model/Extended.h"

// Scale kinds of an axis, as stored.
enum : uint8_t {
  skMetric = 0, skImperial = 1, skNDivided = 2, skLog = 3, skQuadratic = 4, skSquareRoot = 5,
  skProbability = 6, skRayleigh = 7, skCustomStep = 8, skLogit = 9, skNone = 10, skMercator = 11,
};
constexpr int kScaleKindCount = 12;

// How the usable length of an axis is cut before the grid is drawn.
enum class TrimRule : uint8_t { None, UnitLength, Step, Mercator };

struct DivisionChoice {
  const char* Caption;
  Extended Size;            // cm, for the metric and imperial lists; 0 otherwise
  int32_t Medium, Major;    // the lines formula that goes with it; 0 when none
};

struct ScaleKind {
  const char* Caption;      // in the axis editor's list; nullptr when no editor offers it
  const DivisionChoice* Divisions;
  int DivisionCount;
  int DefaultDivision;      // -1 when there is no list
  bool Formula;             // evenly spaced lines ruled by a lines formula
  bool Subdivided;          // non-linear: intervals subdivided by the thresholds
  TrimRule Trim;
  Extended UnitLength;      // cm, for TrimRule::UnitLength and the Mercator longitudes
};

// The row of a stored scale kind; kinds out of range read as skNone.
const ScaleKind& ScaleKindOf(uint8_t kind);
// The division choice of a list entry; the index is clamped into the list. The kind must have a list.
const DivisionChoice& DivisionChoiceOf(uint8_t kind, int32_t divIndex);
// The graduation labels that set a graduated axis' margins (empty when the kind has none):
// on an abscissa the labels at its two ends, on an ordinate the widest one (in first).
struct EndLabels {
  std::string first, last;
};
EndLabels EndLabelsOf(uint8_t kind, int32_t divIndex, bool abscissa);
// The upper value of a quadratic or square-root scale, for its division index (clamped).
int32_t PowerRange(int32_t divIndex);
// What the axis editor's count button and the lines formula dialog accept.
constexpr int32_t kLeastDivCount = 2, kMostDivCount = 500;
constexpr int32_t kMostLinesEvery = 1000;
// Whether the scale kind is one of those up to lastKind and the index lies in
// the division list the axis editor shows for it.
bool DivIndexInRange(uint8_t scaleKind, int32_t divIndex, uint8_t lastKind);
// Whether a lines formula lies within what the formula dialog accepts.
bool FormulaInRange(int32_t mediumEvery, int32_t majorEvery);
