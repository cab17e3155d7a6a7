/*
 * Pairs library constructors with plain GMP arithmetic that says what value their result has, in
 * tables grouped by the sorts of operands and result. An Operation wraps a constructor of any
 * supported signature into one calling shape, build, and keeps a meaning that maps operand values
 * to a result value. Meanings are either MEANS expressions over a View of the operands or folds
 * over all of them. Word meanings may come out negative or too wide, so a caller must pass them
 * through wrapped before comparing.
 */
#include "reference/operations.hpp"

#include <numeric>

namespace reference {

Operation::Operation(term_t (*unary)(term_t), Meaning meaning)
    : arity(1), build([=](const Handles& t, uint32_t) { return unary(t[0]); }), meaning(meaning) {}
Operation::Operation(term_t (*binary)(term_t, term_t), Meaning meaning)
    : arity(2),
      build([=](const Handles& t, uint32_t) { return binary(t[0], t[1]); }),
      meaning(meaning) {}
Operation::Operation(term_t (*ternary)(term_t, term_t, term_t), Meaning meaning)
    : arity(3),
      build([=](const Handles& t, uint32_t) { return ternary(t[0], t[1], t[2]); }),
      meaning(meaning) {}
Operation::Operation(term_t (*nary)(uint32_t, const term_t*), Meaning meaning)
    : arity(0),
      build([=](const Handles& t, uint32_t) { return nary(t.size(), t.data()); }),
      meaning(meaning) {}
Operation::Operation(term_t (*indexed)(term_t, uint32_t), Meaning meaning)
    : arity(1),
      build([=](const Handles& t, uint32_t i) { return indexed(t[0], i); }),
      meaning(meaning) {}

Z two_to(uint32_t exponent) { return Z(1) << exponent; }
// GMP treats a negative integer as an endless two's complement, so the mask brings negatives into
// range as well: at width 4, -6 becomes 10.
Z wrapped(const Z& value, uint32_t width) { return value & (two_to(width) - 1); }
// Expects a value already between 0 and 2^width - 1, and a width of at least 1. At width 4, 9
// becomes -7 while 7 stays 7.
Z as_signed(const Z& value, uint32_t width) {
  return value >= two_to(width - 1) ? value - two_to(width) : value;
}

namespace {

/// The operands under the short names that the tables use.
struct View {
  // With one operand, p and q are the same value. The numerators a and b stand for the values only
  // when these are whole. At width 0, used for operands that are not words, as_signed is skipped,
  // because its width - 1 would wrap round.
  View(const Operands& operands)
      : p(operands.values.front()),
        q(operands.values.back()),
        a(p.get_num()),
        b(q.get_num()),
        w(operands.width),
        k(operands.index),
        sa(w ? as_signed(a, w) : a),
        sb(w ? as_signed(b, w) : b),
        ones(two_to(w) - 1),
        distance(b > 0 && b < w ? b.get_ui()
                 : b == 0       ? 0
                                : w) {}

  Q p, q;
  Z a, b;
  uint32_t w, k;
  Z sa, sb, ones;
  // The shift distance b, capped at w: a shift that far already pushes every bit out, and an
  // uncapped b could make GMP build a huge number. At width 4, b = 9 gives 4.
  uint32_t distance;
};

// The lambda captures nothing, so it converts to the plain function pointer that Meaning is.
// Q(...) turns a comparison into 0 or 1 and forces GMP's lazy expressions to a value while x still
// exists.
#define MEANS(expression)        \
  [](const Operands& operands) { \
    const View x(operands);      \
    return Q(expression);        \
  }

template <class Combine>
Q fold(const Operands& x) {
  return std::accumulate(x.values.begin() + 1, x.values.end(), x.values[0],
                         [](const Q& p, const Q& q) { return Q(Combine()(p, q)); });
}

template <class Combine>
struct OnBits {
  Z operator()(const Q& p, const Q& q) const { return Combine()(p.get_num(), q.get_num()); }
};

constexpr Operation::Meaning sum = fold<std::plus<Q>>;
constexpr Operation::Meaning product = fold<std::multiplies<Q>>;
constexpr Operation::Meaning all = fold<OnBits<std::bit_and<Z>>>;
constexpr Operation::Meaning any = fold<OnBits<std::bit_or<Z>>>;
constexpr Operation::Meaning parity = fold<OnBits<std::bit_xor<Z>>>;

Q raised(const Q& base, uint32_t exponent) {
  Q result = 1;
  while (exponent-- > 0) result *= base;
  return result;
}

// Conversion to Z drops the fraction towards zero, which is one too high for negative fractions:
// -7/2 gives -3, corrected to -4.
Z below(const Q& q) {
  const Z truncated(q);
  return truncated > q ? Z(truncated - 1) : truncated;
}

Z above(const Q& q) { return -below(-q); }

// A model made by hand gives 0 for every division by zero.
Q quotient(const Q& p, const Q& q) { return q == 0 ? Z(0) : q > 0 ? below(p / q) : above(p / q); }
// quotient rounds down for a positive divisor and up for a negative one, so a remainder by a
// nonzero divisor is never negative: -7 by 2 gives quotient -4 and remainder 1, and -7 by -2 gives
// 4 and 1.
Q remainder(const Q& p, const Q& q) { return q == 0 ? Q(0) : Q(p - q * quotient(p, q)); }

// Rounding down gives a nonzero result the sign of the divisor: -7 by 2 gives 1, and 7 by -2 gives
// -1.
Z signed_modulus(const Z& a, const Z& b) { return b == 0 ? a : Z(a - b * below(Q(a) / b)); }
// Puts two copies side by side and shifts, leaving the rotated word in the low bits for wrapped to
// cut out. At width 4, 0011 turned by 1 is 00110011 >> 1, whose low bits are 1001. The modulo
// turns k = width into no rotation.
Z rotated_right(const Z& a, uint32_t width, uint32_t k) { return (a << width | a) >> k % width; }

template <int num, int den>
term_t divides(term_t t) {
  return norvi_divides_atom(norvi_rational32(num, den), t);
}
bool is_whole(const Q& q) { return q.get_den() == 1; }

term_t combination(term_t a, term_t b) {
  const int32_t coefficients[] = {6, -4};
  const term_t terms[] = {a, b};
  return norvi_poly_int32(2, coefficients, terms);
}

term_t fractional_combination(term_t a, term_t b) {
  const int64_t num[] = {2, -3};
  const uint64_t den[] = {4, 9};
  const term_t terms[] = {a, b};
  return norvi_poly_rational64(2, num, den, terms);
}

}  // namespace

// With 0 and 1 as truth values, implication is simply <=: it fails only for 1 and 0.
const Operations connectives = {
    {norvi_not, MEANS(1 - x.p)},
    {norvi_iff, MEANS(x.p == x.q)},
    {norvi_implies, MEANS(x.p <= x.q)},
    {norvi_or, any},
    {norvi_or2, any},
    {norvi_or3, any},
    {norvi_and, all},
    {norvi_and2, all},
    {norvi_and3, all},
    {norvi_xor, parity},
    {norvi_xor2, parity},
    {norvi_xor3, parity},
};

const Operations ring_operations = {
    {norvi_add, sum},
    {norvi_sum, sum},
    {norvi_sub, MEANS(x.p - x.q)},
    {norvi_neg, MEANS(-x.p)},
    {norvi_mul, product},
    {norvi_product, product},
    {norvi_square, MEANS(x.p* x.p)},
    {norvi_power, MEANS(raised(x.p, x.k))},
    {norvi_abs, MEANS(abs(x.p))},
    {norvi_imod, MEANS(remainder(x.p, x.q))},
    {combination, MEANS(6 * x.p - 4 * x.q)},
};

const Operations real_operations = {
    {norvi_division, MEANS(x.q == 0 ? Q(0) : Q(x.p / x.q))},
    {fractional_combination, MEANS(x.p / 2 - x.q / 3)},
};

const Operations roundings = {
    {norvi_floor, MEANS(below(x.p))},
    {norvi_ceil, MEANS(above(x.p))},
    {norvi_idiv, MEANS(quotient(x.p, x.q))},
};

const Operations arithmetic_atoms = {
    {norvi_arith_eq_atom, MEANS(x.p == x.q)},      {norvi_arith_neq_atom, MEANS(x.p != x.q)},
    {norvi_arith_geq_atom, MEANS(x.p >= x.q)},     {norvi_arith_leq_atom, MEANS(x.p <= x.q)},
    {norvi_arith_gt_atom, MEANS(x.p > x.q)},       {norvi_arith_lt_atom, MEANS(x.p < x.q)},
    {norvi_arith_eq0_atom, MEANS(x.p == 0)},       {norvi_arith_neq0_atom, MEANS(x.p != 0)},
    {norvi_arith_geq0_atom, MEANS(x.p >= 0)},      {norvi_arith_leq0_atom, MEANS(x.p <= 0)},
    {norvi_arith_gt0_atom, MEANS(x.p > 0)},        {norvi_arith_lt0_atom, MEANS(x.p < 0)},
    {norvi_is_int_atom, MEANS(is_whole(x.p))},     {divides<0, 1>, MEANS(x.p == 0)},
    {divides<2, 1>, MEANS(is_whole(x.p / 2))},     {divides<-6, 1>, MEANS(is_whole(x.p / 6))},
    {divides<3, 2>, MEANS(is_whole(x.p * 2 / 3))},
};

// The order matters: RandomTerms::word takes the first six entries as a group of their own.
// Division by zero gives all ones for norvi_bvdiv, the dividend for the remainders, and 1 or -1
// for norvi_bvsdiv, by the dividend's sign. In norvi_shift_right1, subtracting 2^w sets the bits
// above the word, which the shift then brings in: at width 4, 0110 by 1 is -10 >> 1 = -5, that is
// 1011.
const Operations word_operations = {
    {norvi_bvadd, sum},
    {norvi_bvsum, sum},
    {norvi_bvsub, MEANS(x.a - x.b)},
    {norvi_bvneg, MEANS(-x.a)},
    {norvi_bvmul, product},
    {norvi_bvproduct, product},
    {norvi_bvsquare, MEANS(x.a* x.a)},
    {norvi_bvpower, MEANS(raised(x.p, x.k))},
    {norvi_bvdiv, MEANS(x.b == 0 ? x.ones : Z(x.a / x.b))},
    {norvi_bvrem, MEANS(x.b == 0 ? x.a : Z(x.a % x.b))},
    {norvi_bvsdiv, MEANS(x.b == 0 ? Z(x.sa < 0 ? 1 : -1) : Z(x.sa / x.sb))},
    {norvi_bvsrem, MEANS(x.b == 0 ? x.a : Z(x.sa % x.sb))},
    {norvi_bvsmod, MEANS(signed_modulus(x.sa, x.sb))},
    {norvi_bvnot, MEANS(~x.a)},
    {norvi_bvnand, MEANS(~(x.a& x.b))},
    {norvi_bvnor, MEANS(~(x.a | x.b))},
    {norvi_bvxnor, MEANS(~(x.a ^ x.b))},
    {norvi_bvshl, MEANS(x.a << x.distance)},
    {norvi_bvlshr, MEANS(x.a >> x.distance)},
    {norvi_bvashr, MEANS(x.sa >> x.distance)},
    {norvi_bvand, all},
    {norvi_bvand2, all},
    {norvi_bvand3, all},
    {norvi_bvor, any},
    {norvi_bvor2, any},
    {norvi_bvor3, any},
    {norvi_bvxor, parity},
    {norvi_bvxor2, parity},
    {norvi_bvxor3, parity},
    {norvi_shift_left0, MEANS(x.a << x.k)},
    {norvi_shift_left1, MEANS(~(~x.a << x.k))},
    {norvi_shift_right0, MEANS(x.a >> x.k)},
    {norvi_shift_right1, MEANS((x.a - two_to(x.w)) >> x.k)},
    {norvi_ashift_right, MEANS(x.sa >> x.k)},
    {norvi_rotate_left, MEANS(rotated_right(x.a, x.w, x.w - x.k))},
    {norvi_rotate_right, MEANS(rotated_right(x.a, x.w, x.k))},
};

const Operations word_reductions = {
    {norvi_redand, MEANS(x.a == x.ones)},
    {norvi_redor, MEANS(x.a != 0)},
    {norvi_redcomp, MEANS(x.a == x.b)},
};

const Operations word_atoms = {
    {norvi_bveq_atom, MEANS(x.a == x.b)},    {norvi_bvneq_atom, MEANS(x.a != x.b)},
    {norvi_bvge_atom, MEANS(x.a >= x.b)},    {norvi_bvgt_atom, MEANS(x.a > x.b)},
    {norvi_bvle_atom, MEANS(x.a <= x.b)},    {norvi_bvlt_atom, MEANS(x.a < x.b)},
    {norvi_bvsge_atom, MEANS(x.sa >= x.sb)}, {norvi_bvsgt_atom, MEANS(x.sa > x.sb)},
    {norvi_bvsle_atom, MEANS(x.sa <= x.sb)}, {norvi_bvslt_atom, MEANS(x.sa < x.sb)},
};

}  // namespace reference
