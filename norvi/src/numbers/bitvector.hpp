// Bit-vector values of any width, and SMT-LIB's operations on them.
#pragma once

#include <cstdint>

#include "numbers/rational.hpp"

namespace norvi {

class BitVector {
 public:
  /// The value is taken modulo 2^width.
  BitVector(uint32_t width, Integer value);

  uint32_t width() const { return width_; }
  const Integer& as_unsigned() const { return value_; }
  Integer as_signed() const;
  bool bit(uint32_t i) const { return mpz_tstbit(value_.get_mpz_t(), i); }
  bool is_negative() const { return bit(width_ - 1); }
  bool is_zero() const { return value_ == 0; }
  bool is_all_ones() const { return mpz_popcount(value_.get_mpz_t()) == width_; }

  /// The vector whose bit i is `is_set(i)`.
  template <class Predicate>
  static BitVector from_bits(uint32_t width, Predicate is_set) {
    Integer value;
    for (uint32_t i = width; i-- > 0;)
      if (is_set(i)) mpz_setbit(value.get_mpz_t(), i);
    return {width, std::move(value)};
  }

  friend bool operator==(const BitVector&, const BitVector&) = default;

 private:
  uint32_t width_;
  Integer value_;
};

BitVector power(const BitVector& base, uint32_t exponent);
BitVector udiv(const BitVector& a, const BitVector& b);
BitVector urem(const BitVector& a, const BitVector& b);
BitVector sdiv(const BitVector& a, const BitVector& b);
BitVector srem(const BitVector& a, const BitVector& b);
BitVector smod(const BitVector& a, const BitVector& b);
BitVector shl(const BitVector& a, const BitVector& amount);
BitVector lshr(const BitVector& a, const BitVector& amount);
BitVector ashr(const BitVector& a, const BitVector& amount);

/// How far a shift by `amount` moves the bits: at most the width.
uint32_t shift_distance(const BitVector& amount);

}  // namespace norvi
