// Builders of the bit-vector terms that only move or combine bits. All of them give an array of
// Boolean terms, so extraction, concatenation and masking simplify one another for free.
#pragma once

#include "terms/term.hpp"

namespace norvi {

Term mk_bvarray(TermSpan bits);
Term mk_bit(Term a, uint32_t position);
Terms bits_of(Term a);

/// x if `t` is the array of the negations of all of x's bits, and otherwise the null term.
Term complemented_word(Term t);

Term mk_bvnot(Term a);
Term mk_bvand(TermSpan args);
Term mk_bvor(TermSpan args);
Term mk_bvxor(TermSpan args);

/// `fill` is the Boolean term shifted in.
Term mk_shift_left(Term a, uint32_t amount, Term fill);
Term mk_shift_right(Term a, uint32_t amount, Term fill);
Term mk_ashift_right(Term a, uint32_t amount);
Term mk_rotate_left(Term a, uint32_t amount);
Term mk_rotate_right(Term a, uint32_t amount);

Term mk_extract(Term a, uint32_t low, uint32_t high);
/// The first argument is the most significant.
Term mk_concat(TermSpan args);
Term mk_repeat(Term a, uint32_t times);
Term mk_sign_extend(Term a, uint32_t extra_bits);
Term mk_zero_extend(Term a, uint32_t extra_bits);

Term mk_redand(Term a);
Term mk_redor(Term a);

}  // namespace norvi
