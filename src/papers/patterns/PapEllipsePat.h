#pragma once
// Ellipse pattern: equal ellipses side by side, or two interleaved grids of them.
#include "model/Pap.h"

class TPapEllipsePat : public TPap {
 public:
  Extended Width = 2, Height = 3;  // one cell, that is one ellipse, cm
  bool Crossed = true;             // two interleaved grids
  bool WithFrame = false;          // a rectangle around the block
  bool FishScales = false;         // upper arcs only

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;

 protected:
  // The smallest cell side the kind's editor takes, cm.
  virtual Extended MinimumSide() const { return 0.3L; }

 private:
  void Piece(TCanvas& c, int piece, int32_t l, int32_t r, int32_t t, int32_t b) const;
};
