// Which bounds follow from the others, by the simplex method from the model. Resolution makes many
// such bounds, and each one that stays is a needless case for whoever negates the result.
#pragma once

#include <cstdint>
#include <vector>

#include "projection/linear/constraints.hpp"

namespace norvi::linear {

/// Removes bounds that the rest implies when each monomial is read as a free real. Each entry that
/// a pivot rewrites is paid from the budget. False if that, or an irrational value, cut it short.
bool remove_implied_bounds(std::vector<Constraint>& constraints, Evaluator& evaluator,
                           int64_t& budget);

}  // namespace norvi::linear
