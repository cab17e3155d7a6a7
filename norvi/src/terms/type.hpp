// Types: handles into a table in which equal structure is stored once.
#pragma once

#include <norvi.h>

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace norvi {

enum class TypeKind : uint8_t {
  Bool,
  Int,
  Real,
  BitVector,
  Scalar,
  Uninterpreted,
  Tuple,
  Function
};

class Type {
 public:
  /// The null type.
  constexpr Type() = default;
  constexpr explicit Type(type_t handle) : handle_(handle) {}
  /// Fails unless the handle names a live type.
  static Type checked(type_t handle);

  constexpr type_t handle() const { return handle_; }
  constexpr bool is_null() const { return handle_ < 0; }

  TypeKind kind() const;
  constexpr bool is_bool() const { return handle_ == 0; }
  constexpr bool is_int() const { return handle_ == 1; }
  constexpr bool is_real() const { return handle_ == 2; }
  constexpr bool is_arithmetic() const { return is_int() || is_real(); }
  bool is_bitvector() const { return kind() == TypeKind::BitVector; }

  uint32_t width() const;
  uint32_t cardinality() const;  ///< of a scalar type
  /// A tuple's components; a function's domain and then its range.
  std::span<const Type> children() const;
  std::span<const Type> domain() const { return children().first(children().size() - 1); }
  Type range() const { return children().back(); }

  friend constexpr auto operator<=>(Type, Type) = default;

 private:
  type_t handle_ = NULL_TYPE;
};

inline constexpr Type bool_type{0};
inline constexpr Type int_type{1};
inline constexpr Type real_type{2};

/// Types are walked recursively, so one nested deeper than this is refused.
inline constexpr uint32_t max_type_depth = 1000;

// Like the term builders, these check their arguments and throw a Failure.
Type bv_type(uint64_t width);
Type new_scalar_type(uint32_t cardinality);
Type new_uninterpreted_type();
Type tuple_type(std::span<const Type> components);
Type function_type(std::span<const Type> domain, Type range);

/// The least type that contains both, or the null type.
Type common_supertype(Type a, Type b);
inline bool is_subtype(Type a, Type b) { return a == b || common_supertype(a, b) == b; }

}  // namespace norvi
