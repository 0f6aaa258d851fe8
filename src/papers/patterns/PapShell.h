#pragma once
// Fish scales: the crossed ellipse cells, upper arcs only.
#include "papers/patterns/PapEllipsePat.h"

class TPapShell : public TPapEllipsePat {
 public:
  void Create() override;
  bool ValuesInRange() const override;

 protected:
  Extended MinimumSide() const override { return 0.5L; }
};
