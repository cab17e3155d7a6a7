// The point around which a cell is built, and what polynomials do there.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "numbers/real.hpp"
#include "projection/nonlinear/algebraic_memo.hpp"
#include "projection/nonlinear/polynomial.hpp"

namespace norvi::nonlinear {

class Sample {
 public:
  explicit Sample(std::vector<Real> values, AlgebraicMemo* memo = nullptr)
      : values_(std::move(values)), memo_(memo) {}

  const Real& operator[](Variable x) const { return values_[x]; }
  /// The same point with another value for x.
  Sample moved(Variable x, Real value) const;

  int sign(const Polynomial& p) const;
  /// The degree of the field that the values of p's variables other than x span, at most. Roots of
  /// one polynomial of degree n are counted as n, n - 1, n - 2 and so on, since each is a root of
  /// what is left of that polynomial once the others are divided out: three roots of a cubic span
  /// at most six, not twenty-seven.
  uint64_t field_degree(const Polynomial& p, std::optional<Variable> x = std::nullopt) const;
  /// The distinct real roots in x, in increasing order, with the other variables at the sample.
  /// The leading coefficient must not vanish there.
  std::vector<Real> roots(const Polynomial& p, Variable x) const;

 private:
  Polynomial without_rationals(const Polynomial& p, std::optional<Variable> spared) const;
  AlgebraicMemo::Key key(const Polynomial& rest, std::optional<Variable> x) const;
  std::vector<Real> isolate(const Polynomial& rest, Variable x) const;

  std::vector<Real> values_;
  AlgebraicMemo* memo_;
  mutable std::map<Polynomial, int> signs_;
};

}  // namespace norvi::nonlinear
