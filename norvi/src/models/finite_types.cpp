/*
 * Numbers the values of a type from 0, so that a finite domain can be walked by index. Counts
 * multiply through tuples and functions, and the same counts serve as bases for splitting an index
 * into components or results.
 */
#include "models/finite_types.hpp"

#include <algorithm>

#include "models/function.hpp"

namespace norvi {
namespace {

uint64_t count_values(Type type);

uint64_t count_functions(Type type) {
  const uint64_t results = count_values(type.range());
  // Without this, count would stay at 1 while the loop stepped through every point, up to 2^31 of
  // them.
  if (results == 1) return 1;
  uint64_t count = 1;
  for (uint64_t points = count_tuples(type.domain()); points > 0 && count < kManyValues; --points)
    count *= results;
  return std::min(count, kManyValues);
}

uint64_t count_values(Type type) {
  switch (type.kind()) {
    case TypeKind::Bool: return 2;
    case TypeKind::BitVector: return type.width() < 31 ? uint64_t{1} << type.width() : kManyValues;
    case TypeKind::Scalar: return std::min<uint64_t>(type.cardinality(), kManyValues);
    case TypeKind::Tuple: return count_tuples(type.children());
    case TypeKind::Function: return count_functions(type);
    default: return kManyValues;
  }
}

Value nth_value(Type type, uint64_t n);

/// The digits of n, in the base of the range's size, are the results at each point.
Function nth_function(Type type, uint64_t n) {
  // Requires n below the count of the type; with a single result only 0 qualifies, and the loop
  // would not end otherwise. For Bool to Bool, n = 2 has digits 0 and 1, so false maps to false
  // and true to true. Points past the last digit take the default, value 0.
  const uint64_t base = count_values(type.range());
  Function::Mappings mappings;
  for (uint64_t point = 0; n > 0; ++point, n /= base)
    mappings.emplace(nth_tuple(type.domain(), point), nth_value(type.range(), n % base));
  return {type, nth_value(type.range(), 0), std::move(mappings)};
}

Value nth_value(Type type, uint64_t n) {
  switch (type.kind()) {
    case TypeKind::Bool: return Value(n != 0);
    case TypeKind::Int:
    case TypeKind::Real: return Rational(n);
    case TypeKind::BitVector: return BitVector(type.width(), n);
    case TypeKind::Tuple: return Value(nth_tuple(type.children(), n));
    case TypeKind::Function: return nth_function(type, n);
    default: return Scalar{type, static_cast<uint32_t>(n)};
  }
}

}  // namespace

uint64_t count_tuples(std::span<const Type> types) {
  uint64_t count = 1;
  // Both factors are at most 2^31, so the product fits in 64 bits before the cap.
  for (size_t i = 0; i < types.size() && count < kManyValues; ++i) count *= count_values(types[i]);
  return std::min(count, kManyValues);
}

// The first component is the lowest digit: for Bool and a 2-bit vector, n = 5 gives true, then 2.
Value::Tuple nth_tuple(std::span<const Type> types, uint64_t n) {
  Value::Tuple components;
  for (Type type : types) {
    const uint64_t base = count_values(type);
    components.push_back(nth_value(type, n % base));
    n /= base;
  }
  return components;
}

}  // namespace norvi
