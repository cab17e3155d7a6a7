// The values that terms take in a model.
#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "numbers/bitvector.hpp"
#include "numbers/real.hpp"
#include "terms/collection.hpp"
#include "terms/term.hpp"

namespace norvi {

/// An element of a scalar or uninterpreted type.
struct Scalar {
  Type type;
  uint32_t index;

  friend auto operator<=>(const Scalar&, const Scalar&) = default;
};

class Function;

class Value {
 public:
  using Tuple = std::vector<Value>;

  explicit Value(bool value) : value_(value) {}
  Value(Rational value) : value_(Real(std::move(value))) {}
  Value(Real value) : value_(std::move(value)) {}
  Value(BitVector value) : value_(std::move(value)) {}
  Value(Scalar value) : value_(value) {}
  explicit Value(Tuple components);
  Value(Function function);

  /// What an unknown of this type is worth where a model leaves it open.
  static Value default_of(Type type);
  /// Nothing unless the term is a constant or a tuple of constants.
  static std::optional<Value> of_constant(Term t);
  /// The null term if an irrational number or a function is inside.
  Term to_term() const;

  qval_tag_t tag() const;
  bool boolean() const { return std::get<bool>(value_); }
  const Real& real() const { return std::get<Real>(value_); }
  const BitVector& bitvector() const { return std::get<BitVector>(value_); }
  const Scalar& scalar() const { return std::get<Scalar>(value_); }
  const Tuple& tuple() const { return *std::get<std::shared_ptr<const Tuple>>(value_); }
  const Function& function() const { return *std::get<std::shared_ptr<const Function>>(value_); }

  void add_roots(Roots& roots) const;

  /// A total order on the values of one type. Functions are equal when they agree everywhere.
  friend std::strong_ordering operator<=>(const Value& a, const Value& b);
  friend bool operator==(const Value& a, const Value& b) { return (a <=> b) == 0; }

 private:
  std::variant<bool, Real, BitVector, Scalar, std::shared_ptr<const Tuple>,
               std::shared_ptr<const Function>>
      value_;
};

}  // namespace norvi
