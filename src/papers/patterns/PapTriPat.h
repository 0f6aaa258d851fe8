#pragma once
// Triangle pattern: rows of triangles pointing alternately up and down.
#include "model/Pap.h"

class TPapTriPat : public TPap {
 public:
  Extended Width = 1;   // base of one triangle, cm
  Extended Height = 2;  // height of one row, cm
  bool Equilateral = false;

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
};
