// Exact integers and rationals, with the roundings that SMT-LIB asks for.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>

namespace norvi {

using Integer = mpz_class;
using Rational = mpq_class;

inline bool is_integer(const Rational& q) { return q.get_den() == 1; }

/// num / den in lowest terms. Fails if den is zero.
Rational ratio(const Integer& num, const Integer& den);

Integer floor(const Rational& q);
Integer ceil(const Rational& q);

/// The integer k for which 0 <= a - k * b < |b|. The divisor is not zero.
Integer euclidean_quotient(const Rational& a, const Rational& b);
Rational euclidean_remainder(const Rational& a, const Rational& b);

/// Whether `multiple` is an integer times `divisor`.
bool divides(const Rational& divisor, const Rational& multiple);

/// Fails if the result would be too large to store.
Rational power(const Rational& base, uint32_t exponent);

size_t hash(const Rational& q);

}  // namespace norvi
