/*
 * Removes variables by substitution alone, until a search of the literals finds none left of the
 * kind in question. Both public stages run the same loop with a different search: one looks for
 * variables below operators that are not arithmetic, the other for integers in products. The loop
 * prefers a term that an equation offers and falls back on model values when no equation is
 * usable. After each substitution the formulas are turned into literals again and searched afresh.
 */
#include "projection/replacement.hpp"

#include <algorithm>
#include <optional>

#include "base/failure.hpp"
#include "terms/arithmetic.hpp"
#include "terms/occurrences.hpp"
#include "terms/substitution.hpp"
#include "terms/sum.hpp"
#include "terms/walk.hpp"

namespace norvi {
namespace {

struct Definition {
  Term variable;
  Term term;
};

// Formulas that become true are dropped, as an arithmetic equation does once the variable it
// defines is replaced.
Terms substitute(TermSpan formulas, TermSpan from, TermSpan to) {
  Substitution substitution(from, to);
  Terms results;
  for (Term formula : formulas)
    if (const Term result = substitution(formula); result != true_term) results.push_back(result);
  return results;
}

/// The ways to read an equation as `x = t` for a wanted x. Such a t may still mention x.
std::vector<Definition> solutions(Term equation, const TermSet& wanted) {
  std::vector<Definition> found;
  if (!equation[0].type().is_arithmetic()) {
    for (size_t side : {0, 1})
      if (wanted.contains(equation[side])) found.push_back({equation[side], equation[1 - side]});
    return found;
  }
  const Term zero = mk_sub(equation[0], equation[1]);
  Sum sum(zero);
  // For 2x + 3y = 6 the difference is 2x + 3y - 6, and x minus half of it gives x = -3/2 y + 3.
  for (const auto& [x, coefficient] : sum.summands())
    if (wanted.contains(x)) found.push_back({x, Sum(x).add(zero, -1 / coefficient).to_term()});
  return found;
}

// From 2x = y an integer x cannot take y / 2, which need not be an integer. A term that mentions
// the variable would leave it in place.
bool is_usable(const Definition& definition) {
  return is_subtype(definition.term.type(), definition.variable.type()) &&
         std::ranges::count(uninterpreted_terms({&definition.term, 1}), definition.variable) == 0;
}

std::optional<Definition> find_definition(TermSpan literals, const TermSet& wanted) {
  for (Term literal : literals)
    if (literal.kind() == NORVI_EQ_TERM)
      for (const Definition& definition : solutions(literal, wanted))
        if (is_usable(definition)) return definition;
  return std::nullopt;
}

/// A definition can carry other variables to where they cannot stay, so `find` is asked afresh.
Terms replace_all(Terms literals, Elimination& elimination, Terms find(TermSpan, Elimination&)) {
  for (Terms stuck; !(stuck = find(literals, elimination)).empty();) {
    // One definition goes in at a time, since it can change what the other equations offer; values
    // go in for all stuck variables at once.
    if (const auto definition = find_definition(literals, TermSet(stuck)))
      literals = substitute(literals, {&definition->variable, 1}, {&definition->term, 1});
    else
      literals = replace_by_values(literals, stuck, elimination.evaluator());
    literals = elimination.implicant(literals);
  }
  return literals;
}

Terms variables_outside_arithmetic(TermSpan literals, Elimination& elimination) {
  Terms outside;
  TermSet seen;
  walk_pre_order(literals, seen, [&](Term t) {
    if (!elimination.occurs_in(t)) return false;
    switch (t.kind()) {
      case NORVI_NOT_TERM:
      case NORVI_EQ_TERM:
      case NORVI_DISTINCT_TERM:
      case NORVI_ARITH_GE_ATOM:
      case NORVI_IS_INT_ATOM:
      case NORVI_DIVIDES_ATOM:
      case NORVI_ARITH_SUM:
      case NORVI_FLOOR:
      case NORVI_CEIL: return true;
      case NORVI_RDIV:
      case NORVI_IDIV:
      case NORVI_IMOD:
        // With a divisor that is zero in the model, the quotient is no longer arithmetic in its
        // dividend, which is then treated like the argument of an unknown function.
        if (elimination.value(t[1]).sign() == 0) outside.push_back(t[0]);
        return true;
      case NORVI_UNINTERPRETED_TERM:
      case NORVI_POWER_PRODUCT:
        if (t.type().is_arithmetic()) return true;
        [[fallthrough]];
      default: outside.push_back(t); return false;
    }
  });
  return elimination.variables_in(outside);
}

Terms nonlinear_integers(TermSpan literals, Elimination& elimination) {
  const auto is_candidate = [&](Term t) {
    return t.type().is_int() && elimination.is_eliminated(t);
  };
  Terms found;
  TermSet chosen;
  TermSet seen;
  walk_pre_order(literals, seen, [&](Term t) {
    if (t.kind() != NORVI_POWER_PRODUCT) return t.has(kNonLinear) && elimination.occurs_in(t);
    // One factor can stay if all the others become numbers.
    bool may_spare = std::ranges::all_of(t.children(), is_candidate);
    for (size_t i = 0; i < t.arity(); ++i) {
      // Factors already chosen are skipped before the spare is considered, so they do not use it
      // up. With all factors candidates, x * y spares x and chooses y, and a later y * z can then
      // spare z. In x^2 * y the square is chosen and y spared; in x times a kept term, x is
      // chosen.
      if (!is_candidate(t[i]) || chosen.contains(t[i])) continue;
      if (t.exponent(i) == 1 && std::exchange(may_spare, false)) continue;
      chosen.insert(t[i]);
      found.push_back(t[i]);
    }
    return false;
  });
  return found;
}

}  // namespace

Terms replace_by_values(TermSpan formulas, TermSpan variables, Evaluator& evaluator) {
  Terms values;
  for (Term x : variables) {
    // Values stay in step with the variables, since substitute pairs them by position.
    values.push_back(evaluator(x).to_term());
    if (values.back().is_null())
      throw Failure{.code = x.type().is_arithmetic() ? MDL_GEN_FAILED : MDL_GEN_TYPE_NOT_SUPPORTED,
                    .term1 = x.handle(),
                    .type1 = x.type().handle()};
  }
  return substitute(formulas, variables, values);
}

Terms replace_outside_arithmetic(Terms literals, Elimination& elimination) {
  // The usual fate of a Boolean variable, for which nothing else need be rewritten.
  std::erase_if(literals, [&](Term t) { return elimination.is_eliminated(t.positive()); });
  return replace_all(std::move(literals), elimination, variables_outside_arithmetic);
}

Terms replace_nonlinear_integers(Terms literals, Elimination& elimination) {
  return replace_all(std::move(literals), elimination, nonlinear_integers);
}

}  // namespace norvi
