// Removal of a kept variable from the polynomials that need a connected set.
#pragma once

#include "projection/nonlinear/invariants.hpp"

namespace norvi::nonlinear {

/// Replaces the kConnected invariants that mention x by ones that do not, and by the signs that
/// confine x to the sample's interval between their roots.
void describe(Variable x, Invariants& invariants);

}  // namespace norvi::nonlinear
