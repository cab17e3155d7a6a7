// The step that every rewriting shares.
#pragma once

#include "terms/term.hpp"

namespace norvi {

/// The normal form of `t` with these children in place of its own.
Term rebuild(Term t, TermSpan children);

}  // namespace norvi
