/*
 * Computes on unbounded GMP integers and lets the constructor bring each result back into 0 to
 * 2^width - 1. Signed operations go through as_signed and are wrapped again in the same way.
 * Results take the width of the first operand, so both operands should have the same one.
 */
#include "numbers/bitvector.hpp"

namespace norvi {
namespace {

Integer modulus(uint32_t width) { return Integer(1) << width; }

}  // namespace

BitVector::BitVector(uint32_t width, Integer value) : width_(width), value_(std::move(value)) {
  // Rounding down makes negative numbers wrap as two's complement does: at width 8, -1 becomes
  // 255.
  mpz_fdiv_r_2exp(value_.get_mpz_t(), value_.get_mpz_t(), width);
}

// At width 8, 200 has its top bit set and reads as 200 - 256 = -56.
Integer BitVector::as_signed() const { return is_negative() ? value_ - modulus(width_) : value_; }

BitVector power(const BitVector& base, uint32_t exponent) {
  Integer result;
  // Reducing along the way keeps the intermediate numbers small, however large the exponent.
  mpz_powm_ui(result.get_mpz_t(), base.as_unsigned().get_mpz_t(), exponent,
              modulus(base.width()).get_mpz_t());
  return {base.width(), result};
}

BitVector udiv(const BitVector& a, const BitVector& b) {
  if (b.is_zero()) return {a.width(), -1};
  return {a.width(), a.as_unsigned() / b.as_unsigned()};
}

BitVector urem(const BitVector& a, const BitVector& b) {
  if (b.is_zero()) return a;
  return {a.width(), a.as_unsigned() % b.as_unsigned()};
}

BitVector sdiv(const BitVector& a, const BitVector& b) {
  if (b.is_zero()) return {a.width(), a.is_negative() ? 1 : -1};
  // GMP truncates towards zero, so -7 / 2 is -3. At width 8, -128 / -1 gives 128, which wraps to
  // -128.
  return {a.width(), a.as_signed() / b.as_signed()};
}

BitVector srem(const BitVector& a, const BitVector& b) {
  if (b.is_zero()) return a;
  return {a.width(), a.as_signed() % b.as_signed()};
}

BitVector smod(const BitVector& a, const BitVector& b) {
  if (b.is_zero()) return a;
  Integer result;
  // The remainder takes the divisor's sign: -7 and 2 give 1, where srem gives -1.
  mpz_fdiv_r(result.get_mpz_t(), a.as_signed().get_mpz_t(), b.as_signed().get_mpz_t());
  return {a.width(), result};
}

uint32_t shift_distance(const BitVector& amount) {
  // The comparison comes first because get_ui would drop the high bits of a large amount.
  return amount.as_unsigned() < amount.width() ? amount.as_unsigned().get_ui() : amount.width();
}

BitVector shl(const BitVector& a, const BitVector& amount) {
  return {a.width(), a.as_unsigned() << shift_distance(amount)};
}

BitVector lshr(const BitVector& a, const BitVector& amount) {
  return {a.width(), a.as_unsigned() >> shift_distance(amount)};
}

BitVector ashr(const BitVector& a, const BitVector& amount) {
  return {a.width(), a.as_signed() >> shift_distance(amount)};
}

}  // namespace norvi
