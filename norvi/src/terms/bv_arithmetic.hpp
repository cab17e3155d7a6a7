// Builders of word-level bit-vector terms. A product is not distributed over sums, since every
// monomial costs a multiplier when the term is turned into gates: a factor may be a BV_SUM.
#pragma once

#include "terms/term.hpp"

namespace norvi {

Term mk_bv_constant(const BitVector& value);
/// The value is taken modulo 2^width.
Term mk_bv_constant(uint64_t width, const Integer& value);

Term mk_bvadd(Term a, Term b);
Term mk_bvsub(Term a, Term b);
Term mk_bvneg(Term a);
Term mk_bvmul(Term a, Term b);
Term mk_bvpower(Term a, uint32_t exponent);
Term mk_bvsum(TermSpan args);
Term mk_bvproduct(TermSpan args);

/// For the kinds from NORVI_BV_DIV to NORVI_BV_ASHR.
Term mk_bv_binary(Kind kind, Term a, Term b);
BitVector apply_bv_binary(Kind kind, const BitVector& a, const BitVector& b);

}  // namespace norvi
