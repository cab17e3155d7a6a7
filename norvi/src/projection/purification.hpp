// Elimination works on polynomials, so each quotient or rounding of an eliminated term is named by
// one more variable to eliminate, with the constraints that define it. One over kept terms alone
// is as good as a kept variable, and stays.
#pragma once

#include "projection/elimination.hpp"

namespace norvi {

/// Turns each literal that has an eliminated term into comparisons of polynomials. Expects what
/// replace_outside_arithmetic leaves.
Terms purify(TermSpan literals, Elimination& elimination);

}  // namespace norvi
