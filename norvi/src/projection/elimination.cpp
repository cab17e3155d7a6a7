#include "projection/elimination.hpp"

#include <algorithm>

#include "models/implicant.hpp"
#include "terms/general.hpp"
#include "terms/walk.hpp"

namespace norvi {

Elimination::Elimination(const Model& model, TermSpan variables) : model_(model) {
  for (Term x : variables) add(x);
}

void Elimination::add(Term variable) {
  variables_.insert(variable);
  signature_ |= variable.signature();
}

bool Elimination::occurs_in(Term root) {
  const auto is_plain = [&](Term t) { return t.arity() == 0 || !(t.signature() & signature_); };
  const auto occurs = [&](Term t) { return is_plain(t) ? is_eliminated(t) : occurrences_.at(t); };
  walk_post_order(
      root.positive(), [&](Term t) { return is_plain(t) || occurrences_.contains(t); },
      [&](Term t) { occurrences_.emplace(t, std::ranges::any_of(t.children(), occurs)); });
  return occurs(root.positive());
}

Terms Elimination::variables_in(TermSpan terms) {
  Terms found;
  TermSet seen;
  walk_pre_order(terms, seen, [&](Term t) {
    if (is_eliminated(t)) found.push_back(t);
    return occurs_in(t);
  });
  return found;
}

Terms Elimination::implicant(TermSpan formulas) {
  // A caller evaluates the results in other models, which a quantifier or a division by zero in a
  // branch that this model does not take would prevent.
  return norvi::implicant(formulas, evaluator_, [this](Term t) {
    return !t.has(kVariables | kDivisions) && !occurs_in(t);
  });
}

Term Elimination::new_variable(Type type, const Real& value) {
  const Term variable = new_uninterpreted(type);
  model_.set(variable, Value(value));
  add(variable);
  return variable;
}

}  // namespace norvi
