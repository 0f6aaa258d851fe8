#pragma once
// A design's own stored fields, listed once in stream order, each with the
// name the format gives it, where it lives in the design and the range the
// editors keep it in. The design's reading, writing, copying and range check
// come from the list (DesignWithFields); editors and drawings take a field's
// range from it (FieldOf).
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "model/Design.h"
#include "model/Extended.h"

void ReadField(StreamReader& r, Extended& v);
void ReadField(StreamReader& r, int32_t& v);
void ReadField(StreamReader& r, uint32_t& v);
void ReadField(StreamReader& r, uint8_t& v);
void ReadField(StreamReader& r, bool& v);
void WriteField(StreamWriter& w, Extended v);
void WriteField(StreamWriter& w, int32_t v);
void WriteField(StreamWriter& w, uint32_t v);
void WriteField(StreamWriter& w, uint8_t v);
void WriteField(StreamWriter& w, bool v);

template <class D, class T>
struct Field {
  const char* Name = nullptr;
  T D::*Member = nullptr;
  T Least{}, Most{};
  // A value an editor computes (a length from an entry): a hair beyond a limit is within it.
  bool Computed = false;

  bool InRange(T v) const {
    if constexpr (std::is_floating_point_v<T>)
      return Computed ? NearlyInRange(v, Least, Most) : ::InRange(v, Least, Most);
    else
      return v >= Least && v <= Most;
  }
  // The nearest value in range, for a drawing that must not run away on a value no editor makes.
  constexpr T Clamp(T v) const { return v < Least ? Least : v > Most ? Most : v; }
};

template <class D, class T>
constexpr Field<D, T> StoredField(const char* name, T D::*member, T least, T most) {
  return {name, member, least, most, false};
}
// A length an editor computes from an entry.
template <class D>
constexpr Field<D, Extended> ComputedLength(const char* name, Extended D::*member, Extended least, Extended most) {
  return {name, member, least, most, true};
}
// A check box: any value is in range.
template <class D>
constexpr Field<D, bool> StoredFlag(const char* name, bool D::*member) {
  return {name, member, false, true, false};
}

namespace field_list_detail {
template <class>
struct MemberOf;
template <class D, class T>
struct MemberOf<T D::*> {
  using Design = D;
  using Type = T;
};
}  // namespace field_list_detail

// The entry of D::FieldList() for one member: FieldOf<&StarPaper::PointCount>().Most.
template <auto Member>
constexpr auto FieldOf() {
  using D = typename field_list_detail::MemberOf<decltype(Member)>::Design;
  using T = typename field_list_detail::MemberOf<decltype(Member)>::Type;
  Field<D, T> found{};
  std::apply(
      [&found](const auto&... f) {
        (
            [&found](const auto& one) {
              if constexpr (std::is_same_v<std::decay_t<decltype(one)>, Field<D, T>>)
                if (one.Member == Member) found = one;
            }(f),
            ...);
      },
      D::FieldList());
  return found;
}

// The loops over a record's list (its FieldList()), for any record that has one.
template <class R, class List>
void ReadFields(StreamReader& r, R& record, const List& list) {
  std::apply([&](const auto&... f) { (ReadField(r, record.*f.Member), ...); }, list);
}
template <class R, class List>
void WriteFields(StreamWriter& w, const R& record, const List& list) {
  std::apply([&](const auto&... f) { (WriteField(w, record.*f.Member), ...); }, list);
}
template <class R, class List>
void CopyFields(R& to, const R& from, const List& list) {
  std::apply([&](const auto&... f) { ((to.*f.Member = from.*f.Member), ...); }, list);
}
template <class R, class List>
bool FieldsInRange(const R& record, const List& list) {
  return std::apply([&](const auto&... f) { return (f.InRange(record.*f.Member) && ...); }, list);
}

// Reading, writing, copying and the range check of D's own fields, after
// Base's; D lists them in a static constexpr FieldList().
template <class D, class Base = Design>
class DesignWithFields : public Base {
 public:
  void CreateFromStream(StreamReader& r) override {
    Base::CreateFromStream(r);
    ReadFields(r, static_cast<D&>(*this), D::FieldList());
  }
  void SaveToStream(StreamWriter& w) const override {
    Base::SaveToStream(w);
    WriteFields(w, static_cast<const D&>(*this), D::FieldList());
  }
  void Assign(const Design& other) override {
    Base::Assign(other);
    const D* o = dynamic_cast<const D*>(&other);
    if (!o) return;
    CopyFields(static_cast<D&>(*this), *o, D::FieldList());
  }
  bool ValuesInRange() const override {
    return Base::ValuesInRange() && FieldsInRange(static_cast<const D&>(*this), D::FieldList()) && OwnValuesInRange();
  }

 protected:
  // What the list cannot say: a range that depends on other fields.
  virtual bool OwnValuesInRange() const { return true; }
};
