/*
 * Takes bit-vectors apart into Boolean terms, moves or combines these, and puts the result
 * together with mk_bvarray. Position 0 is the least significant bit throughout. mk_bit reads an
 * element straight out of an array, and mk_bvarray recognises constants and the complete bits of
 * an existing word, so steps that undo each other lead back to the original term.
 */
#include "terms/bv_bits.hpp"

#include <algorithm>

#include "base/failure.hpp"
#include "terms/boolean.hpp"
#include "terms/bv_arithmetic.hpp"
#include "terms/require.hpp"
#include "terms/term_table.hpp"

namespace norvi {
namespace {

/// x if these are all of x's bits in order, each negated or none; otherwise the null term.
Term word_of(TermSpan bits, bool negated) {
  // The kind is tested before the child is read, and bit 0 is tested first, so bits[0] is known to
  // be a projection by the time other bits are compared with its word.
  const auto is_bit = [&](uint32_t i) {
    const Term bit = bits[i].negated_if(negated);
    return bit.kind() == NORVI_BIT_TERM && bit.position() == i && bit[0] == bits[0].positive()[0];
  };
  for (uint32_t i = 0; i < bits.size(); ++i)
    if (!is_bit(i)) return {};
  const Term word = bits[0].positive()[0];
  // Bits 0 to 3 of an 8-bit word pass the loop, but they are an extract and not the word.
  return word.width() == bits.size() ? word : Term();
}

Term bitwise(TermSpan args, Term (*combine)(TermSpan)) {
  require_same_width(args);
  Terms bits(args[0].width()), column(args.size());
  for (uint32_t i = 0; i < bits.size(); ++i) {
    // The column holds bit i of each argument and is reused from one position to the next.
    std::ranges::transform(args, column.begin(), [i](Term arg) { return mk_bit(arg, i); });
    bits[i] = combine(column);
  }
  return mk_bvarray(bits);
}

Terms bits_to_shift(Term a, uint32_t amount) {
  Terms bits = bits_of(a);
  // An amount equal to the width is allowed and replaces all bits with the fill.
  if (amount > bits.size()) throw Failure{.code = INVALID_BITSHIFT, .badval = amount};
  return bits;
}

Term sign_bit(Term a) {
  require_bitvector(a);
  return mk_bit(a, a.width() - 1);
}

Term extend(Term a, uint32_t extra_bits, Term fill) {
  Terms bits = bits_of(a);
  // New elements go to the end of the vector, which is the most significant side.
  bits.resize(bv_type(bits.size() + extra_bits).width(), fill);
  return mk_bvarray(bits);
}

Term single_bit(Term bit) { return mk_bvarray({&bit, 1}); }

}  // namespace

Term mk_bvarray(TermSpan bits) {
  const Type type = bv_type(bits.size());
  require_bool(bits);
  if (std::ranges::all_of(bits, &Term::is_constant)) {
    const auto is_set = [&](uint32_t i) { return bits[i] == true_term; };
    return mk_bv_constant(BitVector::from_bits(bits.size(), is_set));
  }
  const Term word = word_of(bits, false);
  return word.is_null() ? term_table::intern(NORVI_BV_ARRAY, type, bits) : word;
}

Term mk_bit(Term a, uint32_t position) {
  require_bitvector(a);
  if (position >= a.width())
    throw Failure{.code = INVALID_BITEXTRACT, .term1 = a.handle(), .badval = position};
  // Only a word that is neither an array nor a constant needs a projection term.
  if (a.kind() == NORVI_BV_ARRAY) return a[position];
  if (a.is_constant()) return mk_bool(mpz_tstbit(a.number().get_num_mpz_t(), position));
  return term_table::intern_projection(NORVI_BIT_TERM, bool_type, a, position);
}

Terms bits_of(Term a) {
  require_bitvector(a);
  Terms bits(a.width());
  for (uint32_t i = 0; i < bits.size(); ++i) bits[i] = mk_bit(a, i);
  return bits;
}

Term complemented_word(Term t) {
  return t.kind() == NORVI_BV_ARRAY ? word_of(t.children(), true) : Term();
}

Term mk_bvnot(Term a) {
  Terms bits = bits_of(a);
  for (Term& bit : bits) bit = !bit;
  return mk_bvarray(bits);
}

Term mk_bvand(TermSpan args) { return bitwise(args, mk_and); }
Term mk_bvor(TermSpan args) { return bitwise(args, mk_or); }
Term mk_bvxor(TermSpan args) { return bitwise(args, mk_xor); }

Term mk_shift_left(Term a, uint32_t amount, Term fill) {
  Terms bits = bits_to_shift(a, amount);
  // A left shift moves bits to higher positions, so it is a right shift of the vector: [a0, a1,
  // a2, a3] by 1 becomes [fill, a0, a1, a2]. The returned iterator marks the first moved bit, and
  // everything before it is filled.
  std::fill(bits.begin(), std::shift_right(bits.begin(), bits.end(), amount), fill);
  return mk_bvarray(bits);
}

Term mk_shift_right(Term a, uint32_t amount, Term fill) {
  Terms bits = bits_to_shift(a, amount);
  // The mirror case: [a0, a1, a2, a3] by 1 becomes [a1, a2, a3, fill].
  std::fill(std::shift_left(bits.begin(), bits.end(), amount), bits.end(), fill);
  return mk_bvarray(bits);
}

Term mk_ashift_right(Term a, uint32_t amount) { return mk_shift_right(a, amount, sign_bit(a)); }

Term mk_rotate_left(Term a, uint32_t amount) {
  require_bitvector(a);
  // At width 4, rotating left by 5 is rotating right by 3. A multiple of the width gives the full
  // width here, which mk_rotate_right reduces to 0.
  return mk_rotate_right(a, a.width() - amount % a.width());
}

Term mk_rotate_right(Term a, uint32_t amount) {
  Terms bits = bits_of(a);
  // Bit `amount` becomes bit 0, and the bits below it wrap round to the top.
  std::ranges::rotate(bits, bits.begin() + amount % bits.size());
  return mk_bvarray(bits);
}

Term mk_extract(Term a, uint32_t low, uint32_t high) {
  require_bitvector(a);
  // Both ends are inclusive. Without this check high - low + 1 could wrap to a huge size.
  if (low > high || high >= a.width())
    throw Failure{.code = INVALID_BVEXTRACT, .term1 = a.handle(), .badval = std::max(low, high)};
  Terms bits(high - low + 1);
  for (uint32_t i = 0; i < bits.size(); ++i) bits[i] = mk_bit(a, low + i);
  return mk_bvarray(bits);
}

Term mk_concat(TermSpan args) {
  // 64 bits wide, so that adding up 32-bit widths does not wrap before bv_type sees the total.
  uint64_t width = 0;
  for (Term arg : args) {
    require_bitvector(arg);
    width += arg.width();
  }
  Terms bits;
  bits.reserve(bv_type(width).width());
  // The last argument holds the least significant bits, so it is copied first.
  for (auto arg = args.rbegin(); arg != args.rend(); ++arg)
    std::ranges::copy(bits_of(*arg), std::back_inserter(bits));
  return mk_bvarray(bits);
}

Term mk_repeat(Term a, uint32_t times) {
  const Terms once = bits_of(a);
  Terms bits(bv_type(once.size() * times).width());
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = once[i % once.size()];
  return mk_bvarray(bits);
}

Term mk_sign_extend(Term a, uint32_t extra_bits) { return extend(a, extra_bits, sign_bit(a)); }
Term mk_zero_extend(Term a, uint32_t extra_bits) { return extend(a, extra_bits, false_term); }

Term mk_redand(Term a) { return single_bit(mk_and(bits_of(a))); }
Term mk_redor(Term a) { return single_bit(mk_or(bits_of(a))); }

}  // namespace norvi
