// The table from kind number to design class. A kind is built once its
// factory is set here.
#include "model/Pap.h"
#include "papers/rectangular/PapBinomial.h"
#include "papers/rectangular/PapCart.h"
#include "papers/rectangular/PapCustDiv.h"
#include "papers/rectangular/PapGradu.h"
#include "papers/rectangular/PapLogit.h"
#include "papers/rectangular/PapMercator.h"
#include "papers/rectangular/PapWeibull.h"

namespace {
template <class T>
TPap* Make() {
  return new T;
}
}  // namespace

const TKindClass KindClasses[kKindCount] = {
    {"TPapCart", &Make<TPapCart>}, {"TPapCustDiv", &Make<TPapCustDiv>},      {"TPapDotRect", nullptr},
    {"TPapDotCircle", nullptr},    {"TPapPolar", nullptr},        {"TPapHalfPolar", nullptr},
    {"TPapQuartPolar", nullptr},   {"TPapAxono", nullptr},        {"TPapTriAxes", nullptr},
    {"TPapDotTri", nullptr},       {"TPapHexAxes", nullptr},      {"TPapDotHex", nullptr},
    {"TPapGradu", &Make<TPapGradu>},        {"TPapTriPat", nullptr},       {"TPapBee", nullptr},
    {"TPapOcto", nullptr},         {"TPapBrick", nullptr},        {"TPapEllipsePat", nullptr},
    {"TPapShell", nullptr},        {"TPapDiamond", nullptr},      {"TPapNotch", nullptr},
    {"TPapEllipseShape", nullptr}, {"TPapMercator", &Make<TPapMercator>},     {"TPapMusicManu", nullptr},
    {"TPapTablature", nullptr},    {"TPapPercu", nullptr},        {"TPapWeibull", &Make<TPapWeibull>},
    {"TPapLogit", &Make<TPapLogit>},        {"TPapTable", nullptr},        {"TPapSingleLine", nullptr},
    {"TPapPairedLine", nullptr},   {"TPapSpiral", nullptr},       {"TPapPolygonShape", nullptr},
    {"TPapBinomial", &Make<TPapBinomial>},     {"TPapLego", nullptr},         {"TPapStar", nullptr},
    {"TPapStripBoard", nullptr},   {"TPapBlank", nullptr},        {"TPapDotIso", nullptr},
    {"TPapSmith", nullptr},        {"TPapDial", nullptr},         {"TPapTarget", nullptr},
    {"TPapMonthCal", nullptr},     {"TPapWeekCal", nullptr},
};
