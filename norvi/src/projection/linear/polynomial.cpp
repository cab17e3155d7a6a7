/*
 * Does exact arithmetic on polynomials with integer coefficients, whose summands stay sorted by
 * monomial. Terms are converted by clearing denominators, split into coefficients of one variable,
 * and recombined when a fraction replaces that variable. Sorting and the absence of zero
 * coefficients are what addition by merging and the test for a constant rely on, so each operation
 * has to preserve them.
 */
#include "projection/linear/polynomial.hpp"

#include <algorithm>

#include "terms/arithmetic.hpp"
#include "terms/sum.hpp"

namespace norvi::linear {
namespace {

/// A monomial as x^degree times a cofactor, which is null in place of 1.
struct Split {
  uint32_t degree;
  Term cofactor;
};

// For x this takes x^2 * y to degree 2 with cofactor y, x^3 to degree 3 with a null cofactor, and
// y to degree 0 with itself.
Split split(Term monomial, Term x) {
  if (monomial == x) return {1, Term()};
  if (monomial.kind() != NORVI_POWER_PRODUCT || std::ranges::count(monomial.children(), x) == 0)
    return {0, monomial};
  uint32_t degree = 0;
  Terms others;
  for (size_t i = 0; i < monomial.arity(); ++i) {
    if (monomial[i] == x)
      degree = monomial.exponent(i);
    else
      others.push_back(mk_power(monomial[i], monomial.exponent(i)));
  }
  return {degree, others.empty() ? Term() : mk_product(others)};
}

Polynomial scaled(const Polynomial& p, const Integer& factor) {
  // Multiplying through would leave zero coefficients, which the summands must not hold.
  if (factor == 0) return {};
  Polynomial result(p.constant * factor);
  result.summands.reserve(p.summands.size());
  for (const auto& [monomial, coefficient] : p.summands)
    result.summands.push_back({monomial, coefficient * factor});
  return result;
}

}  // namespace

Polynomial Polynomial::of(Term t) {
  if (t.is_constant()) return t.number().get_num();
  if (t.kind() != NORVI_ARITH_SUM) return {{{t, 1}}, 0};
  // For x/2 + y/3 + 1/4 the scale grows from 4 to 12, and the result is 6x + 4y + 3.
  Integer scale = t.constant_part().get_den();
  for (size_t i = 0; i < t.arity(); ++i)
    if (!is_integer(t.coefficient(i))) scale = lcm(scale, t.coefficient(i).get_den());
  const auto cleared = [&](const Rational& q) -> Integer {
    return scale == 1 ? q.get_num() : q.get_num() * (scale / q.get_den());
  };
  Polynomial result(cleared(t.constant_part()));
  result.summands.reserve(t.arity());
  for (size_t i = 0; i < t.arity(); ++i)
    result.summands.push_back({t[i], cleared(t.coefficient(i))});
  return result;
}

Real Polynomial::value(Evaluator& evaluator) const {
  // Rational parts are summed apart, so the costlier Real addition is needed per summand only for
  // irrational values.
  Rational rational_part = constant;
  Real irrational_part;
  for (const auto& [monomial, coefficient] : summands) {
    const Real& factor = evaluator(monomial).real();
    if (factor.is_rational())
      rational_part += factor.rational() * coefficient;
    else
      irrational_part = irrational_part + factor * Rational(coefficient);
  }
  return irrational_part + rational_part;
}

Term Polynomial::to_term() const {
  Sum sum;
  for (const auto& [monomial, coefficient] : summands) sum.add(monomial, coefficient);
  return sum.add_constant(constant).to_term();
}

std::vector<Polynomial> Polynomial::coefficients_in(Term x) const {
  // Entries 0 and 1 exist even if x does not occur, so callers may read both. 3x^2 * y + 2x + y +
  // 5 gives y + 5, 2 and 3y.
  std::vector<Polynomial> result(2);
  result[0].constant = constant;
  result[0].summands.reserve(summands.size());
  for (const auto& [monomial, coefficient] : summands) {
    const auto [degree, cofactor] = split(monomial, x);
    if (degree >= result.size()) result.resize(size_t{degree} + 1);
    if (cofactor.is_null())
      result[degree].constant = coefficient;
    else
      result[degree].summands.push_back({cofactor, coefficient});
  }
  // Removing x can change the order of the monomials. Entry 0 keeps its monomials unchanged and so
  // stays sorted.
  for (size_t i = 1; i < result.size(); ++i)
    std::ranges::sort(result[i].summands, {}, &Summand::monomial);
  return result;
}

Polynomial operator+(Polynomial a, Polynomial b) {
  Summands merged;
  merged.reserve(a.summands.size() + b.summands.size());
  auto next = b.summands.begin();
  for (Summand& summand : a.summands) {
    for (; next != b.summands.end() && next->monomial < summand.monomial; ++next)
      merged.push_back(std::move(*next));
    if (next != b.summands.end() && next->monomial == summand.monomial)
      summand.coefficient += next++->coefficient;
    // Opposite coefficients cancel here, so that is_constant() recognises a sum without variables.
    if (summand.coefficient != 0) merged.push_back(std::move(summand));
  }
  std::move(next, b.summands.end(), std::back_inserter(merged));
  return {std::move(merged), a.constant + b.constant};
}

Polynomial operator-(Polynomial a) {
  for (Summand& summand : a.summands) summand.coefficient = -summand.coefficient;
  a.constant = -a.constant;
  return a;
}

Polynomial operator*(const Polynomial& a, const Polynomial& b) {
  // A constant factor avoids the term table, which the general product below goes through.
  if (a.is_constant()) return scaled(b, a.constant);
  if (b.is_constant()) return scaled(a, b.constant);
  return Polynomial::of(mk_mul(a.to_term(), b.to_term()));
}

Polynomial value_at(const std::vector<Polynomial>& coefficients, const Fraction& x) {
  Polynomial result = coefficients.back();
  Polynomial scale = x.denominator;
  // Horner's scheme with a growing power of the denominator: c, b, a at n/d give a*n + b*d, then
  // a*n^2 + b*n*d + c*d^2. The list must not be empty.
  for (size_t i = coefficients.size() - 1; i-- > 0;) {
    result = result * x.numerator + coefficients[i] * scale;
    if (i > 0) scale = scale * x.denominator;
  }
  return result;
}

Integer content(const Summands& summands) {
  Integer divisor;
  for (const Summand& summand : summands) {
    // Starting from 0, the gcd takes the first coefficient's magnitude, so the result is never
    // negative and callers add a sign themselves.
    divisor = gcd(divisor, summand.coefficient);
    if (divisor == 1) break;
  }
  return divisor;
}

}  // namespace norvi::linear
