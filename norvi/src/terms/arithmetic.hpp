// Builders of arithmetic terms. Every result is an expanded polynomial whose indeterminates are
// unknowns and the terms that are not polynomial: ite, applications, quotients and roundings. Its
// type is Int exactly when all its coefficients and indeterminates are integers.
#pragma once

#include "terms/term.hpp"

namespace norvi {

Term mk_number(const Rational& value);

Term mk_add(Term a, Term b);
Term mk_sub(Term a, Term b);
Term mk_neg(Term a);
Term mk_mul(Term a, Term b);
Term mk_power(Term a, uint32_t exponent);
Term mk_sum(TermSpan args);
Term mk_product(TermSpan args);
Term mk_linear_combination(std::span<const Rational> coefficients, TermSpan terms);

/// An RDIV node remains only where the divisor is zero or not a constant.
Term mk_division(Term a, Term b);
/// Euclidean, on reals too: 0 <= a - b * idiv(a, b) = imod(a, b) < |b|.
Term mk_idiv(Term a, Term b);
Term mk_imod(Term a, Term b);
Term mk_abs(Term a);
Term mk_floor(Term a);
Term mk_ceil(Term a);

}  // namespace norvi
