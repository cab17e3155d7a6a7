#include "ic/solve.hpp"

#include <algorithm>

#include "ic/conditions.hpp"
#include "ic/hole.hpp"
#include "ic/inverses.hpp"
#include "ic/witnesses.hpp"

namespace qe::IC {
namespace {

// The walk follows every path to the variable, and a shared graph can have exponentially many.
// Giving up is always sound: the variable then takes its value in the model.
constexpr int kMaxSteps = 1000;

using Goals = std::vector<Goal>;
/// Either goals to attempt in order, or the end of a path.
using Step = std::variant<Goals, Continuation>;

bool is_equation(const Goal& goal) { return goal.pred == NORVI_EQ_TERM && goal.polarity; }

Goal with_sides(Goal goal, ExtTerm::t uneval, term_t eval) {
  goal.uneval = std::move(uneval);
  goal.eval = eval;
  return goal;
}

Goals descend(const Goal& goal, ExtTerm::t uneval) {
  return {with_sides(goal, std::move(uneval), goal.eval)};
}

/// The goal's conditions, after one more: where it can be, the goal is met with `side`.
Terms conditions_with(const Goal& goal, term_t condition, term_t side) {
  const term_t literal = make_lit(goal.pred, side, goal.eval, goal.uneval_left, goal.polarity);
  Terms conditions{Term::implies(condition, literal)};
  conditions.insert(conditions.end(), goal.conditions.begin(), goal.conditions.end());
  return conditions;
}

Continuation propose(Epsilon found, bool is_circular) {
  return [found = std::move(found), is_circular](best candidate) -> outcome {
    auto* earlier = std::get_if<NonLinear>(&candidate);
    if (!found.conditions.empty()) {
      const bool is_first = earlier && earlier->terms.empty();
      return is_first && !is_circular ? Continue{found} : Substs::nil(std::move(candidate));
    }
    if (!is_circular) return Elim{found.term};
    NonLinear all = earlier ? std::move(*earlier) : NonLinear{};
    all.terms.insert(all.terms.begin(), found.term);
    return Continue{std::move(all)};
  };
}

void drop_exactness(Goal& goal) {
  goal.rest = std::nullopt;
  goal.exact = std::nullopt;
}

/// The tables' conditions are exact, so the first one met on a path that has kept all of the
/// literal, with the variable nowhere else, says all there is to say.
std::optional<term_t> exact_if_first(const Goal& goal, term_t condition) {
  if (!goal.rest || !goal.conditions.empty()) return std::nullopt;
  Terms conjuncts = *goal.rest;
  conjuncts.push_back(condition);
  return Term::andN(conjuncts);
}

Continuation solve_variable(term_t var, const Goal& goal) {
  Utils::print("IC.solve", 6, "@[<2>uneval is the variable@]@,");
  const bool is_circular = Term::is_free(var, goal.eval);
  if (is_equation(goal)) return propose({goal.eval, goal.conditions, goal.exact}, is_circular);
  const auto [condition, inverse] = getIC(var, goal.pred, ExtTerm::TermStruct{Term::reveal(var)},
                                          goal.eval, goal.uneval_left, goal.polarity);
  const term_t x = inverse ? *inverse : new_witness(Term::type_of_term(var));
  return propose({x, conditions_with(goal, condition, x), exact_if_first(goal, condition)},
                 is_circular);
}

/// A candidate whose value still holds the variable cannot eliminate it, so those come last.
Goals chain(term_t var, const Goal& goal, const std::vector<Candidate>& candidates) {
  Goals goals, circular;
  for (const auto& [part, value, rest] : candidates) {
    const bool is_circular = Term::is_free(var, value);
    Goal next = with_sides(goal, part, value);
    // Below a witness, what the other parts say bounds the values the witness may take, which
    // its condition did not know of. Where they hold the variable too, they are no rest.
    const auto names_var = [&](term_t t) { return Term::is_free(var, t); };
    if (is_circular || !next.rest || (!rest.empty() && !next.conditions.empty()) ||
        std::ranges::any_of(rest, names_var))
      drop_exactness(next);
    else
      next.rest->insert(next.rest->end(), rest.begin(), rest.end());
    (is_circular ? circular : goals).push_back(std::move(next));
  }
  goals.insert(goals.end(), circular.rbegin(), circular.rend());
  return goals;
}

bool splits(const High::BvSum& sum) {
  const auto& [bits, monomial] = sum.components[0];
  return sum.components.size() > 1 || !monomial || is_one(bits) || is_minus_one(bits);
}

/// The general rule: a witness satisfies the literal in a child's place, and the child equals it.
Goals solve_for_child(term_t var, const Goal& goal) {
  ExtTerm::t uneval = goal.uneval;
  if (auto* concat = std::get_if<ExtTerm::Concat>(&uneval))
    for (ExtTerm::t& block : concat->blocks)
      if (ExtTerm::is_free(var, block)) block = reduce_sign_ext(std::get<ExtTerm::Block>(block));
  const std::optional<Hole> hole = cut_hole(var, std::move(uneval));
  if (!hole) return {};
  Utils::print("IC.solve", 6, "@[<2>treat on var %a standing for head %a@]@,", Term::pp,
               hole->witness, ExtTerm::pp, hole->child);
  Utils::print("IC.solve", 6, "@[<2>with dx' being %a@]@,", ExtTerm::pp, hole->side);
  const auto [condition, inverse] =
      getIC(hole->witness, goal.pred, hole->side, goal.eval, goal.uneval_left, goal.polarity);
  Utils::print("IC.solve", 6, "@[<2>getIC gave us %a@]@,", Term::pp, condition);
  const term_t value = inverse.value_or(hole->witness);
  const term_t side = Term::subst_term({{hole->witness, value}}, ExtTerm::to_term(hole->side));
  Goal next{NORVI_EQ_TERM, hole->child, value, true, true, conditions_with(goal, condition, side)};
  // Where the variable is left in the side as well, the child's equation is not all it must meet.
  if (Term::is_free(var, side)) {
    drop_exactness(next);
  } else {
    next.rest = goal.rest;
    next.exact = exact_if_first(goal, condition);
  }
  return {std::move(next)};
}

Goals solve_aux(term_t var, const Goal& goal) {
  Utils::print("IC.solve", 6, "@[<2>uneval is not the variable@]@,");
  const bool is_equality = goal.pred == NORVI_EQ_TERM;
  if (const auto* e = std::get_if<ExtTerm::SliceStruct>(&goal.uneval)) {
    if (const auto* slice = e->structure.leaf(); slice && !slice->indices)
      return descend(goal, ExtTerm::Term{slice->extractee});
    if (const auto* negation = std::get_if<Not>(&e->structure); negation && is_equality)
      return {with_sides(goal, ExtTerm::SliceStruct{*negation->operand}, BV::bvnot(goal.eval))};
  } else if (const auto* block = std::get_if<ExtTerm::Block>(&goal.uneval)) {
    if (block->sign_ext > 0) return descend(goal, reduce_sign_ext(*block));
    if (block->zero_ext == 0) return descend(goal, *block->block);
  } else if (const auto* concat = std::get_if<ExtTerm::Concat>(&goal.uneval)) {
    if (is_equation(goal))
      return chain(var, goal, getInverseConcat(var, goal.eval, concat->blocks));
  } else if (const auto* node = std::get_if<ExtTerm::TermStruct>(&goal.uneval)) {
    if (const auto* sum = std::get_if<High::BvSum>(&node->view); sum && is_equality && splits(*sum))
      return chain(var, goal, getInversePoly(var, goal.eval, sum->components));
  }
  return solve_for_child(var, goal);
}

Step step(term_t var, const Goal& goal) try {
  Utils::print("IC.solve", 6, "@[<2>solve with var = %a, uneval = %a and eval = %a@]@,", Term::pp,
               var, ExtTerm::pp, goal.uneval, Term::pp, goal.eval);
  const auto* plain = std::get_if<ExtTerm::Term>(&goal.uneval);
  if (!plain) return solve_aux(var, goal);
  if (plain->term == var) return solve_variable(var, goal);
  return descend(goal, ExtTerm::of_term(plain->term));
} catch (const NotImplemented&) {
  Utils::print("IC.solve", 6, "Not implemented@,");
  return Substs::nil;
}

outcome attempt(term_t var, Goals pending, best candidate) {
  for (int steps = 0; !pending.empty(); ++steps) {
    if (steps == kMaxSteps) return Substs::nil(std::move(candidate));
    Step next = step(var, pending.back());
    pending.pop_back();
    if (auto* goals = std::get_if<Goals>(&next)) {
      std::move(goals->rbegin(), goals->rend(), std::back_inserter(pending));
      continue;
    }
    outcome result = std::get<Continuation>(next)(std::move(candidate));
    if (std::holds_alternative<Elim>(result)) return result;
    candidate = std::move(std::get<Continue>(result).candidate);
  }
  return Substs::ident(std::move(candidate));
}

}  // namespace

term_t make_lit(term_constructor_t pred, term_t x, term_t y, bool uneval_left, bool polarity) {
  const term_t atom =
      Term::build(uneval_left ? High::Binary{pred, x, y} : High::Binary{pred, y, x});
  return polarity ? atom : Term::not1(atom);
}

Continuation solve(term_t var, Goal goal) {
  return [var, goal = std::move(goal)](best candidate) {
    return attempt(var, {goal}, std::move(candidate));
  };
}

}  // namespace qe::IC
