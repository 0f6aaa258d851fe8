/*
 * Offers only the design's line set, through the editor that AddLineSet returns.
 */
#include "papers/shapes/FrSmith.h"

#include "toolkit/TraitMulti.h"

TFrSmith::TFrSmith(TPapSmith& design, QWidget* parent) : TFrOf(design, parent) {
  FrTraitMulti1 = AddLineSet(design_.LineSet);
}

TESSELOR_FRAME(TFrSmith, TPapSmith)
