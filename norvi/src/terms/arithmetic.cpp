/*
 * Builds arithmetic terms in one normal form by collecting monomials in a Sum and turning that
 * back into a term. Constant operands are folded at once. Quotients, remainders, roundings and
 * absolute values become nodes of their own only for what the rules here cannot fold, and such a
 * node then serves as a monomial in later sums. Products and powers expand through mk_mul, which
 * bounds the work, except that a power of a single monomial needs no expansion.
 */
#include "terms/arithmetic.hpp"

#include "base/failure.hpp"
#include "terms/power_product.hpp"
#include "terms/require.hpp"
#include "terms/sum.hpp"
#include "terms/term_table.hpp"

namespace norvi {
namespace {

using term_table::intern;

/// The most pairs of monomials that one multiplication may expand into.
constexpr size_t kMaxExpansion = 1 << 20;

Term scaled(Term a, const Rational& factor) { return Sum().add(a, factor).to_term(); }

bool is_nonzero_constant(Term t) { return t.is_constant() && t.number() != 0; }

void require_arithmetic(Term a, Term b) {
  norvi::require_arithmetic(a);
  norvi::require_arithmetic(b);
}

/// dividend = divisor * quotient + rest
struct Split {
  Term quotient;
  Term rest;
};

/// Takes out of the dividend what is plainly a multiple of the positive divisor, so that dividends
/// that differ by such a multiple share one quotient and one remainder.
Split split_multiples(Term dividend, const Rational& divisor) {
  Sum whole(dividend), quotient, rest;
  for (const auto& [monomial, coefficient] : whole.summands()) {
    // Only an integer monomial leaves an integer quotient. For 6x + 2y + 7 over 3, with x and y
    // integers, 6x goes out as 2x, 2y stays whole, and 7 splits into 2 and 1: the quotient is 2x +
    // 2 and the rest 2y + 1.
    if (monomial.type().is_int() && divides(divisor, coefficient)) {
      quotient.add(monomial, coefficient / divisor);
    } else {
      rest.add(monomial, coefficient);
    }
  }
  quotient.add_constant(euclidean_quotient(whole.constant(), divisor));
  rest.add_constant(euclidean_remainder(whole.constant(), divisor));
  return {quotient.to_term(), rest.to_term()};
}

Term remainder_node(Term a, Term b) {
  return intern(NORVI_IMOD, common_supertype(a.type(), b.type()), {a, b});
}

Term rounding(Kind kind, Integer (*round)(const Rational&), Term a) {
  norvi::require_arithmetic(a);
  if (a.type().is_int()) return a;
  return a.is_constant() ? mk_number(round(a.number())) : intern(kind, int_type, {a});
}

}  // namespace

Term mk_number(const Rational& value) {
  return term_table::intern_number(is_integer(value) ? int_type : real_type, value);
}

Term mk_add(Term a, Term b) {
  require_arithmetic(a, b);
  return Sum(a).add(b).to_term();
}

Term mk_sub(Term a, Term b) {
  require_arithmetic(a, b);
  return Sum(a).add(b, -1).to_term();
}

Term mk_neg(Term a) {
  require_arithmetic(a);
  return scaled(a, -1);
}

Term mk_mul(Term a, Term b) {
  require_arithmetic(a, b);
  if (a.is_constant()) return scaled(b, a.number());
  if (b.is_constant()) return scaled(a, b.number());
  Sum left(a), right(b), product;
  if (left.summands().size() * right.summands().size() > kMaxExpansion)
    throw Failure{.code = DEGREE_OVERFLOW, .term1 = a.handle(), .term2 = b.handle()};
  for (const auto& [m, c] : left.summands()) {
    for (const auto& [n, d] : right.summands())
      product.add(PowerProduct().multiply(m).multiply(n).to_term(), c * d);
    if (right.constant() != 0) product.add(m, c * right.constant());
  }
  // Adding the whole of b also covers the product of the two constants: (x + 2)(y + 3) collects
  // xy, then 3x, then 2y + 6.
  if (left.constant() != 0) product.add(b, left.constant());
  return product.to_term();
}

Term mk_power(Term a, uint32_t exponent) {
  require_arithmetic(a);
  if (exponent == 0) return mk_number(1);
  if (exponent == 1) return a;
  if (a.is_constant()) return mk_number(power(a.number(), exponent));
  // One monomial without a constant is raised directly: (2x)^3 becomes 8x^3.
  if (Sum sum(a); sum.summands().size() == 1 && sum.constant() == 0) {
    const auto& [monomial, coefficient] = sum.summands()[0];
    const Term product = PowerProduct().multiply(monomial, exponent).to_term();
    return scaled(product, power(coefficient, exponent));
  }
  // Halving keeps the number of multiplications logarithmic in the exponent: (x + 1)^5 takes (x +
  // 1)^2, squares it, and multiplies by x + 1 once more.
  const Term half = mk_power(a, exponent / 2);
  const Term square = mk_mul(half, half);
  return exponent % 2 ? mk_mul(square, a) : square;
}

Term mk_sum(TermSpan args) {
  Sum sum;
  for (Term arg : args) {
    require_arithmetic(arg);
    sum.add(arg);
  }
  return sum.to_term();
}

Term mk_product(TermSpan args) {
  Term product = mk_number(1);
  for (Term arg : args) product = mk_mul(product, arg);
  return product;
}

Term mk_linear_combination(std::span<const Rational> coefficients, TermSpan terms) {
  Sum sum;
  // Needs at least as many coefficients as terms.
  for (size_t i = 0; i < terms.size(); ++i) {
    require_arithmetic(terms[i]);
    sum.add(terms[i], coefficients[i]);
  }
  return sum.to_term();
}

Term mk_division(Term a, Term b) {
  require_arithmetic(a, b);
  if (is_nonzero_constant(b)) return scaled(a, 1 / b.number());
  return intern(NORVI_RDIV, real_type, {a, b});
}

Term mk_idiv(Term a, Term b) {
  require_arithmetic(a, b);
  if (!is_nonzero_constant(b)) return intern(NORVI_IDIV, int_type, {a, b});
  // Negating the divisor only negates a Euclidean quotient: 7 over -2 is -(7 over 2) = -3. From
  // here on the divisor is positive, as split_multiples requires.
  if (b.number() < 0) return mk_neg(mk_idiv(a, mk_neg(b)));
  const auto [quotient, rest] = split_multiples(a, b.number());
  // A constant rest is at least 0 and below b, so it adds nothing to the quotient.
  if (rest.is_constant()) return quotient;
  return mk_add(quotient, intern(NORVI_IDIV, int_type, {rest, b}));
}

Term mk_imod(Term a, Term b) {
  require_arithmetic(a, b);
  if (!is_nonzero_constant(b)) return remainder_node(a, b);
  const Term modulus = mk_abs(b);
  const Term rest = split_multiples(a, modulus.number()).rest;
  // A rest that is already a remainder by this modulus is within range, and taking the remainder
  // again would only nest an equal term.
  if (rest.is_constant() || (rest.kind() == NORVI_IMOD && rest[1] == modulus)) return rest;
  return remainder_node(rest, modulus);
}

Term mk_abs(Term a) {
  require_arithmetic(a);
  if (a.is_constant()) return mk_number(abs(a.number()));
  return a.kind() == NORVI_ABS ? a : intern(NORVI_ABS, a.type(), {a});
}

Term mk_floor(Term a) { return rounding(NORVI_FLOOR, floor, a); }
Term mk_ceil(Term a) { return rounding(NORVI_CEIL, ceil, a); }

}  // namespace norvi
