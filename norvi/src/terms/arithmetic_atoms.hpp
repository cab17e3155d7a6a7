// Builders of arithmetic constraints, scaled so that one constraint has one handle.
//
//   ARITH_GE_ATOM (p, 0)  the monomials of p have coprime integer coefficients. If they are all
//                         integers, the constant is one too and the first coefficient is positive.
//   EQ_TERM (p, c)        the same, with the constant on the right and the first coefficient
//                         always positive.
//   DIVIDES_ATOM (c, p)   c is a positive constant.
#pragma once

#include "terms/term.hpp"

namespace norvi {

Term mk_geq0(Term a);
Term mk_gt0(Term a);
Term mk_leq0(Term a);
Term mk_lt0(Term a);
Term mk_eq0(Term a);

Term mk_geq(Term a, Term b);
Term mk_gt(Term a, Term b);
Term mk_leq(Term a, Term b);
Term mk_lt(Term a, Term b);
Term mk_arith_eq(Term a, Term b);

Term mk_is_int(Term a);
Term mk_divides(Term constant, Term a);

}  // namespace norvi
