// Which variable to remove next. The choice is made afresh each time, on the polynomials at hand.
#pragma once

#include <optional>
#include <span>

#include "projection/nonlinear/invariants.hpp"

namespace norvi::nonlinear {

/// The cheapest candidate among the invariants with at least this need; none if they mention no
/// candidate.
std::optional<Variable> next_variable(std::span<const Variable> candidates,
                                      const Invariants& invariants, Need at_least);

}  // namespace norvi::nonlinear
