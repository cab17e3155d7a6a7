// Model-based projection: an under-approximation of "some values of these terms satisfy the
// formulas" that contains the model.
#pragma once

#include "models/model.hpp"
#include "terms/term.hpp"

namespace norvi {

/// Formulas without the eliminated uninterpreted terms that are true in the model and together
/// imply that the formulas, which the model satisfies, are satisfiable in those terms. For given
/// formulas over the reals there are finitely many results, which is what makes a search by
/// projections end. Fails with an MDL_GEN_ code rather than return anything weaker.
Terms project(TermSpan formulas, const Model& model, TermSpan eliminated);

/// The same promise, kept by putting the model's values for the eliminated terms.
Terms substitute_values(TermSpan formulas, const Model& model, TermSpan eliminated);

}  // namespace norvi
