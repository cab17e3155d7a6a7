// The one road between an engine's terms and Z3: every term goes down with the solutions of the
// engine's solved form put in, and every model comes back with a value for each solved unknown.
// So Z3 never meets an unknown that a solution stands for, and no path to it can forget that.
#pragma once

#include <optional>

#include "engines/z3/found_model.hpp"
#include "engines/z3/lowering.hpp"
#include "engines/z3/solved_form.hpp"

namespace norvi {

class SolvedLowering {
 public:
  SolvedLowering(bool has_integers, SolvedForm form)
      : form_(std::move(form)), lowering_(has_integers) {}

  const SolvedForm& form() const { return form_; }
  /// For the next engine, once this one has done with it.
  SolvedForm take_form() { return std::move(form_); }

  /// The term with the solutions put in.
  Term substituted(Term t) { return form_.substitute(t, memo_); }
  /// That, lowered.
  const Z3Ast& operator()(Term t) { return lowering_(substituted(t)); }

  /// Holds a conjunct asserted at `level` if it is an equality that can be solved for an unknown
  /// that Z3 has never met, and says whether it did. That is sound only at level 0, which no pop
  /// takes back, and only for a new unknown, since Z3 keeps what it has read of the others.
  bool solve(Term conjunct, size_t level);

  Z3Ast constant(const Value& value, Type type) { return lowering_.sorts().constant(value, type); }
  /// These only grow.
  const Z3Asts& definitions() const { return lowering_.definitions(); }
  size_t num_unknowns() { return lowering_.unknowns().size(); }

  /// The model as ours, completed: nothing if Z3 gave two results to one division by zero, which
  /// new definitions now rule out.
  std::optional<Model> read(FoundModel model);

 private:
  SolvedForm form_;
  /// Of substitutions, which hold only as long as the form holds nothing new.
  TermMap<Term> memo_;
  Lowering lowering_;
};

}  // namespace norvi
