// Solving one literal for a variable: a walk down the side that holds it, which at each operator
// moves what it can to the other side and takes a condition from the tables for the rest.
#pragma once

#include "ic/outcome.hpp"

namespace qe::IC {

/// `pred(uneval, eval)`, or `pred(eval, uneval)`, or the negation of either.
struct Goal {
  term_constructor_t pred;
  /// The side that holds the variable.
  ExtTerm::t uneval;
  term_t eval;
  bool uneval_left;
  bool polarity;
  /// Gathered on the way down, the newest first.
  Terms conditions = {};
  /// What the literal says beside the goal, if the two together say exactly what it does: the
  /// other blocks of a concatenation, say. Free of the variable: it is unknown once the variable is
  /// met anywhere but in the goal's side.
  std::optional<Terms> rest = Terms{};
  /// The one condition gathered, with the rest, if together they hold exactly when the literal has
  /// a solution. Free of the variable, as the rest is.
  std::optional<term_t> exact = {};
};

term_t make_lit(term_constructor_t pred, term_t x, term_t y, bool uneval_left, bool polarity);

Continuation solve(term_t var, Goal goal);

}  // namespace qe::IC
