/*
 * Forwards the design to the ellipse frame, with true as third argument.
 */
#include "papers/patterns/FrShell.h"

TFrShell::TFrShell(TPapShell& design, QWidget* parent) : TFrEllipsePat(design, parent, true) {}

TESSELOR_FRAME(TFrShell, TPapShell)
