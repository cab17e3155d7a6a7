// Eliminating variables from a conjunction by putting terms in their place.
//
// Any substitution gives a formula that implies the existential closure, so nothing here can make a
// refutation wrong. The side conditions can: they are asserted for the whole check. Each therefore
// has the form "condition implies literal" for a witness of its own, and mentions only older
// witnesses besides, so that together they can be satisfied whatever the other variables are worth.
#pragma once

#include "ic/outcome.hpp"

namespace qe::IC {

struct Conjunction {
  Terms literals;
  Terms conditions;
};

Terms get_disjuncts(term_t t);
/// In the order of their handles, each once.
Terms get_conjuncts(term_t t);

Continuation solve_atom(term_t var, const High::Binary& atom, bool polarity);
outcome solve_lit(term_t var, term_t literal, best candidate);
/// The variable stays if no literal gives a term for it, and may stay in a new condition.
Conjunction solve_list(Conjunction conjunction, term_t var);
Utils::WithEpsilons<term_t> solve_all(const Terms& vars, term_t formula);

}  // namespace qe::IC
