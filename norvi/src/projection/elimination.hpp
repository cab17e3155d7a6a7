// What the stages of one projection share: the terms that must go, and the model that guides every
// choice. Both grow when a stage names a subterm.
#pragma once

#include "models/evaluator.hpp"
#include "models/model.hpp"
#include "terms/term_map.hpp"

namespace norvi {

class Elimination {
 public:
  Elimination(const Model& model, TermSpan variables);
  Elimination(const Elimination&) = delete;

  bool is_eliminated(Term t) const { return variables_.contains(t); }
  bool occurs_in(Term t);
  /// The eliminated terms inside these, each once.
  Terms variables_in(TermSpan terms);
  /// Like the plain implicant, but it does not look inside a formula that needs no projection.
  Terms implicant(TermSpan formulas);
  /// One more term to eliminate.
  Term new_variable(Type type, const Real& value);

  Evaluator& evaluator() { return evaluator_; }
  const Real& value(Term number) { return evaluator_(number).real(); }

 private:
  void add(Term variable);

  Model model_;
  Evaluator evaluator_{model_};
  TermSet variables_;
  uint64_t signature_ = 0;
  TermMap<bool> occurrences_;
};

}  // namespace norvi
