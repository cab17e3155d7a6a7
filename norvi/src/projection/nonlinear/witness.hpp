// Removal of an eliminated variable.
#pragma once

#include "projection/nonlinear/invariants.hpp"

namespace norvi::nonlinear {

/// Replaces the invariants that mention x by ones under which some value of x meets them.
void eliminate(Variable x, Invariants& invariants);

}  // namespace norvi::nonlinear
