// The way out for variables that no theory can project: put a term in their place. That is sound
// whatever the term, and whatever division by zero means. A term that an equation offers loses
// nothing; failing that, the model's value keeps at least the model.
#pragma once

#include "projection/elimination.hpp"

namespace norvi {

/// Fails if the value of one of the variables has no term.
Terms replace_by_values(TermSpan formulas, TermSpan variables, Evaluator& evaluator);

/// Leaves in the literals only eliminated terms that are numbers and stand below nothing but
/// arithmetic, outside the dividend of any division by zero.
Terms replace_outside_arithmetic(Terms literals, Elimination& elimination);

/// Leaves no eliminated integer in a product.
Terms replace_nonlinear_integers(Terms literals, Elimination& elimination);

}  // namespace norvi
