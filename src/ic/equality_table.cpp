// When some x makes a side equal to t, or different from it; and such an x, where one is known.
#include "ic/tables.hpp"

namespace qe::IC {
namespace {

Invertibility row(Prop condition) { return {condition.term}; }
Invertibility row(Prop condition, Word inverse) { return {condition.term, inverse.term}; }

// The reduction is a single bit, 1 unless t is zero, so its complement is widened by w - 1 zeros:
// t = 0 gives 1 and any other t gives 0.
Word one_if_zero(Word t) {
  return {BV::zero_extend(BV::bvnot(BV::redor(t.term)), Term::bitsize(t.term) - 1)};
}

}  // namespace

using enum Shape;

// clang-format off
Invertibility EqualityTable::equal(Shape shape) const {
  switch (shape) {
    // No inverse is offered, because this row also serves sides that x can merely give every
    // value, where t is the side's value and not x's.
    case x:        return row(always);
    case s_div_x:  return row(s / (s / t) == t);
    case x_div_s:  return row((s * t) / s == t, s * t);
    // Dividing by s - t leaves t when the divisor exceeds t, and also when s = t, as a remainder
    // by zero is s itself. For s = 7 and t = 2, 7 rem 5 = 2.
    case s_rem_x:  return row(((t + t - s) & s) >= t, s - t);
    case x_rem_s:  return row(~-s >= t, t);
    case s_shl_x:  return row(some_shift([&](Word i) { return (s << i) == t; }));
    case x_shl_s:  return row(((t >> s) << s) == t, t >> s);
    case s_lshr_x: return row(some_shift([&](Word i) { return (s >> i) == t; }));
    case x_lshr_s: return row(((t << s) >> s) == t, t << s);
    case s_ashr_x: return row(some_shift([&](Word i) { return ashr(s, i) == t; }));
    // t << s would be no inverse once s >= w: it is zero there, while t may be all ones.
    case x_ashr_s: return row(implies(s < width, ashr(t << s, s) == t) && implies(s >= width, t == ones || t == zero));
    case s_mul_x:  return row(((-s | s) & t) == t);
    case x_and_s:  return row((t & s) == t, t);
    case x_or_s:   return row((t | s) == t, t);
  }
  throw NotImplemented();
}

Invertibility EqualityTable::different(Shape shape) const {
  switch (shape) {
    case x:        return row(always);
    case s_div_x:  return row(w == 1 ? (s & t) == zero : always, t & minS);
    case x_div_s:  return row(s != zero || t != ones, s >> t);
    case s_rem_x:  return row(s != zero || t != zero, t);
    case x_rem_s:  return row(s != one || t != zero, -~t);
    case s_shl_x:  return row(s != zero || t != zero, t);
    case x_shl_s:  return row(t != zero || s < width, one_if_zero(t));
    case s_lshr_x: return row(s != zero || t != zero, -t);
    case x_lshr_s: return row(t != zero || s < width, minS << t);
    case s_ashr_x: return row((t != zero || s != zero) && (t != ones || s != ones), t >> (s - t));
    case x_ashr_s: return row(always, ~t);
    // For t = 0 the witness maxS is odd from two bits up, so its product with a nonzero s is
    // nonzero; at one bit maxS is 0, hence the other witness. For t != 0 the product is zero or
    // ends in at least t zero bits, which t itself cannot.
    case s_mul_x:  return row(s != zero || t != zero, w == 1 ? one_if_zero(t) : maxS << t);
    case x_and_s:  return row(s != zero || t != zero, ~t);
    case x_or_s:   return row(s != ones || t != ones, ~t);
  }
  throw NotImplemented();
}
// clang-format on

}  // namespace qe::IC
