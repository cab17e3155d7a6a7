// When some x makes a side at least t, below it, at most t, or above it, as signed numbers.
#include "ic/tables.hpp"

namespace qe::IC {

using enum Shape;

// clang-format off
Prop SignedTable::at_least(Shape shape) const {
  switch (shape) {
    case x:        return always;
    // The quotient is greatest at x = 1 for s >= 0, and at x = 2 for negative s: in four bits 1010
    // is 10 unsigned and gives 5. One bit cannot hold 2, hence its own case.
    case s_div_x:  return w == 1 ? sge(s, t) : implies(sge(s, zero), sge(s, t)) && implies(slt(s, zero), sge(s >> one, t));
    case x_div_s:  return sge(ones / s, t) || sge(maxS / s, t);
    // For negative s and t >= 0, a remainder of t or more needs s - t above t, unsigned. In four
    // bits s = 1001 is 9: t = 4 passes, as 9 rem 5 = 4, and t = 5 fails.
    case s_rem_x:  return implies(sge(s, zero), sge(s, t)) && implies(slt(s, zero) && sge(t, zero), s - t > t);
    case x_rem_s:  return slt(t, s) || sge(zero, s);
    case s_shl_x:  return some_shift([&](Word i) { return sge(s << i, t); });
    case x_shl_s:  return sge((maxS << s) & maxS, t);
    case s_lshr_x: return implies(slt(s, zero), sge(s >> one, t)) && implies(sge(s, zero), sge(s, t));
    case x_lshr_s: return implies(s != zero, sge(ones >> s, t));
    // The unsigned test t >= ~t holds just when t is negative; a large enough shift then gives 0
    // or -1, both at least t.
    case s_ashr_x: return t >= ~t || sge(s, t);
    case x_ashr_s: return sge(maxS >> s, t);
    // -s | s has ones from the lowest set bit of s upwards, so the mask gives the greatest signed
    // multiple: for s = 0110, 1110 & 0111 = 6.
    case s_mul_x:  return sge((-s | s) & maxS, t);
    case x_and_s:  return (s & t) == t || slt(t, (t - s) & s);
    case x_or_s:   return sge(s, s & t);
  }
  throw NotImplemented();
}

Prop SignedTable::below(Shape shape) const {
  switch (shape) {
    case x:        return t != minS;
    // x = 0 gives all ones, which is -1 and below any t >= 0. For negative t only x = 1 can help,
    // and it gives s.
    case s_div_x:  return slt(s, t) || sge(t, zero);
    case x_div_s:  return implies(sle(t, zero), slt(minS / s, t));
    case s_rem_x:  return slt(s, t) || slt(zero, t);
    case x_rem_s:  return slt(~t, -s | -t);
    // Shifting by s only tells zero from the rest: s = 0 leaves minS and demands t > 0, any other
    // s leaves 0 and demands t != minS. Adding minS turns signed order into unsigned.
    case s_shl_x:  return (minS << s) < t + minS;
    case x_shl_s:  return slt((minS >> s) << s, t);
    case s_lshr_x: return slt(s, t) || slt(zero, t);
    case x_lshr_s: return slt(~-t >> s, t);
    case s_ashr_x: return slt(s, t) || slt(zero, t);
    case x_ashr_s: return slt(ashr(minS, s), t);
    case s_mul_x:  return slt(~-t & (-s | s), t);
    case x_and_s:  return slt(~-t & s, t);
    case x_or_s:   return slt(~(s - t) | s, t);
  }
  throw NotImplemented();
}

Prop SignedTable::at_most(Shape shape) const {
  switch (shape) {
    case x:        return always;
    case s_div_x:  return sge(t, ones) || sge(t, s);
    case x_div_s:  return (s * t) / s == t || implies(sle(t, zero), slt(minS / s, t));
    case s_rem_x:  return t < minS || sge(t, s);
    // The remainder can be negative only if s is zero or, unsigned, above minS. Just then -s has a
    // clear top bit and any t passes; otherwise t must not be negative.
    case x_rem_s:  return slt(ones, -s & t);
    case s_shl_x:  return (t >> s) < minS;
    // For s < w a negative t makes the inner shift nonzero, so the outer one clears the top bit.
    // For s >= w the side is 0, and t itself is tested.
    case x_shl_s:  return (t >> (t >> s)) < minS;
    case s_lshr_x: return t < minS || sge(t, s);
    case x_lshr_s: return sge(t, t >> s);
    case s_ashr_x: return sge(t, zero) || sge(t, s);
    case x_ashr_s: return sge(t, ~(maxS >> s));
    case s_mul_x:  return s != zero || sge(t, s);
    case x_and_s:  return s >= (t & minS);
    case x_or_s:   return sge(t, s | minS);
  }
  throw NotImplemented();
}

Prop SignedTable::above(Shape shape) const {
  switch (shape) {
    case x:        return t != maxS;
    case s_div_x:  return w == 1 ? sgt(s, t) : implies(sge(s, zero), sgt(s, t)) && implies(slt(s, zero), sgt(s >> one, t));
    case x_div_s:  return sgt(ones / s, t) || sgt(maxS / s, t);
    // (s - 1) >> 1 is the greatest nonnegative remainder of a negative s: for 1001, which is 9
    // unsigned, it is 4, reached at x = 5.
    case s_rem_x:  return implies(sge(s, zero), sgt(s, t)) && implies(slt(s, zero), sgt((s - one) >> one, t));
    case x_rem_s:  return implies(sgt(s, zero), slt(t, ~-s)) && implies(sle(s, zero), t != maxS) && (t != zero || s != one);
    case s_shl_x:  return some_shift([&](Word i) { return sgt(s << i, t); });
    case x_shl_s:  return slt(t, (maxS << s) & maxS);
    case s_lshr_x: return implies(slt(s, zero), sgt(s >> one, t)) && implies(sge(s, zero), sgt(s, t));
    case x_lshr_s: return slt(t, (maxS << s) >> s);
    // The greatest value is s for s >= 0 and -1 for negative s. Each bound is tight in one case
    // and looser in the other, so both can be demanded.
    case s_ashr_x: return slt(t, s & maxS) && slt(t, s | maxS);
    case x_ashr_s: return slt(t, maxS >> s);
    // For s = 0 the bound is t - t = 0; for odd s the mask is all ones and the bound is t + 1,
    // which fails only at maxS.
    case s_mul_x:  return slt(t, t - (s | t | -s));
    case x_and_s:  return slt(t, s & maxS);
    case x_or_s:   return slt(t, s | maxS);
  }
  throw NotImplemented();
}
// clang-format on

}  // namespace qe::IC
