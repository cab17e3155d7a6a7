// Which unknowns a term mentions.
#pragma once

#include "terms/term.hpp"

namespace norvi {

/// Each once, in the order met.
Terms uninterpreted_terms(TermSpan terms);

/// In the order of their handles.
Terms free_variables(Term t);

inline bool is_ground(Term t) { return !t.has(kVariables) || free_variables(t).empty(); }

}  // namespace norvi
