// Model generalization: from one model of a level's formula, formulas over the ancestors alone
// under which the level is sure to have a model.
#pragma once

#include <optional>
#include <unordered_map>

#include "qe/logic.hpp"
#include "support/utils.hpp"

namespace qe::QF_API {

using Candidate = Utils::WithEpsilons<term_t>;
using Candidates = Utils::CLL::t<Candidate>;

// Whether generalization uses invertibility conditions, and so may bring side conditions.
bool inverts(Logic logic);

// Eliminates `vars`. The list is never empty, and does not need the model to stay alive.
Candidates generalize_model(Logic logic, model_t* model, term_t formula, const Terms& ancestors,
                            const Terms& vars);

// A formula without `vars` that holds exactly where `formula` has a solution in them, if
// invertibility conditions find one with no side conditions.
std::optional<term_t> project_exactly(Logic logic, term_t formula, const Terms& vars);

// Replaces each of `vars` by its value, or by an ancestor that has the same value. Throws if one
// that occurs has a value for which there is no term, such as an irrational number.
Candidates generalize_model(model_t* model, const Candidate& formula, const Terms& ancestors,
                            const Terms& vars);

// For each value that one of `vars` has, as a term, the ancestors that have it too, the last first.
using ValueTable = std::unordered_map<term_t, Terms>;
ValueTable build_table(model_t* model, const Terms& ancestors, const Terms& vars);

// Holds each real divisor at its value in the model, so that the divisions become products. The
// result implies the formula. Throws if such a value is zero or irrational.
term_t denum_elim(model_t* model, term_t formula);

}  // namespace qe::QF_API
