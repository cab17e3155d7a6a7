// Over linear arithmetic, Z3 reads the whole problem again at every check and solves its equalities
// afresh, so that a script whose contexts each assert what the last one did and a little more
// costs it time that grows with the square of the script. What two engines in a row assert at
// level 0 is therefore held by a solved form that is carried to the next engine that asserts all
// it holds. That engine gives Z3 only what the solutions leave of its formulas.
#pragma once

#include "engines/z3/solved_form.hpp"

namespace norvi {

/// For an engine that asserts these conjuncts at level 0: the last solved form carried, if the
/// engine repeats the last one and asserts all the form holds, holding also what the engine
/// shares with the last one. Otherwise an empty form.
SolvedForm take_solved_form(const TermSet& conjuncts);

/// By an engine that leaves after `checks` checks.
void carry_solved_form(SolvedForm form, size_t checks, TermSet conjuncts);

}  // namespace norvi
