// Projection of polynomial constraints over the reals: the shadow of one cylindrical cell around
// the model.
#pragma once

#include "models/evaluator.hpp"
#include "terms/term.hpp"

namespace norvi {

/// The literals are ARITH_GE_ATOMs, arithmetic EQ_TERMs or their negations, all true in the model;
/// `eliminated` are uninterpreted terms of type Real. Every other indeterminate is kept, and must
/// not mention an eliminated term. The result is as for `project`.
Terms project_cell(TermSpan literals, Evaluator& evaluator, TermSpan eliminated);

}  // namespace norvi
