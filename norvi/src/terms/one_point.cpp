/*
 * Eliminates bound integer variables by solving equations whose negations are disjuncts of the
 * body. Each round of apply_one_point_rule asks best_equation for a solved form, substitutes the
 * quotient and erases the variable from the caller's list. The rounds end because that list
 * shrinks each time.
 */
#include "terms/one_point.hpp"

#include <algorithm>
#include <optional>

#include "terms/arithmetic.hpp"
#include "terms/occurrences.hpp"
#include "terms/substitution.hpp"
#include "terms/sum.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

/// coefficient * variable = rest
struct Equation {
  Term variable;
  Rational coefficient;
  Term rest;
};

Terms integer_equations_denied_by(Term body) {
  Terms equations;
  TermSet seen;
  walk_pre_order({&body, 1}, seen, [&](Term t) {
    // A negated term has its positive form as sole child, so t[0] is the equation and t[0][0] its
    // left side.
    if (t.kind() == NORVI_NOT_TERM && t[0].kind() == NORVI_EQ_TERM && t[0][0].type().is_int())
      equations.push_back(t[0]);
    return t.kind() == NORVI_OR_TERM;
  });
  return equations;
}

/// The one with the smallest coefficient, since a coefficient other than one leaves a quotient.
std::optional<Equation> best_equation(TermSpan variables, Term body) {
  const TermSet bound(variables);
  std::optional<Equation> best;
  for (Term equation : integer_equations_denied_by(body)) {
    Sum left(equation[0]);
    for (const auto& [x, coefficient] : left.summands()) {
      if (!bound.contains(x) || (best && abs(best->coefficient) <= abs(coefficient))) continue;
      // From 2x + y = 5, taking x gives 5 - (2x + y) + 2x, so rest is 5 - y and the value becomes
      // (5 - y) div 2.
      const Term rest = Sum(equation[1]).add(equation[0], -1).add(x, coefficient).to_term();
      // The variable may still occur inside another monomial, such as x * y; substituting would
      // then not remove it.
      if (std::ranges::binary_search(free_variables(rest), x)) continue;
      best = {x, coefficient, rest};
      if (abs(coefficient) == 1) return best;
    }
  }
  return best;
}

}  // namespace

Term apply_one_point_rule(Terms& variables, Term body) {
  if (body.has(kQuantifiers) || !body.has(kIntegers)) return body;
  while (const std::optional<Equation> equation = best_equation(variables, body)) {
    // The disequality itself stays, and covers the case where the division is not exact.
    const Term value = mk_idiv(equation->rest, mk_number(equation->coefficient));
    body = Substitution({&equation->variable, 1}, {&value, 1})(body);
    std::erase(variables, equation->variable);
  }
  return body;
}

}  // namespace norvi
