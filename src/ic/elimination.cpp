/*
 * Tries to remove variables from a conjunction of literals by solving the literals for them.
 * solve_all splits the formula and calls eliminate for each variable in turn, which asks solve_lit
 * about one literal after another and passes along the best candidate so far. An Elim can end that
 * search with a substitution, while a candidate is applied only after the last literal. Conditions
 * that come with a witness gather beside the literals and are returned with them.
 */
#include "ic/elimination.hpp"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "ic/solve.hpp"
#include "ic/witnesses.hpp"

namespace qe::IC {
namespace {

/// One walk over a literal answers for all the variables, of which a level may have thousands.
class Occurrences {
 public:
  // The free variables of a term are computed once and kept. A literal changed by a substitution
  // is a different term and gets an entry of its own.
  bool operator()(term_t var, term_t t) {
    const auto [entry, is_new] = variables_.try_emplace(t);
    if (is_new) entry->second = Term::fv(t);
    return entry->second.contains(var);
  }

  size_t count(term_t var, const Terms& terms) {
    return std::ranges::count_if(terms, [&](term_t t) { return (*this)(var, t); });
  }

 private:
  std::unordered_map<term_t, Ext::TermSet> variables_;
};

bool is_comparison(term_constructor_t pred) {
  return pred == NORVI_EQ_TERM || pred == NORVI_ARITH_GE_ATOM || pred == NORVI_BV_GE_ATOM ||
         pred == NORVI_BV_SGE_ATOM;
}

Terms replace(term_t var, term_t replacement, const Terms& terms) {
  Utils::print("solve_list", 5, "@[<2>solve_list substitutes %a by %a@]@,", Term::pp, var, Term::pp,
               replacement);
  return Term::subst_terms({{var, replacement}}, terms);
}

// An exact condition on other variables still to go, as the disjunction over the amounts of a
// shift is, would repeat them where their own literals cannot be solved for them any more.
bool may_replace(term_t exact, std::span<const term_t> later) {
  const Ext::TermSet variables = Term::fv(exact);
  return std::ranges::none_of(later, [&](term_t x) { return variables.contains(x); });
}

Conjunction eliminate(Conjunction conjunction, term_t var, Occurrences& occurs,
                      std::span<const term_t> later = {}) {
  auto& [literals, conditions] = conjunction;
  const size_t in_literals = occurs.count(var, literals);
  // A variable that occurs only in the conditions is left there.
  if (in_literals == 0) return conjunction;
  const bool in_conditions = occurs.count(var, conditions) > 0;

  best candidate = Nothing;
  for (term_t literal : literals) {
    Utils::print("solve_lit", 5, "@[<v2>solve_lit looks at@,%a@,", Term::pp, literal);
    outcome result =
        occurs(var, literal) ? solve_lit(var, literal, candidate) : Substs::nil(candidate);
    Utils::print("solve_lit", 5, "@[<2>which turns into %a@]@]@,",
                 std::bind_front(Substs::pp_substs, var), result);
    if (const auto* exact = std::get_if<Elim>(&result)) {
      // A witness put into a condition could end up defined in terms of itself.
      if (in_conditions && mentions_witness(exact->term)) continue;
      return {replace(var, exact->term, literals), replace(var, exact->term, conditions)};
    }
    best& found = std::get<Continue>(result).candidate;
    // An Epsilon answers for a single literal, so it counts only if the variable occurs nowhere
    // else. NonLinear is kept regardless, since it leads to no replacement below.
    if (std::holds_alternative<NonLinear>(found) || (in_literals == 1 && !in_conditions))
      candidate = std::move(found);
  }
  if (const auto* epsilon = std::get_if<Epsilon>(&candidate)) {
    if (epsilon->exact && may_replace(*epsilon->exact, later)) {
      // The variable is in this literal alone, so the literal's solvability is all that matters.
      for (term_t& literal : literals)
        if (occurs(var, literal)) literal = *epsilon->exact;
      return conjunction;
    }
    // An Epsilon gets here only if the conditions do not mention the variable, so they need no
    // substitution.
    literals = replace(var, epsilon->term, literals);
    conditions.insert(conditions.begin(), epsilon->conditions.begin(), epsilon->conditions.end());
  }
  return conjunction;
}

}  // namespace

Terms get_disjuncts(term_t t) {
  Terms disjuncts, pending{t};
  std::unordered_set<term_t> seen;
  while (!pending.empty()) {
    const term_t next = pending.back();
    pending.pop_back();
    // A shared subterm is expanded once, which also drops duplicates.
    if (!seen.insert(next).second) continue;
    if (Term::constructor(next) == NORVI_OR_TERM) {
      const Terms children = Term::children(next);
      // Reversed, so that the leftmost child is popped first: or(a, or(b, a), c) gives a, b, c.
      pending.insert(pending.end(), children.rbegin(), children.rend());
    } else {
      disjuncts.push_back(next);
    }
  }
  return disjuncts;
}

Terms get_conjuncts(term_t t) {
  // Negating a conjunction gives a disjunction of negated conjuncts: a and b becomes not a or not
  // b, and negating those two gives a and b again.
  Terms conjuncts = Norvi2::Common::List::map(Term::not1, get_disjuncts(Term::not1(t)));
  std::ranges::sort(conjuncts);
  return conjuncts;
}

Continuation solve_atom(term_t var, const High::Binary& atom, bool polarity) {
  const auto [pred, lhs, rhs] = atom;
  if (!is_comparison(pred)) {
    Format::printf("wrong predicate in solve_atom: %a", Term::pp, Term::build(atom));
    throw Norvi2::Common::Assert_failure("src/ic/elimination", __LINE__, 0);
  }
  const auto along = [&](term_t uneval, term_t eval, bool uneval_left) {
    Goal goal{atom.constructor, ExtTerm::Term{uneval}, eval, uneval_left, polarity};
    // A condition quantifies over the side alone, so it cannot say whether the two sides meet.
    if (Term::is_free(var, eval)) goal.rest = std::nullopt;
    return solve(var, std::move(goal));
  };
  Utils::print("solve_atom", 6, "@[<2>solve_atom %a with lhs = %a and rhs = %a@]@,",
               Norvi2::BaseTypes::pp_term_constructor, pred, Term::pp, lhs, Term::pp, rhs);
  if (!Term::is_free(var, rhs)) {
    Utils::print("solve_atom", 6, "@[<2>Present on lhs only@]@,");
    return along(lhs, rhs, true);
  }
  if (!Term::is_free(var, lhs)) {
    Utils::print("solve_atom", 6, "@[<2>Present on rhs only@]@,");
    return along(rhs, lhs, false);
  }
  // Subtracting gathers the variable on one side: x = 3x - 4 becomes 2x - 4 = 0. An ordering is
  // not treated so: for unsigned bit-vectors a - b >= 0 holds whatever a and b are.
  if (pred == NORVI_EQ_TERM && (Term::is_bitvector(rhs) || Term::is_arithmetic(rhs))) {
    Utils::print("solve_atom", 6, "@[<2>Present on both sides, and is bv or arith@]@,");
    if (Term::is_arithmetic(rhs))
      return along(Term::Arith::sub(rhs, lhs), Term::Arith::zero(), true);
    return along(BV::bvsub(rhs, lhs), BV::bvconst_zero(Term::width_of_term(rhs)), true);
  }
  Utils::print("solve_atom", 6, "@[<2>Present on both sides, and is not bv or arith@]@,");
  // Each side is solved against the other in turn. The variable is on both, so neither goal has a
  // rest.
  return Substs::or_else(along(lhs, rhs, true), along(rhs, lhs, false));
}

outcome solve_lit(term_t var, term_t literal, best candidate) {
  const bool polarity = Term::constructor(literal) != NORVI_NOT_TERM;
  const term_t atom = polarity ? literal : Term::not1(literal);
  // A Boolean variable that is itself the atom is decided by the literal: true for x, false for
  // not x.
  if (atom == var) return Elim{Term::bool_(polarity)};
  if (Term::is_free(var, atom)) {
    const High::termstruct view = Term::reveal(atom);
    if (const auto* binary = std::get_if<High::Binary>(&view))
      return solve_atom(var, *binary, polarity)(std::move(candidate));
  }
  // A literal without the variable, or whose atom is not binary, only passes the candidate on.
  return Substs::nil(std::move(candidate));
}

Conjunction solve_list(Conjunction conjunction, term_t var) {
  Occurrences occurs;
  // No later variables are given, so an exact condition may always replace its literal.
  return eliminate(std::move(conjunction), var, occurs);
}

Utils::WithEpsilons<term_t> solve_all(const Terms& vars, term_t formula) {
  Conjunction conjunction{get_conjuncts(formula), {}};
  Utils::print("solve_all", 3, "@[<2>IC analyses %a@]@,", Term::pp, formula);
  Occurrences occurs;
  for (auto var = vars.begin(); var != vars.end(); ++var) {
    Utils::print("solve_list", 5, "@[<hv2>solve_list solves %a from@,%a@,@[<v>", Term::pp, *var,
                 Format::pp_list(Term::pp), conjunction.literals);
    // With variables x, y, z, the step for x is told that y and z are still to come, and the step
    // for z that none are.
    conjunction = eliminate(std::move(conjunction), *var, occurs, {var + 1, vars.end()});
    Utils::print("solve_list", 5, "@]@]@,");
  }
  Utils::print("solve_all", 3, "@[<2>IC finished@]@,");
  return {Term::andN(conjunction.literals), std::move(conjunction.conditions)};
}

}  // namespace qe::IC
