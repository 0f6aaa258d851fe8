#include "papers/Catalog.h"

#include "model/Pap.h"

const TCatalogCategory Catalog[kCategoryCount] = {
    {"Rectangular coordinates", 3,
     {{"Standard divisions", "TPapCart"}, {"Customized divisions", "TPapCustDiv"}, {"Graduated axes", "TPapGradu"}}},
    {"Polar coordinates", 3,
     {{"Full circle", "TPapPolar"}, {"1/2 circle", "TPapHalfPolar"}, {"1/4 circle", "TPapQuartPolar"}}},
    {"Polygonal coordinates", 2, {{"Triangle", "TPapTriAxes"}, {"Hexagon", "TPapHexAxes"}}},
    {"Paper with dots", 5,
     {{"Rectangle", "TPapDotRect"},
      {"Circle", "TPapDotCircle"},
      {"Triangle", "TPapDotTri"},
      {"Hexagon", "TPapDotHex"},
      {"Isometric", "TPapDotIso"}}},
    {"Perspective", 1, {{"", "TPapAxono"}}},
    {"Patterns", 7,
     {{"Triangles", "TPapTriPat"},
      {"Hexagons", "TPapBee"},
      {"Octagons", "TPapOcto"},
      {"Brickwork", "TPapBrick"},
      {"Diamonds", "TPapDiamond"},
      {"Ellipses", "TPapEllipsePat"},
      {"Fish scales", "TPapShell"}}},
    {"Shapes", 4,
     {{"Ellipse", "TPapEllipseShape"}, {"Spiral", "TPapSpiral"}, {"Polygon", "TPapPolygonShape"}, {"Star", "TPapStar"}}},
    {"Papers for music", 3, {{"Manuscript", "TPapMusicManu"}, {"Tablature", "TPapTablature"}, {"Percussion", "TPapPercu"}}},
    {"Statistics", 5,
     {{"Weibull", "TPapWeibull"},
      {"Logit-log", "TPapLogit"},
      {"Binomial", "TPapBinomial"},
      {"Mercator", "TPapMercator"},
      {"Smith chart", "TPapSmith"}}},
    {"Handwriting papers", 3,
     {{"Single lines", "TPapSingleLine"}, {"Paired lines", "TPapPairedLine"}, {"Notch lines", "TPapNotch"}}},
    {"Miscellaneous", 6,
     {{"Table", "TPapTable"},
      {"Dial", "TPapDial"},
      {"Concentric circles", "TPapTarget"},
      {"Lego", "TPapLego"},
      {"Stripboard", "TPapStripBoard"},
      {"Blank", "TPapBlank"}}},
    {"Calendars", 2, {{"Monthly", "TPapMonthCal"}, {"Weekly", "TPapWeekCal"}}},
    {"Saved designs", 1, {{"", nullptr}}},
};

int KindOfClass(const std::string& className) {
  for (int k = 0; k < kKindCount; ++k)
    if (className == KindClasses[k].ClassName) return k;
  return -1;
}

bool CatalogPlace(const std::string& className, int& category, int& entry) {
  for (int c = 0; c < kSavedCategory; ++c)
    for (int e = 0; e < Catalog[c].Count; ++e)
      if (className == Catalog[c].Entries[e].ClassName) {
        category = c, entry = e;
        return true;
      }
  return false;
}
