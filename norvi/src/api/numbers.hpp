// Numbers on their way in and out: C's integers, GMP's records and arrays of bits.
#pragma once

#include <limits>
#include <tuple>
#include <utility>

#include "api/boundary.hpp"

namespace norvi {

inline Integer integer_of(const mpz_t z) { return Integer(&deref(z)); }

/// A caller's fraction need not be in lowest terms.
inline Rational rational_of(const mpq_t q) {
  const __mpq_struct& fraction = deref(q);
  return ratio(Integer(mpq_numref(&fraction)), Integer(mpq_denref(&fraction)));
}

inline BitVector bitvector_of(uint32_t width, const int32_t bits[]) {
  // The width must first make a valid bit-vector type; only then is the array looked at. Any
  // nonzero entry counts as a set bit.
  const auto given = array_of(bv_type(width).width(), bits);
  return BitVector::from_bits(width, [&](uint32_t i) { return given[i] != 0; });
}

inline void store(const Rational& q, mpq_t result) { mpq_set(&deref(result), q.get_mpq_t()); }

inline void store(const BitVector& value, int32_t bits[]) {
  const auto result = array_of(value.width(), bits);
  // Entry i is bit i, as in bitvector_of, so an array written here can be read back to the same
  // value.
  for (uint32_t i = 0; i < result.size(); ++i) result[i] = value.bit(i);
}

template <class Int>
bool fits(const Integer& z) {
  return std::numeric_limits<Int>::min() <= z && z <= std::numeric_limits<Int>::max();
}

template <class Int>
bool fits_integer(const Rational& q) {
  return is_integer(q) && fits<Int>(q.get_num());
}

template <class Int>
bool fits_fraction(const Rational& q) {
  // The numerator is signed and the denominator unsigned. For int32_t, 1/3000000000 fits, but
  // 3000000000/7 does not.
  return fits<Int>(q.get_num()) && fits<std::make_unsigned_t<Int>>(q.get_den());
}

// These fail with `overflow` if the result cannot hold the number.

template <class Int>
void store_integer(const Rational& q, Int* result, error_code_t overflow) {
  // Tested before the write, so the result is untouched on failure. Both 7/2 and 2^40 fail for an
  // int32_t.
  if (!fits_integer<Int>(q)) throw Failure{.code = overflow};
  deref(result) = q.get_num().get_si();
}

inline void store_integer(const Rational& q, mpz_t result, error_code_t overflow) {
  // An mpz_t has no range to exceed, so only a fraction fails here.
  if (!is_integer(q)) throw Failure{.code = overflow};
  mpz_set(&deref(result), q.get_num_mpz_t());
}

template <class Int>
void store_fraction(const Rational& q, Int* num, std::make_unsigned_t<Int>* den,
                    error_code_t overflow) {
  // Both parts are tested before either is written.
  if (!fits_fraction<Int>(q)) throw Failure{.code = overflow};
  std::tie(deref(num), deref(den)) = std::pair(q.get_num().get_si(), q.get_den().get_ui());
}

}  // namespace norvi
