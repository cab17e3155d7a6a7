// Conjuncts held for good, with their linear equalities solved where that is exact: each for one
// unknown, in terms of unknowns that no solution eliminates. The conjuncts then hold exactly where
// every solved unknown equals its solution and the others hold with the solutions put in, so a
// problem that contains them all is decided by what the solutions leave of the rest.
//
// It serves two things. Carried from one engine to the next, it holds the equalities that contexts
// in turn assert (carried_form.hpp). Within one engine, it also holds the equalities that a context
// asserts as it grows between checks, solved for unknowns that Z3 has not met
// (solved_lowering.hpp).
#pragma once

#include <functional>

#include "models/model.hpp"
#include "terms/term_map.hpp"

namespace norvi {

class SolvedForm {
 public:
  bool empty() const { return held_.size() == 0; }
  const TermSet& held() const { return held_; }

  /// From now on. A conjunct that is already held changes nothing.
  void hold(Term conjunct);
  /// Holds the conjunct only if it is an equality that can be solved for an unknown that `is_new`
  /// accepts, and says whether it did.
  bool hold_solved(Term conjunct, const std::function<bool(Term)>& is_new);

  /// In the order solved, each with its solution.
  TermSpan solved() const { return solved_; }
  TermSpan solutions() const { return solutions_; }
  /// The conjuncts held that no solution accounts for, as they were given.
  TermSpan unsolved() const { return unsolved_; }

  /// `t` with each solved unknown replaced by its solution. The memo serves one solved form for as
  /// long as it holds nothing new.
  Term substitute(Term t, TermMap<Term>& memo) const;

  /// A model of what the solutions leave, with a value for each solved unknown. Where a solution
  /// mentions an unknown that the model leaves open, any value will do.
  Model completed(Model model) const;

 private:
  Term reduced(Term conjunct) const;
  bool solve(Term equality, const std::function<bool(Term)>& is_new = {});
  void record(Term unknown, Term solution);

  TermSet held_;
  Terms solved_;
  Terms solutions_;
  TermMap<Term> solution_of_;
  /// Unknowns that a solution mentions, which must stay unsolved so that no solution changes.
  TermSet kept_;
  Terms unsolved_;
  uint64_t signature_ = 0;
};

}  // namespace norvi
