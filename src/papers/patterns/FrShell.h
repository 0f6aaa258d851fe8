#pragma once
// Editor frame of the fish scales: the ellipse frame without the choice of grids.
#include "papers/patterns/FrEllipsePat.h"
#include "papers/patterns/PapShell.h"

class TFrShell : public TFrEllipsePat {
 public:
  TFrShell(TPapShell& design, QWidget* parent = nullptr);
};
