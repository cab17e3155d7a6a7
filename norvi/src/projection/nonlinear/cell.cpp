// The eliminated variables go first, each replaced by a witness. If one of those relied on
// continuity, a cylindrical cell in the kept variables follows. What is then left is a set of sign
// conditions. Every step makes one of finitely many choices, so there are finitely many results.
#include "projection/nonlinear/cell.hpp"

#include <algorithm>

#include "projection/nonlinear/description.hpp"
#include "projection/nonlinear/indeterminates.hpp"
#include "projection/nonlinear/order.hpp"
#include "projection/nonlinear/witness.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/term_map.hpp"

namespace norvi {
namespace {

using namespace nonlinear;

Need need_of(Term literal) {
  if (literal.positive().kind() == NORVI_EQ_TERM) return literal.is_negated() ? kNonZero : kSign;
  return literal.is_negated() ? kSign : kWeakSign;
}

Term sign_condition(Term p, int sign, Need need) {
  if (sign == 0) return mk_eq0(p);
  if (need == kNonZero) return !mk_eq0(p);
  if (need == kWeakSign) return sign > 0 ? mk_geq0(p) : mk_leq0(p);
  return sign > 0 ? mk_gt0(p) : mk_lt0(p);
}

}  // namespace

Terms project_cell(TermSpan literals, Evaluator& evaluator, TermSpan eliminated) {
  const Indeterminates indeterminates(literals);
  const TermSet doomed(eliminated);
  std::vector<Real> values;
  std::vector<Variable> inner;
  std::vector<Variable> outer;
  for (Term t : indeterminates.terms()) {
    (doomed.contains(t) ? inner : outer).push_back(values.size());
    values.push_back(evaluator(t).real());
  }

  const Sample sample(std::move(values));
  Invariants invariants(sample);
  Terms result;
  for (Term literal : literals) {
    const Polynomial p = indeterminates.polynomial(literal);
    if (std::ranges::any_of(inner, [&](Variable x) { return p.degree(x) > 0; }))
      invariants.keep(p, need_of(literal));
    else
      result.push_back(literal);
  }

  while (const auto x = next_variable(inner, invariants, kNothing)) eliminate(*x, invariants);
  while (const auto x = next_variable(outer, invariants, kConnected)) describe(*x, invariants);
  for (const auto& [p, need] : invariants.all())
    result.push_back(sign_condition(indeterminates.term(p), sample.sign(p), need));
  return result;
}

}  // namespace norvi
