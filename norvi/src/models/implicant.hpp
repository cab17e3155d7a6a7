// The part of a formula that a model relies on.
#pragma once

#include <functional>

#include "models/evaluator.hpp"
#include "terms/term.hpp"

namespace norvi {

/// Fails with EVAL_NO_IMPLICANT if a formula is false in the model.
void require_true(TermSpan formulas, Evaluator& evaluator);

/// Literals that are true in the model and together imply the formulas. They are free of ite and
/// abs: each is replaced by the branch that the model takes, whose condition joins the literals.
/// Fails as require_true does.
Terms implicant(TermSpan formulas, Evaluator& evaluator);

/// The same, but a subformula for which `stays_whole` holds counts as a literal, unless it is a
/// conjunction.
Terms implicant(TermSpan formulas, Evaluator& evaluator, std::function<bool(Term)> stays_whole);

/// Uninterpreted terms whose values in the model suffice to fix the values of `terms`.
Terms support(TermSpan terms, Evaluator& evaluator);

}  // namespace norvi
