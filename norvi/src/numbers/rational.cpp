/*
 * Adds rounding, Euclidean division, bounded powers and hashing to GMP's numbers. Rationals are
 * expected in lowest terms with a positive denominator, which both the integer test and the hash
 * rely on.
 */
#include "numbers/rational.hpp"

#include "base/failure.hpp"

namespace norvi {
namespace {

// GMP aborts the process on a number it cannot store, so stay well below that.
constexpr uint64_t kMaxPowerBits = uint64_t{1} << 28;

size_t hash(mpz_srcptr z) {
  size_t h = mpz_sgn(z);
  for (size_t i = 0; i < mpz_size(z); ++i) h = h * 0x100000001b3u + mpz_getlimbn(z, i);
  return h;
}

Integer power(const Integer& base, uint32_t exponent) {
  // The left side is a lower bound on the bits of the result, which has at most about twice as
  // many. For 0, 1 and -1 it is zero, so they take any exponent.
  if ((mpz_sizeinbase(base.get_mpz_t(), 2) - 1) * exponent > kMaxPowerBits)
    throw Failure{.code = DEGREE_OVERFLOW, .badval = exponent};
  Integer result;
  mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), exponent);
  return result;
}

}  // namespace

Rational ratio(const Integer& num, const Integer& den) {
  // This must precede canonicalize, which would make GMP divide by zero.
  if (den == 0) throw Failure{.code = DIVISION_BY_ZERO};
  Rational q(num, den);
  q.canonicalize();
  return q;
}

Integer floor(const Rational& q) {
  Integer result;
  mpz_fdiv_q(result.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return result;
}

Integer ceil(const Rational& q) {
  Integer result;
  mpz_cdiv_q(result.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return result;
}

// Rounding by the divisor's sign keeps the remainder from being negative. For -7 and 2, -3.5 goes
// down to -4; for -7 and -2, 3.5 goes up to 4; both leave 1.
Integer euclidean_quotient(const Rational& a, const Rational& b) {
  const Rational exact = a / b;
  return b > 0 ? norvi::floor(exact) : norvi::ceil(exact);
}

Rational euclidean_remainder(const Rational& a, const Rational& b) {
  return a - b * euclidean_quotient(a, b);
}

bool divides(const Rational& divisor, const Rational& multiple) {
  // Zero has only itself as a multiple, and the test keeps it from being divided by.
  return divisor == 0 ? multiple == 0 : is_integer(multiple / divisor);
}

Rational power(const Rational& base, uint32_t exponent) {
  // Powers of coprime numbers are coprime, so the result is already in lowest terms.
  return {power(base.get_num(), exponent), power(base.get_den(), exponent)};
}

size_t hash(const Rational& q) { return hash(q.get_num_mpz_t()) * 31 + hash(q.get_den_mpz_t()); }

}  // namespace norvi
