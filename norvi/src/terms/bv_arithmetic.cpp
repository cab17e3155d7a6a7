/*
 * Puts word-level sums and products into normal form and folds division, remainder and shifts
 * where it can. Additive builders run through Sum; products gather constants in one coefficient
 * and the other factors in a PowerProduct, then end as a Sum with a single summand. mk_bv_binary
 * tries two constants first, then results that are zero anyway, then a constant right operand, and
 * interns the operator only when none of these helps.
 */
#include "terms/bv_arithmetic.hpp"

#include <cassert>
#include <optional>

#include "terms/bv_bits.hpp"
#include "terms/power_product.hpp"
#include "terms/require.hpp"
#include "terms/sum.hpp"
#include "terms/term_table.hpp"

namespace norvi {
namespace {

/// Gathers the constants of a product into one coefficient.
class Product {
 public:
  explicit Product(Type type) : type_(type), coefficient_(type.width(), 1) {}

  Product& multiply(Term factor, uint32_t exponent = 1) {
    // The complement of a sum is a sum too, and has that one form as a factor.
    if (!complemented_word(factor).is_null()) factor = Sum(factor).to_term();
    if (factor.is_constant()) return scale(factor.number(), exponent);
    // A lone monomial with a coefficient is taken apart: (3*x)^2 scales the coefficient by 9 and
    // goes on with x^2. A sum such as x + 1 falls through and stays whole as a factor.
    if (factor.kind() == NORVI_BV_SUM && factor.arity() == 1 && factor.constant_part() == 0)
      return scale(factor.coefficient(0), exponent).multiply(factor[0], exponent);
    factors_.multiply(factor, exponent);
    return *this;
  }

  Term to_term() {
    if (factors_.is_one()) return mk_bv_constant(coefficient_);
    return Sum(type_).add(factors_.to_term(), coefficient_.as_unsigned()).to_term();
  }

 private:
  Product& scale(const Rational& constant, uint32_t exponent) {
    BitVector factor(type_.width(), constant.get_num());
    if (exponent != 1) factor = power(factor, exponent);
    // Building a BitVector from the integer product reduces it modulo 2^width: at width 4, 6 * 3 =
    // 18 becomes 2.
    coefficient_ = {type_.width(), coefficient_.as_unsigned() * factor.as_unsigned()};
    return *this;
  }

  Type type_;
  BitVector coefficient_;
  PowerProduct factors_;
};

/// k if the value is 2^k.
std::optional<uint32_t> exact_log2(const BitVector& value) {
  const mpz_srcptr z = value.as_unsigned().get_mpz_t();
  // Zero has no bit set and gives no value; 8 has just bit 3 set and gives 3.
  if (mpz_popcount(z) != 1) return {};
  return mpz_scan1(z, 0);
}

Term zero_like(Term a) { return term_table::intern_number(a.type(), 0); }

// The remainder modulo 2^count. A count of 0 is handled apart, because count - 1 would wrap.
Term low_bits(Term a, uint32_t count) {
  return count == 0 ? zero_like(a) : mk_zero_extend(mk_extract(a, 0, count - 1), a.width() - count);
}

/// A form of `a op b` without the operator, or the null term.
Term with_constant_right(Kind kind, Term a, const BitVector& b) {
  const std::optional<uint32_t> log = exact_log2(b);
  const bool is_unit = b.as_unsigned() == 1 || b.is_all_ones();
  switch (kind) {
    case NORVI_BV_SHL: return mk_shift_left(a, shift_distance(b), false_term);
    case NORVI_BV_LSHR: return mk_shift_right(a, shift_distance(b), false_term);
    case NORVI_BV_ASHR: return mk_ashift_right(a, shift_distance(b));
    case NORVI_BV_DIV:
      // Division by zero gives all ones; x / 8 is a shift right by 3.
      if (b.is_zero()) return mk_bv_constant(a.width(), -1);
      return log ? mk_shift_right(a, *log, false_term) : Term();
    case NORVI_BV_REM: return b.is_zero() ? a : log ? low_bits(a, *log) : Term();
    // Dividing by 1 or -1 is the same as multiplying by it. A zero divisor gets no simpler form,
    // since the result depends on the sign of a.
    case NORVI_BV_SDIV: return is_unit ? mk_bvmul(a, mk_bv_constant(b)) : Term();
    default: return b.is_zero() ? a : is_unit ? zero_like(a) : Term();
  }
}

bool is_always_zero(Kind kind, Term a, Term b) {
  // 0 / 0 is all ones, so a zero dividend does not settle a quotient.
  if (kind == NORVI_BV_DIV || kind == NORVI_BV_SDIV) return false;
  if (a.is_constant() && a.number() == 0) return true;
  // x rem x is zero even for x = 0, and a logical x >> x is zero because x < 2^x. But 1 << 1 is 2,
  // and an arithmetic shift of a negative word copies its sign bit.
  return a == b && kind != NORVI_BV_SHL && kind != NORVI_BV_ASHR;
}

}  // namespace

Term mk_bv_constant(const BitVector& value) {
  return term_table::intern_number(bv_type(value.width()), value.as_unsigned());
}

Term mk_bv_constant(uint64_t width, const Integer& value) {
  const Type type = bv_type(width);
  return term_table::intern_number(type, BitVector(width, value).as_unsigned());
}

Term mk_bvadd(Term a, Term b) {
  require_same_width(a, b);
  return Sum(a).add(b).to_term();
}

Term mk_bvsub(Term a, Term b) {
  require_same_width(a, b);
  return Sum(a).add(b, -1).to_term();
}

Term mk_bvneg(Term a) {
  require_bitvector(a);
  return Sum(a).scale(-1).to_term();
}

Term mk_bvmul(Term a, Term b) {
  require_same_width(a, b);
  return Product(a.type()).multiply(a).multiply(b).to_term();
}

Term mk_bvpower(Term a, uint32_t exponent) {
  require_bitvector(a);
  return Product(a.type()).multiply(a, exponent).to_term();
}

Term mk_bvsum(TermSpan args) {
  require_same_width(args);
  Sum sum(args[0].type());
  for (Term arg : args) sum.add(arg);
  return sum.to_term();
}

Term mk_bvproduct(TermSpan args) {
  require_same_width(args);
  Product product(args[0].type());
  for (Term arg : args) product.multiply(arg);
  return product.to_term();
}

Term mk_bv_binary(Kind kind, Term a, Term b) {
  require_same_width(a, b);
  if (a.is_constant() && b.is_constant())
    return mk_bv_constant(apply_bv_binary(kind, a.bitvector(), b.bitvector()));
  if (is_always_zero(kind, a, b)) return zero_like(a);
  const Term simpler = b.is_constant() ? with_constant_right(kind, a, b.bitvector()) : Term();
  return simpler.is_null() ? term_table::intern(kind, a.type(), {a, b}) : simpler;
}

BitVector apply_bv_binary(Kind kind, const BitVector& a, const BitVector& b) {
  // Indexed by the distance from NORVI_BV_DIV, so the operations must stand in the order of the
  // kinds.
  constexpr BitVector (*kOperations[])(const BitVector&, const BitVector&) = {
      udiv, urem, sdiv, srem, smod, shl, lshr, ashr};
  assert(NORVI_BV_DIV <= kind && kind <= NORVI_BV_ASHR);
  return kOperations[kind - NORVI_BV_DIV](a, b);
}

}  // namespace norvi
