// The point around which a cell is built, and what polynomials do there.
#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "numbers/real.hpp"
#include "projection/nonlinear/polynomial.hpp"

namespace norvi::nonlinear {

/// What was computed at irrational points. A search asks the same of the same point many times
/// over, and again at each of its rounds, and each answer can take Z3's algebraic numbers a second.
/// It holds nothing of a ring, so that it can outlive the searches that fill it.
class AlgebraicMemo {
 public:
  /// The polynomial once the rational coordinates are substituted, by its monomials; the
  /// variable solved for, if any; and the values of the others in order.
  using Key = std::tuple<std::vector<std::pair<Integer, std::vector<ulong>>>,
                         std::optional<Variable>, std::vector<Real>>;

  template <class Result, class Compute>
  Result recall(std::map<Key, Result>& known, Key&& key, Compute compute) {
    if (const auto found = known.find(key); found != known.end()) return found->second;
    Result result = compute();
    if (known.size() >= kCapacity) known.clear();
    known.emplace(std::move(key), result);
    return result;
  }

  std::map<Key, int> signs;
  std::map<Key, std::vector<Real>> roots;

 private:
  static constexpr size_t kCapacity = 50'000;
};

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
