// Real algebraic numbers, exactly. A rational is held as one and never touches Z3, which
// represents the others.
#pragma once

#include <compare>
#include <cstdint>
#include <variant>
#include <vector>

#include "numbers/rational.hpp"
#include "numbers/z3_runtime.hpp"

namespace norvi {

/// The only root of a polynomial between two dyadic rationals, neither of which is a root.
struct IsolatedRoot {
  std::vector<Integer> coefficients;  ///< the constant one first
  Rational lower;
  Rational upper;
};

class Real {
 public:
  Real(Rational value = 0) : value_(std::move(value)) {}
  /// From a rational or algebraic numeral.
  static Real from_z3(Z3_ast numeral);
  /// Fails unless the interval holds exactly one root.
  static Real from_root(const IsolatedRoot& root);

  bool is_rational() const { return std::holds_alternative<Rational>(value_); }
  const Rational& rational() const { return std::get<Rational>(value_); }
  bool is_integer() const { return is_rational() && norvi::is_integer(rational()); }
  int sign() const;
  Integer floor() const;
  double to_double() const;
  /// Of an irrational number.
  IsolatedRoot to_root() const;
  /// Of its minimal polynomial: 1 for a rational number.
  uint32_t degree() const;
  /// Its coefficients, the constant one first, as to_root gives them.
  std::vector<Integer> minimal_polynomial() const;
  /// A numeral of sort Real.
  Z3Ast to_z3() const;

  Real power(uint32_t exponent) const;
  Real operator-() const;
  friend Real operator+(const Real& a, const Real& b);
  friend Real operator-(const Real& a, const Real& b);
  friend Real operator*(const Real& a, const Real& b);
  /// The divisor is not zero.
  friend Real operator/(const Real& a, const Real& b);
  friend std::strong_ordering operator<=>(const Real& a, const Real& b);
  friend bool operator==(const Real& a, const Real& b) { return (a <=> b) == 0; }

 private:
  std::variant<Rational, Z3Ast> value_;
};

}  // namespace norvi
