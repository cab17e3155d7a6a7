/*
 * Puts new children into an existing term by calling the builder for its kind, so that the result
 * is normalized afresh. Whatever is not a child, such as coefficients, exponents and positions, is
 * read from the old term, and the new children must therefore come in the old order.
 */
#include "terms/rebuild.hpp"

#include <algorithm>

#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/boolean.hpp"
#include "terms/bv_arithmetic.hpp"
#include "terms/bv_atoms.hpp"
#include "terms/bv_bits.hpp"
#include "terms/functions.hpp"
#include "terms/general.hpp"
#include "terms/sum.hpp"

namespace norvi {
namespace {

// Coefficient i belongs to child i. Monomials that have become equal merge in the Sum: 2x + 3y
// with z for both children gives 5z.
Term rebuild_sum(Term t, TermSpan monomials) {
  Sum sum(t.type());
  for (size_t i = 0; i < monomials.size(); ++i) sum.add(monomials[i], t.coefficient(i));
  return sum.add_constant(t.constant_part()).to_term();
}

// The type of the old term picks the arithmetic or the bit-vector builders. Each new factor is
// raised to its old exponent first, so x^2 * y with 3 for x multiplies 3^2 by y.
Term rebuild_product(Term t, TermSpan factors) {
  const bool is_arithmetic = t.type().is_arithmetic();
  Terms powers(factors.size());
  for (size_t i = 0; i < factors.size(); ++i)
    powers[i] = (is_arithmetic ? mk_power : mk_bvpower)(factors[i], t.exponent(i));
  return is_arithmetic ? mk_product(powers) : mk_bvproduct(powers);
}

}  // namespace

Term rebuild(Term t, TermSpan c) {
  // Unchanged children give back the same handle without any building. Constants and unknowns,
  // which have no children, also leave here and never reach the default case.
  if (std::ranges::equal(c, t.children())) return t;
  switch (t.kind()) {
    case NORVI_NOT_TERM: return mk_not(c[0]);
    case NORVI_OR_TERM: return mk_or(c);
    case NORVI_XOR_TERM: return mk_xor(c);
    case NORVI_ITE_TERM: return mk_ite(c[0], c[1], c[2]);
    case NORVI_EQ_TERM: return mk_eq(c[0], c[1]);
    case NORVI_DISTINCT_TERM: return mk_distinct(c);
    case NORVI_TUPLE_TERM: return mk_tuple(c);
    case NORVI_SELECT_TERM: return mk_select(c[0], t.position());
    case NORVI_APP_TERM: return mk_application(c[0], c.subspan(1));
    // The function comes first and the new value last, with the arguments between: of f, a, b, v
    // the subspan takes a, b.
    case NORVI_UPDATE_TERM: return mk_update(c[0], c.subspan(1, c.size() - 2), c.back());
    case NORVI_FORALL_TERM: return mk_forall(c.first(c.size() - 1), c.back());
    case NORVI_LAMBDA_TERM: return mk_lambda(c.first(c.size() - 1), c.back());
    case NORVI_ARITH_SUM:
    case NORVI_BV_SUM: return rebuild_sum(t, c);
    case NORVI_POWER_PRODUCT: return rebuild_product(t, c);
    case NORVI_ARITH_GE_ATOM: return mk_geq(c[0], c[1]);
    case NORVI_IS_INT_ATOM: return mk_is_int(c[0]);
    case NORVI_DIVIDES_ATOM: return mk_divides(c[0], c[1]);
    case NORVI_ABS: return mk_abs(c[0]);
    case NORVI_CEIL: return mk_ceil(c[0]);
    case NORVI_FLOOR: return mk_floor(c[0]);
    case NORVI_RDIV: return mk_division(c[0], c[1]);
    case NORVI_IDIV: return mk_idiv(c[0], c[1]);
    case NORVI_IMOD: return mk_imod(c[0], c[1]);
    case NORVI_BV_ARRAY: return mk_bvarray(c);
    case NORVI_BIT_TERM: return mk_bit(c[0], t.position());
    case NORVI_BV_GE_ATOM: return mk_bvge(c[0], c[1]);
    case NORVI_BV_SGE_ATOM: return mk_bvsge(c[0], c[1]);
    // The remaining kinds are binary bit-vector operations, so two children are read.
    default: return mk_bv_binary(t.kind(), c[0], c[1]);
  }
}

}  // namespace norvi
