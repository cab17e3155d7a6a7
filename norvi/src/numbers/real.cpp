// Every operation tries the rational case first, so that only an irrational operand reaches Z3.
#include "numbers/real.hpp"

#include <algorithm>
#include <ranges>

#include "base/failure.hpp"

namespace norvi {
namespace {

/// The sort lives as long as the context does.
Z3_sort real_sort() { return Z3_mk_real_sort(z3()); }

// The operands' temporary references last until the operation has returned, and its result is
// wrapped before another call could free it. Going through from_z3 turns a rational result back
// into a plain one, as when the square root of 2 is multiplied by itself.
Real combine(Z3_ast (*operation)(Z3_context, Z3_ast, Z3_ast), const Real& a, const Real& b) {
  return Real::from_z3(Z3Ast(operation(z3(), a.to_z3(), b.to_z3())));
}

/// Dyadic bounds less than 10^-digits apart.
std::pair<Rational, Rational> enclose(Z3_ast irrational, unsigned digits) {
  return {rational_of(Z3Ast(Z3_get_algebraic_number_lower(z3(), irrational, digits))),
          rational_of(Z3Ast(Z3_get_algebraic_number_upper(z3(), irrational, digits)))};
}

// Builds the polynomial from its highest coefficient down: {-2, 0, 1} becomes ((0 * x + 1) * x +
// 0) * x - 2, which is x^2 - 2. The bound variable 0 is what Z3_algebraic_roots solves for when no
// other variables are given values.
Z3Ast horner_form(const std::vector<Integer>& coefficients) {
  const Z3Ast x = Z3_mk_bound(z3(), 0, real_sort());
  Z3Ast result = Real().to_z3();
  for (const Integer& coefficient : coefficients | std::views::reverse) {
    const Z3_ast factors[] = {result, x};
    // Each intermediate term is held by its own reference, because the next call could otherwise
    // free it.
    const Z3Ast product = Z3_mk_mul(z3(), 2, factors);
    const Z3Ast constant = z3_numeral(coefficient, real_sort());
    const Z3_ast summands[] = {product, constant};
    result = Z3_mk_add(z3(), 2, summands);
  }
  return result;
}

}  // namespace

Real Real::from_z3(Z3_ast numeral) {
  // Takes a reference before the next call, as the numeral may be one that Z3 has only just
  // returned.
  Z3Ast held = numeral;
  // Storing rationals as such is what lets is_rational look only at which alternative is held.
  if (!Z3_is_algebraic_number(z3(), held)) return rational_of(held);
  Real result;
  result.value_ = std::move(held);
  return result;
}

Real Real::from_root(const IsolatedRoot& root) {
  const auto is_nonzero = [](const Integer& c) { return c != 0; };
  // A polynomial without a nonzero coefficient above the constant has no single root to pick out:
  // it has none at all, or every number is one. An empty list is refused here too.
  if (std::ranges::none_of(root.coefficients | std::views::drop(1), is_nonzero))
    throw Failure{.code = MDL_CONSTRUCTION_FAILED};
  const Z3AstVector roots = Z3_algebraic_roots(z3(), horner_form(root.coefficients), 0, nullptr);
  std::vector<Real> inside;
  for (unsigned i = 0; i < Z3_ast_vector_size(z3(), roots); ++i) {
    Real candidate = from_z3(Z3_ast_vector_get(z3(), roots, i));
    // The bounds are exclusive. For x^2 - 2 between 1 and 2, the negative root is dropped and the
    // positive one kept.
    if (Real(root.lower) < candidate && candidate < Real(root.upper))
      inside.push_back(std::move(candidate));
  }
  if (inside.size() != 1) throw Failure{.code = MDL_CONSTRUCTION_FAILED};
  return inside.front();
}

int Real::sign() const {
  return is_rational() ? sgn(rational()) : Z3_algebraic_sign(z3(), to_z3());
}

Integer Real::floor() const {
  if (is_rational()) return norvi::floor(rational());
  // The upper bound is less than 1/10 above the number, so its floor is at most one too high. For
  // a number near 2.97 with an upper bound of 3.02, the candidate 3 is lowered to 2.
  Integer candidate = norvi::floor(enclose(to_z3(), 1).second);
  if (*this < Real(candidate)) --candidate;
  return candidate;
}

double Real::to_double() const {
  if (is_rational()) return rational().get_d();
  for (unsigned digits = 20;; digits *= 2) {
    const auto [lower, upper] = enclose(to_z3(), digits);
    // get_d truncates, so once both bounds give the same double, every number between them does
    // too. Until then the precision doubles: 20 digits, 40, 80 and so on.
    if (lower.get_d() == upper.get_d()) return lower.get_d();
  }
}

IsolatedRoot Real::to_root() const {
  auto [lower, upper] = enclose(to_z3(), 1);
  return {minimal_polynomial(), std::move(lower), std::move(upper)};
}

std::vector<Integer> Real::minimal_polynomial() const {
  // A fraction p/q is the root of q * x - p, so 3/4 gives {-3, 4}.
  if (is_rational()) return {-rational().get_num(), rational().get_den()};
  const Z3AstVector coefficients = Z3_algebraic_get_poly(z3(), to_z3());
  std::vector<Integer> result;
  for (unsigned i = 0; i < Z3_ast_vector_size(z3(), coefficients); ++i)
    result.push_back(rational_of(Z3_ast_vector_get(z3(), coefficients, i)).get_num());
  return result;
}

uint32_t Real::degree() const {
  if (is_rational()) return 1;
  const Z3AstVector coefficients = Z3_algebraic_get_poly(z3(), to_z3());
  // The list includes zero coefficients, so x^2 - 2 has three and degree 2.
  return Z3_ast_vector_size(z3(), coefficients) - 1;
}

Z3Ast Real::to_z3() const {
  return is_rational() ? z3_numeral(rational(), real_sort()) : std::get<Z3Ast>(value_);
}

Real Real::power(uint32_t exponent) const {
  if (is_rational()) return norvi::power(rational(), exponent);
  // These two exponents need no call to Z3.
  if (exponent <= 1) return exponent == 0 ? Real(1) : *this;
  return from_z3(Z3_algebraic_power(z3(), to_z3(), exponent));
}

Real Real::operator-() const { return is_rational() ? Real(-rational()) : Real() - *this; }

Real operator+(const Real& a, const Real& b) {
  if (a.is_rational() && b.is_rational()) return Real(a.rational() + b.rational());
  return combine(Z3_algebraic_add, a, b);
}

Real operator-(const Real& a, const Real& b) {
  if (a.is_rational() && b.is_rational()) return Real(a.rational() - b.rational());
  return combine(Z3_algebraic_sub, a, b);
}

Real operator*(const Real& a, const Real& b) {
  if (a.is_rational() && b.is_rational()) return Real(a.rational() * b.rational());
  return combine(Z3_algebraic_mul, a, b);
}

Real operator/(const Real& a, const Real& b) {
  if (a.is_rational() && b.is_rational()) return Real(a.rational() / b.rational());
  return combine(Z3_algebraic_div, a, b);
}

// An irrational operand on either side sends both to Z3, where the references keep them alive over
// several calls.
std::strong_ordering operator<=>(const Real& a, const Real& b) {
  if (a.is_rational() && b.is_rational()) return cmp(a.rational(), b.rational()) <=> 0;
  const Z3Ast x = a.to_z3();
  const Z3Ast y = b.to_z3();
  // The same handle means the same number, but different handles may also stand for equal ones, so
  // Z3 has to decide. With equality settled, not being less means being greater.
  if (x == y || Z3_algebraic_eq(z3(), x, y)) return std::strong_ordering::equal;
  return Z3_algebraic_lt(z3(), x, y) ? std::strong_ordering::less : std::strong_ordering::greater;
}

}  // namespace norvi
