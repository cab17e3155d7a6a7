// Rational coordinates are substituted here. Z3 is asked only about what is then left: signs at
// irrational points, and roots that a division does not give.
#include "projection/nonlinear/sample.hpp"

#include <algorithm>

namespace norvi::nonlinear {
namespace {

/// num^i * den^(degree - i) for each i: the powers of a value, cleared of denominators.
std::vector<Integer> scaled_powers(const Rational& value, long degree) {
  std::vector<Integer> powers(degree + 1);
  mpz_pow_ui(powers[0].get_mpz_t(), value.get_den_mpz_t(), degree);
  // For 3/2 and degree 2 this gives 4, 6, 9. Each division is exact, because powers[i - 1] still
  // holds den^(degree - i + 1).
  for (long i = 1; i <= degree; ++i) powers[i] = powers[i - 1] / value.get_den() * value.get_num();
  return powers;
}

Integer value_of(const Polynomial& constant) {
  // Zero has no monomials, so front() would have nothing to refer to.
  return constant.is_zero() ? 0 : constant.monomials().front().coefficient;
}

Z3Ast join(Z3_ast (*operation)(Z3_context, unsigned, const Z3_ast*),
           const std::vector<Z3Ast>& operands) {
  const std::vector<Z3_ast> raw(operands.begin(), operands.end());
  return raw.size() == 1 ? raw.front() : operation(z3(), raw.size(), raw.data());
}

/// Z3 numbers the variables of a polynomial by their positions in `order`.
Z3Ast to_z3(const Polynomial& p, const std::vector<Variable>& order) {
  const Z3_sort sort = Z3_mk_real_sort(z3());
  std::vector<Z3Ast> summands;
  for (const auto& [coefficient, exponents] : p.monomials()) {
    std::vector<Z3Ast> factors{z3_numeral(coefficient, sort)};
    // Powers are written as repeated factors: 5x^2y in the order x, y becomes 5 * v0 * v0 * v1. A
    // variable left out of the order would be dropped silently.
    for (size_t i = 0; i < order.size(); ++i)
      factors.insert(factors.end(), exponents[order[i]], Z3Ast(Z3_mk_bound(z3(), i, sort)));
    summands.push_back(join(Z3_mk_mul, factors));
  }
  return join(Z3_mk_add, summands);
}

/// The numerals stay alive in the sample.
std::vector<Z3_ast> irrational_values(const Sample& sample, const std::vector<Variable>& order) {
  std::vector<Z3_ast> values;
  // The order must be the one given to to_z3, so that position i means the same variable in both.
  for (Variable x : order) values.push_back(sample[x].to_z3());
  return values;
}

int irrational_sign(const Polynomial& p, const Sample& sample) {
  const std::vector<Variable> order = p.variables();
  std::vector<Z3_ast> values = irrational_values(sample, order);
  // Z3 returns the sign here, not the value.
  return Z3_algebraic_eval(z3(), to_z3(p, order), values.size(), values.data());
}

}  // namespace

Sample Sample::moved(Variable x, Real value) const {
  // The memo is shared because its keys include the values, but the known signs belong to the old
  // point and are not carried over.
  Sample result(values_, memo_);
  result.values_[x] = std::move(value);
  return result;
}

/// A positive multiple of the result of the substitution.
Polynomial Sample::without_rationals(const Polynomial& p, std::optional<Variable> spared) const {
  std::vector<Monomial> monomials = p.monomials();
  for (Variable x : p.variables()) {
    if (x == spared || !values_[x].is_rational()) continue;
    // Monomials without x are scaled too, by den^degree, so the whole polynomial gains one
    // positive factor, and signs and roots survive. With x = 3/2, x^2 - y becomes 9 - 4y.
    const std::vector<Integer> powers = scaled_powers(values_[x].rational(), p.degree(x));
    for (Monomial& monomial : monomials)
      monomial.coefficient *= powers[std::exchange(monomial.exponents[x], 0)];
  }
  // Monomials that differed only in substituted variables now coincide, and the constructor merges
  // them.
  return Polynomial(p.ring(), monomials);
}

AlgebraicMemo::Key Sample::key(const Polynomial& rest, std::optional<Variable> x) const {
  std::vector<std::pair<Integer, std::vector<ulong>>> monomials;
  for (auto& [coefficient, exponents] : rest.monomials())
    monomials.emplace_back(std::move(coefficient), std::move(exponents));
  // Only variables that occur in the rest contribute a value, so samples that differ elsewhere
  // share an entry.
  std::vector<Real> values;
  for (Variable y : rest.variables())
    if (y != x) values.push_back(values_[y]);
  return {std::move(monomials), x, std::move(values)};
}

int Sample::sign(const Polynomial& p) const {
  // This map is keyed by p itself and serves one point; the memo is keyed by the reduced
  // polynomial and its values, so it can serve several.
  if (const auto known = signs_.find(p); known != signs_.end()) return known->second;
  const Polynomial rest = without_rationals(p, std::nullopt);
  // With x = 1/2, 4x - 3 becomes 4 - 6 = -2, and the sign is -1.
  if (rest.is_constant()) return signs_[p] = sgn(value_of(rest));
  if (!memo_) return signs_[p] = irrational_sign(rest, *this);
  return signs_[p] = memo_->recall(memo_->signs, key(rest, std::nullopt),
                                   [&] { return irrational_sign(rest, *this); });
}

/// Beyond a thousand, the degree only tells that nothing is to be computed over the field.
uint64_t Sample::field_degree(const Polynomial& p, std::optional<Variable> x) const {
  constexpr uint64_t kHighest = 1'000;
  std::map<std::vector<Integer>, uint32_t> roots_of;
  uint64_t degree = 1;
  for (Variable y : p.variables()) {
    if (y == x || values_[y].is_rational()) continue;
    const uint32_t n = values_[y].degree();
    // Counts the earlier variables with this minimal polynomial, then records this one.
    const uint32_t others = roots_of[values_[y].minimal_polynomial()]++;
    // The inner minimum stops the unsigned subtraction from wrapping when values repeat: a third
    // root of a quadratic counts as 1, not as a huge number. Capping at each step keeps the
    // product within 64 bits.
    degree = std::min(kHighest, degree * std::max<uint32_t>(1, n - std::min(n, others)));
  }
  return degree;
}

std::vector<Real> Sample::roots(const Polynomial& p, Variable x) const {
  if (p.degree(x) < 1) return {};
  const Polynomial rest = without_rationals(p, x);
  std::vector<Variable> order = rest.variables();
  std::erase(order, x);
  // The scale from the substitution cancels in the quotient: 2x - 3 gives 3/2 without Z3.
  if (order.empty() && rest.degree(x) == 1)
    return {ratio(-value_of(rest.coefficient(x, 0)), value_of(rest.coefficient(x, 1)))};

  if (!memo_) return isolate(rest, x);
  return memo_->recall(memo_->roots, key(rest, x), [&] { return isolate(rest, x); });
}

std::vector<Real> Sample::isolate(const Polynomial& rest, Variable x) const {
  std::vector<Variable> order = rest.variables();
  std::erase(order, x);
  std::vector<Z3_ast> values = irrational_values(*this, order);
  // x goes last and gets no value, since Z3 solves for the variable that follows the given values.
  order.push_back(x);
  const Z3AstVector found =
      Z3_algebraic_roots(z3(), to_z3(rest, order), values.size(), values.data());
  std::vector<Real> result;
  for (unsigned i = 0; i < Z3_ast_vector_size(z3(), found); ++i)
    result.push_back(Real::from_z3(Z3_ast_vector_get(z3(), found, i)));
  // Crossings and the witness search these roots by bisection, so they must be in order.
  std::ranges::sort(result);
  return result;
}

}  // namespace norvi::nonlinear
