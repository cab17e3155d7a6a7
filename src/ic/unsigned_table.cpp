// When some x makes a side at least t, below it, at most t, or above it, as unsigned numbers.
#include "ic/tables.hpp"

namespace qe::IC {

using enum Shape;

// clang-format off
Prop UnsignedTable::at_least(Shape shape) const {
  // The rows for at least and above compare t with the largest value that some x gives the side,
  // those for below and at most with the smallest. Division by zero gives all ones, and a
  // remainder by zero the dividend.
  switch (shape) {
    case x:        return always;
    case s_div_x:  return always;
    // Holds when s * t does not wrap. In 4 bits with s = 3, t = 5 gives 15 / 5 = 3, but t = 6
    // gives 2 / 6 = 0 and fails.
    case x_div_s:  return (((s * t) / t) & s) == s;
    case s_rem_x:  return ((t + t - s) & s) >= t || t < s;
    // ~-s is s - 1, the largest remainder; for s = 0 it wraps to all ones, as x is then unchanged.
    case x_rem_s:  return ~-s >= t;
    // Shifting further may give more or less, since high bits drop out: 0101 gives 1010, then
    // 0100. So no single shift is sure to give the maximum.
    case s_shl_x:  return some_shift([&](Word i) { return (s << i) >= t; });
    case x_shl_s:  return (ones << s) >= t;
    case s_lshr_x: return s >= t;
    case x_lshr_s: return ((t << s) >> s) == t;
    case s_ashr_x: return s >= ~s || s >= t;
    case x_ashr_s: return always;
    // -s | s is the largest multiple of s modulo the width: 0110 gives 1110, and zero gives zero.
    case s_mul_x:  return (-s | s) >= t;
    case x_and_s:  return s >= t;
    case x_or_s:   return always;
  }
  throw NotImplemented();
}

Prop UnsignedTable::below(Shape shape) const {
  switch (shape) {
    case x:        return t != zero;
    // The smallest quotient is zero, except that it is one when s is all ones. The first part
    // fails only for that s with t = 1.
    case s_div_x:  return zero < ~(-t & s) && zero < t;
    case x_div_s:  return zero < s && zero < t;
    case s_rem_x:  return t != zero;
    case x_rem_s:  return t != zero;
    case s_shl_x:  return t != zero;
    case x_shl_s:  return t != zero;
    case s_lshr_x: return t != zero;
    case x_lshr_s: return t != zero;
    case s_ashr_x: return (s < t || sge(s, zero)) && t != zero;
    case x_ashr_s: return t != zero;
    case s_mul_x:  return t != zero;
    case x_and_s:  return t != zero;
    case x_or_s:   return s < t;
  }
  throw NotImplemented();
}

Prop UnsignedTable::at_most(Shape shape) const {
  switch (shape) {
    case x:        return always;
    case s_div_x:  return zero < (~s | t);
    // Fails only when s is all ones and t is zero, as the quotient is then at least one.
    case x_div_s:  return (s | t) >= ~-s;
    case s_rem_x:  return always;
    case x_rem_s:  return always;
    case s_shl_x:  return always;
    case x_shl_s:  return always;
    case s_lshr_x: return always;
    case x_lshr_s: return always;
    case s_ashr_x: return s < minS || t >= s;
    case x_ashr_s: return always;
    case s_mul_x:  return always;
    case x_and_s:  return always;
    case x_or_s:   return t >= s;
  }
  throw NotImplemented();
}

Prop UnsignedTable::above(Shape shape) const {
  switch (shape) {
    case x:        return t != ones;
    case s_div_x:  return t < ones;
    case x_div_s:  return ones / s > t;
    case s_rem_x:  return t < s;
    case x_rem_s:  return t < ~-s;
    case s_shl_x:  return some_shift([&](Word i) { return (s << i) > t; });
    case x_shl_s:  return t < (ones << s);
    case s_lshr_x: return t < s;
    // ~s >> s equals ones >> s, because the set bits of s all lie below position s and are shifted
    // out.
    case x_lshr_s: return t < (~s >> s);
    // The first part holds when s is negative and t is not all ones, since a long enough shift
    // then gives all ones.
    case s_ashr_x: return slt(s, s >> ~t) || t < s;
    case x_ashr_s: return t < ones;
    case s_mul_x:  return t < (-s | s);
    case x_and_s:  return t < s;
    case x_or_s:   return t != ones;
  }
  throw NotImplemented();
}
// clang-format on

}  // namespace qe::IC
