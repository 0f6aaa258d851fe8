/*
 * Ties the class names of the rectangular papers' frames to the functions that make them. Each
 * name must match, apart from letter case, the one CreateFrame is later asked for, and must be
 * unique, because a repeated name keeps only its last factory.
 */
#include "toolkit/Frames.h"

#include "papers/rectangular/FrCart.h"
#include "papers/rectangular/FrBinomial.h"
#include "papers/rectangular/FrCustDiv.h"
#include "papers/rectangular/FrGradu.h"
#include "papers/rectangular/FrLogit.h"
#include "papers/rectangular/FrMercator.h"
#include "papers/rectangular/FrWeibull.h"
#include "toolkit/FrameRegistry.h"

void RegisterFrames() {
  // Each paper kind's frame adds its line here.
  RegisterFrame("TFrCart", [](QWidget* p) { return new TFrCart(p); });
  RegisterFrame("TFrCustDiv", [](QWidget* p) { return new TFrCustDiv(p); });
  RegisterFrame("TFrGradu", [](QWidget* p) { return new TFrGradu(p); });
  RegisterFrame("TFrWeibull", [](QWidget* p) { return new TFrWeibull(p); });
  RegisterFrame("TFrLogit", [](QWidget* p) { return new TFrLogit(p); });
  RegisterFrame("TFrMercator", [](QWidget* p) { return new TFrMercator(p); });
  RegisterFrame("TFrBinomial", [](QWidget* p) { return new TFrBinomial(p); });
}
