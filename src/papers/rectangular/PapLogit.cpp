#include "papers/rectangular/PapLogit.h"

void TPapLogit::Create() {
  TPapCart::Create();
  Kind = 27;
  DesignName = "Logit-log paper";
  FrameClassName = "TFrLogit";
  XScaleKind = skLog;
  XDivIndex = 2;
  YScaleKind = skLogit;
  PlaceAreaFull(SheetWidth, SheetHeight);
}
