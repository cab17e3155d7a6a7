// Division and common divisors of polynomials seen as univariate in x.
#pragma once

#include <vector>

#include "projection/nonlinear/polynomial.hpp"

namespace norvi::nonlinear {

/// The remainder of lc(b)^(deg a - deg b + 1) * a by b; a itself if its degree is the lower.
Polynomial pseudo_remainder(Polynomial a, const Polynomial& b, Variable x);

/// The principal subresultant coefficients that are not identically zero, up to sign, from the
/// resultant upwards. Where the leading coefficients of a and b do not vanish, the first of these
/// that does not gives the degree of their greatest common divisor.
std::vector<Polynomial> principal_subresultants(Polynomial a, Polynomial b, Variable x);

}  // namespace norvi::nonlinear
