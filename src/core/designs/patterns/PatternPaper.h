#pragma once
// A pattern design names its own fields once, in stream order, in a static
// Fields(design) that ties them: they are read, written and copied from that list.
#include <tuple>

#include "model/Design.h"
#include "kinds/KindTable.h"

void ReadField(StreamReader& r, Extended& v);
void ReadField(StreamReader& r, int32_t& v);
void ReadField(StreamReader& r, uint32_t& v);
void ReadField(StreamReader& r, bool& v);
void WriteField(StreamWriter& w, Extended v);
void WriteField(StreamWriter& w, int32_t v);
void WriteField(StreamWriter& w, uint32_t v);
void WriteField(StreamWriter& w, bool v);

template <class D>
class PatternPaper : public Design {
 public:
  void CreateFromStream(StreamReader& r) override {
    Design::CreateFromStream(r);
    std::apply([&r](auto&... f) { (ReadField(r, f), ...); }, D::Fields(static_cast<D&>(*this)));
  }
  void SaveToStream(StreamWriter& w) const override {
    Design::SaveToStream(w);
    std::apply([&w](const auto&... f) { (WriteField(w, f), ...); }, D::Fields(static_cast<const D&>(*this)));
  }
  void Assign(const Design& other) override {
    Design::Assign(other);
    D::Fields(static_cast<D&>(*this)) = D::Fields(dynamic_cast<const D&>(other));
  }

 protected:
  // What every Create starts with.
  void StartCreate(const char* name) {
    Design::Create();
    TakeRow(KindNumberOf<D>());
    DesignName = name;
  }
  // What most end with: the settings' single line set, the full usable sheet.
  void PlaceOnSheet() {
    LineStyles = GlobalSettings.SingleLineSet;
    TakeSheet();
    PlaceAreaFull(SheetWidth, SheetHeight);
  }
};
