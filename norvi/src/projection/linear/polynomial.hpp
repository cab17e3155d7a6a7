// The rows that elimination combines. They have integer coefficients and live outside the term
// table, which would otherwise keep every intermediate result.
#pragma once

#include <vector>

#include "models/evaluator.hpp"
#include "terms/term.hpp"

namespace norvi::linear {

struct Summand {
  Term monomial;
  Integer coefficient;

  friend bool operator<(const Summand& a, const Summand& b) {
    return a.monomial != b.monomial ? a.monomial < b.monomial : a.coefficient < b.coefficient;
  }
};

/// In the order of the monomials' handles, each once, none with a zero coefficient.
using Summands = std::vector<Summand>;

struct Polynomial {
  Summands summands;
  Integer constant;

  Polynomial(Integer value = 0) : constant(std::move(value)) {}
  Polynomial(Summands variable_part, Integer value)
      : summands(std::move(variable_part)), constant(std::move(value)) {}
  /// The term times the least positive number that clears its denominators.
  static Polynomial of(Term t);

  bool is_constant() const { return summands.empty(); }
  Real value(Evaluator& evaluator) const;
  Term to_term() const;

  /// Entry i is the coefficient of x^i.
  std::vector<Polynomial> coefficients_in(Term x) const;
};

Polynomial operator+(Polynomial a, Polynomial b);
Polynomial operator-(Polynomial a);
Polynomial operator*(const Polynomial& a, const Polynomial& b);

/// A value for a variable, with a denominator that is positive in the model.
struct Fraction {
  Polynomial numerator;
  Polynomial denominator;
};

/// The polynomial with these coefficients at the fraction, times the power of the denominator that
/// makes it a polynomial again.
Polynomial value_at(const std::vector<Polynomial>& coefficients, const Fraction& x);

/// The greatest common divisor of the coefficients, or 0 if there is none.
Integer content(const Summands& summands);

}  // namespace norvi::linear
