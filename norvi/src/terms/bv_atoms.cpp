/*
 * Builds equalities and orders of bit-vectors, and decides them outright when constant bits or
 * arithmetic suffice. mk_bveq subtracts one side from the other if either is a sum, and otherwise
 * compares bit by bit before it makes an atom. The orders compare the ranges that constant bits
 * leave open, and turn into an equality when the ranges meet in a single value.
 */
#include "terms/bv_atoms.hpp"

#include <algorithm>

#include "terms/boolean.hpp"
#include "terms/bv_arithmetic.hpp"
#include "terms/bv_bits.hpp"
#include "terms/require.hpp"
#include "terms/sum.hpp"
#include "terms/term_table.hpp"

namespace norvi {
namespace {

Term atom(Kind kind, Term a, Term b) { return term_table::intern(kind, bool_type, {a, b}); }

bool shows_bits(Term t) { return t.is_constant() || t.kind() == NORVI_BV_ARRAY; }

/// The truth of a = b, if the bits contradict each other or it comes down to one literal.
Term compare_bits(Term a, Term b) {
  // The one literal that the undecided bits have come down to; true_term means none yet. [p, p]
  // against the constant bits 1, 0 gives p and then !p, a contradiction. Once `several` is set the
  // loop still goes on, because a later bit may yet prove the sides different.
  Term literal = true_term;
  bool several = false;
  for (uint32_t i = 0; i < a.width(); ++i) {
    const Term x = mk_bit(a, i), y = mk_bit(b, i);
    if (x == !y) return false_term;
    if (x == y) continue;
    const Term same = x.is_constant() || y.is_constant() ? mk_iff(x, y) : Term();
    if (!same.is_null() && same == !literal) return false_term;
    several |= same.is_null() || (literal != true_term && literal != same);
    if (!several) literal = same;
  }
  return several ? Term() : literal;
}

/// An equality between sides that have nothing left to cancel.
Term plain_equality(Term a, Term b) {
  if (shows_bits(a) && shows_bits(b))
    if (const Term truth = compare_bits(a, b); !truth.is_null()) return truth;
  // Ordering the sides makes a = b and b = a the same term.
  return atom(NORVI_EQ_TERM, std::min(a, b), std::max(a, b));
}

/// coefficient * monomial = value, for an odd coefficient.
Term solve_odd(Term monomial, const Integer& coefficient, const Integer& value) {
  Integer inverse;
  const Integer modulus = Integer(1) << monomial.width();
  // An odd number has an inverse modulo 2^width. At width 4, 3*x = 6 has the inverse 11, and 6 *
  // 11 = 66 gives x = 2.
  mpz_invert(inverse.get_mpz_t(), coefficient.get_mpz_t(), modulus.get_mpz_t());
  return plain_equality(monomial, mk_bv_constant(monomial.width(), value * inverse));
}

/// Whether the constant has a low bit set that every coefficient lacks.
bool parity_forbids_zero(Sum& p) {
  // 4*x + 8*y + 2 is never 0, since the other summands are multiples of 4. For a zero constant
  // mpz_scan1 finds no bit and returns its largest value, so the test fails as it must.
  const auto trailing_zeros = [](const Rational& q) { return mpz_scan1(q.get_num_mpz_t(), 0); };
  return std::ranges::all_of(p.summands(), [&](const Sum::Summand& summand) {
    return trailing_zeros(p.constant()) < trailing_zeros(summand.coefficient);
  });
}

/// p = 0, with the monomials of `left` on one side and all else on the other.
Term balanced_equality(Sum& p, Sum& left, Type type) {
  Sum lhs(type), rhs(type);
  for (const auto& [monomial, coefficient] : p.summands()) {
    // The search relies on the summands being sorted by monomial.
    if (std::ranges::binary_search(left.summands(), monomial, {}, &Sum::Summand::monomial)) {
      lhs.add(monomial, coefficient);
    } else {
      rhs.add(monomial, -coefficient);
    }
  }
  return mk_bveq(lhs.to_term(), rhs.add_constant(-p.constant()).to_term());
}

struct Range {
  Integer low, high;
};

/// What a term's constant bits say of its value.
Range range_of(Term t, bool is_signed) {
  const uint32_t width = t.width();
  const auto extreme = [&](bool highest) {
    const BitVector value = BitVector::from_bits(width, [&](uint32_t i) {
      // A word that shows no bits stands in for each of its bits, as it is no constant. An unknown
      // bit takes the value that makes the word extreme, which is reversed for a sign bit: the
      // signed bits [p, 1, q], lowest first, range from -2 to 3.
      const Term bit = shows_bits(t) ? mk_bit(t, i) : t;
      return bit.is_constant() ? bit == true_term : highest != (is_signed && i + 1 == width);
    });
    return is_signed ? value.as_signed() : value.as_unsigned();
  };
  return {extreme(false), extreme(true)};
}

Term at_least(Kind kind, Term a, Term b) {
  require_same_width(a, b);
  if (a == b) return true_term;
  if (!shows_bits(a) && !shows_bits(b)) return atom(kind, a, b);
  const Range left = range_of(a, kind == NORVI_BV_SGE_ATOM);
  const Range right = range_of(b, kind == NORVI_BV_SGE_ATOM);
  if (left.low >= right.high) return true_term;
  if (left.high < right.low) return false_term;
  // Only the shared value satisfies the order: at width 4, x >= 15 becomes x = 15.
  return left.high == right.low ? mk_bveq(a, b) : atom(kind, a, b);
}

}  // namespace

Term mk_bveq(Term a, Term b) {
  require_same_width(a, b);
  if (a == b || (a.is_constant() && b.is_constant())) return mk_bool(a == b);
  // The complement of x counts as a sum because it equals -x - 1.
  const auto is_linear = [](Term t) {
    return t.kind() == NORVI_BV_SUM || !complemented_word(t).is_null();
  };
  if (!is_linear(a) && !is_linear(b)) return plain_equality(a, b);

  Sum left(std::min(a, b)), right(std::max(a, b)), p = left;
  p.add(std::max(a, b), -1);
  // This must precede the parity test, which holds vacuously when there are no summands.
  if (p.summands().empty()) return mk_bool(p.constant() == 0);
  if (parity_forbids_zero(p)) return false_term;
  const auto& [monomial, coefficient] = p.summands()[0];
  if (p.summands().size() == 1 && mpz_odd_p(coefficient.get_num_mpz_t()))
    return solve_odd(monomial, coefficient.get_num(), -p.constant().get_num());
  // Something cancels if monomials merged or vanished, or if both sides had the same nonzero
  // constant. balanced_equality calls back into this function, but with sides that share no
  // monomial and at most one constant, so the recursion ends.
  const bool cancels = p.summands().size() < left.summands().size() + right.summands().size() ||
                       (p.constant() == 0 && left.constant() != 0);
  return cancels ? balanced_equality(p, left, a.type()) : plain_equality(a, b);
}

Term mk_bvge(Term a, Term b) { return at_least(NORVI_BV_GE_ATOM, a, b); }
Term mk_bvsge(Term a, Term b) { return at_least(NORVI_BV_SGE_ATOM, a, b); }

}  // namespace norvi
