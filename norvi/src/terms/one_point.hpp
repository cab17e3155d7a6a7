// The one-point rule: "for all x, x != t or P(x)" says no more than P(t). It is applied to integer
// variables, for which trying values one at a time never finds such a t.
#pragma once

#include "terms/term.hpp"

namespace norvi {

/// Removes from `variables` each integer that a disequality among the body's disjuncts pins down,
/// and returns the body without them. Leaves a body that has quantifiers alone, which keeps the
/// work on nested quantifiers linear.
Term apply_one_point_rule(Terms& variables, Term body);

}  // namespace norvi
