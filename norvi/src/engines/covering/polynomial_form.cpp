/*
 * Rewrites terms bottom-up and remembers each result, so that a shared subterm gets one unknown
 * and one set of definitions however often it occurs. The definitions pile up across calls and
 * must be asserted beside the rewritten formulas. original() then drops the introduced unknowns
 * from a model and keeps what they say about division by zero.
 */
#include "engines/covering/polynomial_form.hpp"

#include "models/evaluator.hpp"
#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/boolean.hpp"
#include "terms/general.hpp"
#include "terms/rebuild.hpp"
#include "terms/walk.hpp"

namespace norvi::covering {
namespace {

Term pairwise_distinct(TermSpan terms) {
  Terms differ;
  for (size_t i = 0; i < terms.size(); ++i)
    for (size_t j = 0; j < i; ++j) differ.push_back(!mk_eq(terms[i], terms[j]));
  return mk_and(differ);
}

}  // namespace

Term PolynomialForm::operator()(Term formula) {
  // Children come before parents, so simplify() finds every child already rewritten.
  walk_post_order(
      formula, [&](Term t) { return rewritten_.contains(t); },
      [&](Term t) { rewritten_.emplace(t, simplify(t)); });
  return rewritten_.at(formula);
}

Term PolynomialForm::simplify(Term t) {
  Terms c;
  for (Term child : t.children()) c.push_back(rewritten_.at(child));
  switch (t.kind()) {
    // A Boolean ite stays in the formula's structure; one with a numeric value needs an unknown to
    // stand for it in polynomials.
    case NORVI_ITE_TERM: return t.type().is_bool() ? rebuild(t, c) : choice(c[0], c[1], c[2]);
    case NORVI_ABS: return choice(mk_geq0(c[0]), c[0], mk_neg(c[0]));
    case NORVI_RDIV: return quotient(c[0], c[1]);
    case NORVI_DISTINCT_TERM: return pairwise_distinct(c);
    default: return rebuild(t, c);
  }
}

Term PolynomialForm::new_unknown() {
  const Term unknown = new_uninterpreted(real_type);
  introduced_.insert(unknown);
  return unknown;
}

Term PolynomialForm::choice(Term condition, Term a, Term b) {
  const Term result = new_unknown();
  definitions_.push_back(mk_bool_ite(condition, mk_eq(result, a), mk_eq(result, b)));
  return result;
}

Term PolynomialForm::quotient(Term dividend, Term divisor) {
  const Term result = new_unknown();
  // With a zero divisor the first operand holds and leaves the result free.
  definitions_.push_back(mk_or(mk_eq0(divisor), mk_eq(mk_mul(result, divisor), dividend)));
  // Division by zero must still be a function: if x / 0 and y / 0 both occur and x = y, their
  // results must agree. The third quotient is compared with the two before it.
  for (const Quotient& other : quotients_)
    definitions_.push_back(
        mk_or(Terms{!mk_eq0(divisor), !mk_eq0(other.divisor), !mk_eq(dividend, other.dividend),
                    mk_eq(result, other.result)}));
  quotients_.push_back({dividend, divisor, result});
  return result;
}

Model PolynomialForm::original(const Model& model) const {
  Model result;
  for (Term t : model.defined_terms())
    if (!introduced_.contains(t)) result.set(t, model.value(t));
  // Evaluates in the full model, since a dividend or divisor may itself contain introduced
  // unknowns.
  Evaluator value(model);
  for (const Quotient& q : quotients_)
    if (value(q.divisor).real().sign() == 0)
      result.set_division_by_zero(NORVI_RDIV, value(q.dividend).real(), value(q.result).real());
  return result;
}

}  // namespace norvi::covering
