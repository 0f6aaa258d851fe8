#pragma once
// A pattern design names its own fields once, in stream order, in a static
// Fields(design) that ties them: they are read, written and copied from that list.
#include <tuple>

#include "model/Pap.h"

void ReadField(TReader& r, Extended& v);
void ReadField(TReader& r, int32_t& v);
void ReadField(TReader& r, uint32_t& v);
void ReadField(TReader& r, bool& v);
void WriteField(TWriter& w, Extended v);
void WriteField(TWriter& w, int32_t v);
void WriteField(TWriter& w, uint32_t v);
void WriteField(TWriter& w, bool v);

template <class D>
class TPatternPap : public TPap {
 public:
  void CreateFromStream(TReader& r) override {
    TPap::CreateFromStream(r);
    std::apply([&r](auto&... f) { (ReadField(r, f), ...); }, D::Fields(static_cast<D&>(*this)));
  }
  void SaveToStream(TWriter& w) const override {
    TPap::SaveToStream(w);
    std::apply([&w](const auto&... f) { (WriteField(w, f), ...); }, D::Fields(static_cast<const D&>(*this)));
  }
  void Assign(const TPap& other) override {
    TPap::Assign(other);
    D::Fields(static_cast<D&>(*this)) = D::Fields(dynamic_cast<const D&>(other));
  }

 protected:
  // What every Create starts with.
  void StartCreate(int kind, const char* name) {
    TPap::Create();
    TakeRow(kind);
    DesignName = name;
  }
  // What most end with: the settings' single line set, the full usable sheet.
  void PlaceOnSheet() {
    LineSet = Settings.SingleLineSet;
    TakeSheet();
    PlaceAreaFull(SheetWidth, SheetHeight);
  }
};
