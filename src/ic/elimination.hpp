// Eliminating variables from a conjunction by putting terms in their place.
//
// The game trusts this: a result with no side condition and none of the variables is equivalent to
// the formula with the variables bound. Such a result comes of two kinds of step. One puts a term
// for a variable where a literal says that the variable equals it, and keeps that literal, so
// nothing is lost. The other replaces the one literal that holds the variable by a condition under
// which that literal has a solution and nowhere else, which the tables give. A table's condition
// speaks of some value for the part of the literal that holds the variable, so it is taken only
// where that part takes every value as the variable does. Every other step leaves a side condition
// or the variable behind.
//
// With side conditions a result only implies the formula with the variables bound. The conditions
// are asserted for the whole check, so each has the form "condition implies literal" for a witness
// of its own, and mentions only older witnesses besides, so that together they can be satisfied
// whatever the other variables are worth.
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
