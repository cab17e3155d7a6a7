// The constructors of bit-vector terms and comparisons.
#include "api/builders.hpp"
#include "api/numbers.hpp"
#include "terms/bv_arithmetic.hpp"
#include "terms/bv_atoms.hpp"
#include "terms/bv_bits.hpp"

using namespace norvi;

namespace {

// The value is taken as auto so that its own type reaches mk_bv_constant. With a fixed unsigned
// parameter, -1 would already be a large positive number on arrival.
term_t constant(uint32_t width, auto value) {
  return guard_handle([&] { return mk_bv_constant(width, value); });
}

// Serves the operations that share one builder and differ only in their kind. build cannot be used
// for them, since it takes a function of terms alone.
term_t binary(Kind kind, term_t a, term_t b) {
  return guard_handle([&] { return mk_bv_binary(kind, term(a), term(b)); });
}

// The fill is a Term and not a handle, so it needs no check; the callers below pass only the two
// constants.
term_t shift(Term (*make)(Term, uint32_t, Term), term_t a, uint32_t amount, Term fill) {
  return guard_handle([&] { return make(term(a), amount, fill); });
}

/// A failure keeps its own report.
term_t complemented(term_t a) { return a == NULL_TERM ? NULL_TERM : norvi_bvnot(a); }

Term equality_bit(Term a, Term b) {
  // The bit needs a name because the span in the next line points at it, and it must live until
  // mk_bvarray returns.
  const Term bit = mk_bveq(a, b);
  return mk_bvarray({&bit, 1});
}

}  // namespace

term_t norvi_bvconst_uint32(uint32_t width, uint32_t value) { return constant(width, value); }
term_t norvi_bvconst_uint64(uint32_t width, uint64_t value) { return constant(width, value); }
term_t norvi_bvconst_int32(uint32_t width, int32_t value) { return constant(width, value); }
term_t norvi_bvconst_int64(uint32_t width, int64_t value) { return constant(width, value); }
term_t norvi_bvconst_zero(uint32_t width) { return constant(width, 0); }
term_t norvi_bvconst_one(uint32_t width) { return constant(width, 1); }
term_t norvi_bvconst_minus_one(uint32_t width) { return constant(width, -1); }
term_t norvi_bvconst_mpz(uint32_t width, const mpz_t value) {
  return guard_handle([&] { return mk_bv_constant(width, integer_of(value)); });
}
term_t norvi_bvconst_from_array(uint32_t width, const int32_t bits[]) {
  // Unlike the other constants, this one passes no separate width to the builder: the width goes
  // into bitvector_of together with the bits.
  return guard_handle([&] { return mk_bv_constant(bitvector_of(width, bits)); });
}

term_t norvi_bvadd(term_t a, term_t b) { return build(mk_bvadd, a, b); }
term_t norvi_bvsub(term_t a, term_t b) { return build(mk_bvsub, a, b); }
term_t norvi_bvneg(term_t a) { return build(mk_bvneg, a); }
term_t norvi_bvmul(term_t a, term_t b) { return build(mk_bvmul, a, b); }
// Shares the path of norvi_bvpower, so a bad handle is treated the same in both.
term_t norvi_bvsquare(term_t a) { return norvi_bvpower(a, 2); }
term_t norvi_bvpower(term_t a, uint32_t exponent) { return build_indexed(mk_bvpower, a, exponent); }
term_t norvi_bvsum(uint32_t n, const term_t args[]) { return build_all(mk_bvsum, n, args); }
term_t norvi_bvproduct(uint32_t n, const term_t args[]) { return build_all(mk_bvproduct, n, args); }
term_t norvi_bvdiv(term_t a, term_t b) { return binary(NORVI_BV_DIV, a, b); }
term_t norvi_bvrem(term_t a, term_t b) { return binary(NORVI_BV_REM, a, b); }
term_t norvi_bvsdiv(term_t a, term_t b) { return binary(NORVI_BV_SDIV, a, b); }
term_t norvi_bvsrem(term_t a, term_t b) { return binary(NORVI_BV_SREM, a, b); }
term_t norvi_bvsmod(term_t a, term_t b) { return binary(NORVI_BV_SMOD, a, b); }
term_t norvi_bvshl(term_t a, term_t b) { return binary(NORVI_BV_SHL, a, b); }
term_t norvi_bvlshr(term_t a, term_t b) { return binary(NORVI_BV_LSHR, a, b); }
term_t norvi_bvashr(term_t a, term_t b) { return binary(NORVI_BV_ASHR, a, b); }

term_t norvi_bvnot(term_t a) { return build(mk_bvnot, a); }
term_t norvi_bvand(uint32_t n, const term_t args[]) { return build_all(mk_bvand, n, args); }
term_t norvi_bvor(uint32_t n, const term_t args[]) { return build_all(mk_bvor, n, args); }
term_t norvi_bvxor(uint32_t n, const term_t args[]) { return build_all(mk_bvxor, n, args); }
// The fixed-size forms use the n-ary builder through a braced list. The list lives until the call
// is over, so the pointer that build_all takes from it stays valid while the handles are checked.
term_t norvi_bvand2(term_t a, term_t b) { return build_all(mk_bvand, {a, b}); }
term_t norvi_bvor2(term_t a, term_t b) { return build_all(mk_bvor, {a, b}); }
term_t norvi_bvxor2(term_t a, term_t b) { return build_all(mk_bvxor, {a, b}); }
term_t norvi_bvand3(term_t a, term_t b, term_t c) { return build_all(mk_bvand, {a, b, c}); }
term_t norvi_bvor3(term_t a, term_t b, term_t c) { return build_all(mk_bvor, {a, b, c}); }
term_t norvi_bvxor3(term_t a, term_t b, term_t c) { return build_all(mk_bvxor, {a, b, c}); }
// Made of two guarded calls. If the first fails, complemented must not go on to norvi_bvnot: that
// would check the handle -1 and replace the report on the real culprit with one about -1.
term_t norvi_bvnand(term_t a, term_t b) { return complemented(norvi_bvand2(a, b)); }
term_t norvi_bvnor(term_t a, term_t b) { return complemented(norvi_bvor2(a, b)); }
term_t norvi_bvxnor(term_t a, term_t b) { return complemented(norvi_bvxor2(a, b)); }

// The digit in the name is the bit to fill with: false_term stands for 0 and true_term for 1. They
// are Boolean terms because a bit is a formula here, as in equality_bit.
term_t norvi_shift_left0(term_t a, uint32_t n) { return shift(mk_shift_left, a, n, false_term); }
term_t norvi_shift_left1(term_t a, uint32_t n) { return shift(mk_shift_left, a, n, true_term); }
term_t norvi_shift_right0(term_t a, uint32_t n) { return shift(mk_shift_right, a, n, false_term); }
term_t norvi_shift_right1(term_t a, uint32_t n) { return shift(mk_shift_right, a, n, true_term); }
term_t norvi_ashift_right(term_t a, uint32_t n) { return build_indexed(mk_ashift_right, a, n); }
term_t norvi_rotate_left(term_t a, uint32_t n) { return build_indexed(mk_rotate_left, a, n); }
term_t norvi_rotate_right(term_t a, uint32_t n) { return build_indexed(mk_rotate_right, a, n); }

term_t norvi_bvextract(term_t a, uint32_t low, uint32_t high) {
  // Takes two indices, so build_indexed does not fit. They go on in the order low, high, and their
  // range is not checked at this level.
  return guard_handle([&] { return mk_extract(term(a), low, high); });
}
// The high part comes first, so in norvi_bvconcat too the first argument is the most significant
// one.
term_t norvi_bvconcat2(term_t high, term_t low) { return build_all(mk_concat, {high, low}); }
term_t norvi_bvconcat(uint32_t n, const term_t args[]) { return build_all(mk_concat, n, args); }
term_t norvi_bvrepeat(term_t a, uint32_t times) { return build_indexed(mk_repeat, a, times); }
term_t norvi_sign_extend(term_t a, uint32_t n) { return build_indexed(mk_sign_extend, a, n); }
term_t norvi_zero_extend(term_t a, uint32_t n) { return build_indexed(mk_zero_extend, a, n); }

term_t norvi_redand(term_t a) { return build(mk_redand, a); }
term_t norvi_redor(term_t a) { return build(mk_redor, a); }
// Gives a bit-vector of width one, where norvi_bveq_atom gives a formula for the same comparison.
// equality_bit has the signature of a two-operand builder, so build can check the handles for it.
term_t norvi_redcomp(term_t a, term_t b) { return build(equality_bit, a, b); }
term_t norvi_bvarray(uint32_t n, const term_t bits[]) { return build_all(mk_bvarray, n, bits); }
term_t norvi_bitextract(term_t a, uint32_t i) { return build_indexed(mk_bit, a, i); }

term_t norvi_bveq_atom(term_t a, term_t b) { return build(mk_bveq, a, b); }
term_t norvi_bvneq_atom(term_t a, term_t b) { return negated(norvi_bveq_atom(a, b)); }
term_t norvi_bvge_atom(term_t a, term_t b) { return build(mk_bvge, a, b); }
// The unsigned comparisons all rest on mk_bvge. a > b is the negation of b >= a: for 5 and 3, 3 >=
// 5 is false, so the result is true; for 4 and 4, 4 >= 4 is true, so it is false. As the operands
// are swapped, b is the first handle to be checked.
term_t norvi_bvgt_atom(term_t a, term_t b) { return negated(norvi_bvge_atom(b, a)); }
term_t norvi_bvle_atom(term_t a, term_t b) { return norvi_bvge_atom(b, a); }
// Here the operands keep their order, since a < b is the negation of a >= b. Swapping them as well
// would give a > b.
term_t norvi_bvlt_atom(term_t a, term_t b) { return negated(norvi_bvge_atom(a, b)); }
term_t norvi_bvsge_atom(term_t a, term_t b) { return build(mk_bvsge, a, b); }
// The same scheme over mk_bvsge. At width 4, 1111 is 15 unsigned but -1 signed, so against 0001
// norvi_bvgt_atom holds, while this one does not: 1 >= -1 is true and gets negated.
term_t norvi_bvsgt_atom(term_t a, term_t b) { return negated(norvi_bvsge_atom(b, a)); }
term_t norvi_bvsle_atom(term_t a, term_t b) { return norvi_bvsge_atom(b, a); }
term_t norvi_bvslt_atom(term_t a, term_t b) { return negated(norvi_bvsge_atom(a, b)); }
