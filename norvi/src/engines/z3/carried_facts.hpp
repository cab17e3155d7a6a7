// Over linear arithmetic, Z3 reads the whole problem again at every check and solves its equalities
// afresh, so that a script whose contexts each assert what the last one did and a little more
// costs it time that grows with the square of the script. What two engines in a row assert at
// level 0 therefore becomes a fact of a solved form that goes on to the next engine that asserts
// all of it. That engine gives Z3 only what the solutions leave of its formulas.
#pragma once

#include "engines/z3/solved_form.hpp"

namespace norvi {

/// For an engine whose first check comes with these conjuncts asserted at level 0: the last solved
/// form handed back, if the engine asserts all its facts, holding also what the engine shares with
/// its predecessor.
SolvedForm lease_solved_form(const TermSet& conjuncts);

/// After `checks` checks.
void hand_back(SolvedForm form, size_t checks, TermSet conjuncts);

}  // namespace norvi
