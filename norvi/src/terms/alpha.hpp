// Quantified formulas that differ only in the names of their bound variables share a handle: that
// of the first one built. Generated problems often assert a formula and deny a renamed copy of it,
// which no amount of instantiating values would notice.
#pragma once

#include "terms/term.hpp"

namespace norvi::alpha {

/// The earliest formula built that is this one with its variables renamed. Only formulas with a
/// quantifier-free body are compared, which keeps the work on nested quantifiers linear.
Term representative(Term forall);

/// Must be called after handles are reclaimed, before any is used again.
void forget_reclaimed();

}  // namespace norvi::alpha
