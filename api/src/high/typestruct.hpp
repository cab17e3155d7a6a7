// A type taken apart by one level.
#pragma once

#include <variant>
#include <vector>

#include "high/view_map.hpp"
#include "low/low.hpp"

namespace Norvi2::High {

// Defines the one-level view of a type as a variant, together with what a traversal needs from it.
// Subtypes are kept as handles, so comparing two views compares handles and does not descend into
// them. MType::map passes a view to map_view, which uses slots_of to find the handles and to write
// the results back.
struct BoolType {
  bool operator==(const BoolType&) const = default;
};
struct IntType {
  bool operator==(const IntType&) const = default;
};
struct RealType {
  bool operator==(const RealType&) const = default;
};
struct BvType {
  Int width;
  bool operator==(const BvType&) const = default;
};
// Holds the type's own handle, not that of a part, so slots_of leaves it out.
struct ScalarType {
  type_t type;
  bool operator==(const ScalarType&) const = default;
};
struct UninterpretedType {
  type_t type;
  bool operator==(const UninterpretedType&) const = default;
};
struct TupleType {
  std::vector<type_t> components;
  bool operator==(const TupleType&) const = default;
};
struct FunctionType {
  std::vector<type_t> domain;
  type_t codomain;
  bool operator==(const FunctionType&) const = default;
};

using typestruct = std::variant<BoolType, IntType, RealType, BvType, ScalarType, UninterpretedType,
                                TupleType, FunctionType>;

// The order affects lists only, never the fields. For the domain [a, b] and the codomain c,
// FirstToLast gives a, b, c and LastToFirst gives b, a, c. Other kinds of type give an empty
// result.
inline std::vector<type_t*> slots_of(typestruct& view, Slots::ListOrder order) {
  Slots slots(order);
  if (auto* tuple = std::get_if<TupleType>(&view)) slots.add(tuple->components);
  if (auto* f = std::get_if<FunctionType>(&view)) slots.add(f->domain).add(f->codomain);
  return slots.take();
}

template <class Monad>
struct MType {
  template <class F>
  static auto map(F f, typestruct view) {
    return map_view<Monad>(std::move(f), std::move(view));
  }
};

namespace Types {

using namespace Low::Types;

// Views of different kinds are unequal, and lists must agree in length and order.
inline bool equal_qtype(const typestruct& a, const typestruct& b) { return a == b; }

}  // namespace Types
}  // namespace Norvi2::High
