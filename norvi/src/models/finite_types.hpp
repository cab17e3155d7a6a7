// Counting and listing the values of a small type.
#pragma once

#include <cstdint>
#include <span>

#include "models/value.hpp"

namespace norvi {

/// Stands for every count that is at least this, infinity included.
inline constexpr uint64_t kManyValues = uint64_t{1} << 31;

/// Of the tuples with components of these types.
uint64_t count_tuples(std::span<const Type> types);
Value::Tuple nth_tuple(std::span<const Type> types, uint64_t n);

}  // namespace norvi
