// The table from kind number to design class. A kind is built once its
// factory is set here.
#include "model/Pap.h"
#include "papers/rectangular/PapCart.h"

namespace {
template <class T>
TPap* Make() {
  return new T;
}
}  // namespace

const TKindClass KindClasses[kKindCount] = {
    {"TPapCart", &Make<TPapCart>}, {"TPapCustDiv", nullptr},      {"TPapDotRect", nullptr},
    {"TPapDotCircle", nullptr},    {"TPapPolar", nullptr},        {"TPapHalfPolar", nullptr},
    {"TPapQuartPolar", nullptr},   {"TPapAxono", nullptr},        {"TPapTriAxes", nullptr},
    {"TPapDotTri", nullptr},       {"TPapHexAxes", nullptr},      {"TPapDotHex", nullptr},
    {"TPapGradu", nullptr},        {"TPapTriPat", nullptr},       {"TPapBee", nullptr},
    {"TPapOcto", nullptr},         {"TPapBrick", nullptr},        {"TPapEllipsePat", nullptr},
    {"TPapShell", nullptr},        {"TPapDiamond", nullptr},      {"TPapNotch", nullptr},
    {"TPapEllipseShape", nullptr}, {"TPapMercator", nullptr},     {"TPapMusicManu", nullptr},
    {"TPapTablature", nullptr},    {"TPapPercu", nullptr},        {"TPapWeibull", nullptr},
    {"TPapLogit", nullptr},        {"TPapTable", nullptr},        {"TPapSingleLine", nullptr},
    {"TPapPairedLine", nullptr},   {"TPapSpiral", nullptr},       {"TPapPolygonShape", nullptr},
    {"TPapBinomial", nullptr},     {"TPapLego", nullptr},         {"TPapStar", nullptr},
    {"TPapStripBoard", nullptr},   {"TPapBlank", nullptr},        {"TPapDotIso", nullptr},
    {"TPapSmith", nullptr},        {"TPapDial", nullptr},         {"TPapTarget", nullptr},
    {"TPapMonthCal", nullptr},     {"TPapWeekCal", nullptr},
};
