// The value of a term in a model. An ite evaluates only the branch it takes, and a disjunction
// stops at its first true child.
#pragma once

#include "models/model.hpp"
#include "models/value.hpp"
#include "terms/term_map.hpp"

namespace norvi {

/// Remembers every value it computes. The model must outlive it, and may meanwhile gain values
/// only for terms that have not been evaluated.
class Evaluator {
 public:
  explicit Evaluator(const Model& model) : model_(model) {}

  /// Fails on a variable, a quantifier or a lambda. The reference lasts as long as the evaluator.
  const Value& operator()(Term t);
  bool holds(Term formula) { return (*this)(formula.positive()).boolean() != formula.is_negated(); }

  const Model& model() const { return model_; }

 private:
  Term missing_child(Term t, uint32_t& next) const;
  Value compute(Term t) const;
  Value compute_arithmetic(Term t) const;
  Value compute_bitvector(Term t) const;
  Real sum(Term t) const;
  Real quotient(Term t) const;
  Value::Tuple values(TermSpan terms) const;

  bool truth(Term t) const { return values_.at(t.positive()).boolean() != t.is_negated(); }
  Value value(Term t) const { return t.is_negated() ? Value(truth(t)) : values_.at(t); }
  const Real& real(Term t) const { return values_.at(t).real(); }
  const BitVector& bitvector(Term t) const { return values_.at(t).bitvector(); }

  const Model& model_;
  TermMap<Value> values_;
};

}  // namespace norvi
