// Bit-vectors reach Z3 only when they are mixed with other theories.
#include "base/failure.hpp"
#include "engines/z3/lowering.hpp"

namespace norvi {
namespace {

// The plain comparison and division are unsigned, and those with an S in their names are signed.
// Any kind not listed fails with the term attached.
BinaryBuilder binary_builder(Term t) {
  switch (t.kind()) {
    case NORVI_BV_DIV: return Z3_mk_bvudiv;
    case NORVI_BV_REM: return Z3_mk_bvurem;
    case NORVI_BV_SDIV: return Z3_mk_bvsdiv;
    case NORVI_BV_SREM: return Z3_mk_bvsrem;
    case NORVI_BV_SMOD: return Z3_mk_bvsmod;
    case NORVI_BV_SHL: return Z3_mk_bvshl;
    case NORVI_BV_LSHR: return Z3_mk_bvlshr;
    case NORVI_BV_ASHR: return Z3_mk_bvashr;
    case NORVI_BV_GE_ATOM: return Z3_mk_bvuge;
    case NORVI_BV_SGE_ATOM: return Z3_mk_bvsge;
    default: throw Failure{.code = CTX_BV_SOLVER_EXCEPTION, .term1 = t.handle()};
  }
}

}  // namespace

Z3Ast Lowering::bitvector(Term t) {
  if (t.kind() == NORVI_BV_ARRAY) return bit_array(t);
  if (t.kind() != NORVI_BIT_TERM) return call(binary_builder(t), known(t[0]), known(t[1]));
  // Z3 extracts a vector of width 1, not a truth value, hence the comparison with 1: bit 2 of 0100
  // is 1, so the atom is true.
  const Z3Ast bit = call(Z3_mk_extract, t.position(), t.position(), known(t[0]));
  return call(Z3_mk_eq, bit, numeral(1, bv_type(1)));
}

Z3Ast Lowering::bit_array(Term t) {
  const Z3Ast one = numeral(1, bv_type(1));
  const Z3Ast zero = numeral(0, bv_type(1));
  Z3Asts bits;
  // Z3's concat puts its first argument highest, while child 0 is the lowest bit, so the children
  // are taken from the last down: true, false, false gives 001.
  for (size_t i = t.arity(); i-- > 0;) bits.push_back(call(Z3_mk_ite, known(t[i]), one, zero));
  return join(Z3_mk_concat, std::move(bits));
}

}  // namespace norvi
