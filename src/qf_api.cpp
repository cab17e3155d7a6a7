#include "qe/qf_api.hpp"

#include <algorithm>
#include <memory>
#include <ranges>
#include <stdexcept>

#include "ic/elimination.hpp"
#include "support/command_options.hpp"
#include "support/rewrite.hpp"

namespace qe::QF_API {
namespace {

using Term = Checked::Term;
using Utils::CLL;

// A variable with the terms that may replace it, its value first.
struct Choice {
  term_t variable;
  CLL::t<term_t> replacements;
};

// The null term if there is none, as for an irrational number.
term_t value_term(model_t* model, term_t t) {
  try {
    return Ext::Model::get_value_as_term(model, t);
  } catch (const Ext::ErrorHandling::NorviBindingsException&) {
    return NULL_TERM;
  }
}

// Leaves out the variables whose value has no term, provided that they do not matter.
Substitution values_of(model_t* model, const Terms& vars, const Candidate& formula) {
  Substitution values;
  for (term_t variable : vars) {
    const term_t value = value_term(model, variable);
    const auto mentions = [&](term_t t) { return Ext::Term::is_free(variable, t); };
    if (value != NULL_TERM)
      values.emplace_back(variable, value);
    else if (mentions(formula.value) || std::ranges::any_of(formula.epsilons, mentions))
      throw Failure(
          Format::asprintf("No term stands for the value of %a", Ext::Term::pp, variable));
  }
  return values;
}

Choice choice_of(term_t variable, term_t value, const Terms& matches) {
  Utils::print("generalize_model", 3,
               "@[<v2>Trying to eliminate variable %a, with value %a and matching variables %a@]@,",
               Ext::Term::pp, variable, Ext::Term::pp, value, Format::pp_list(Ext::Term::pp),
               matches);
  constexpr int ancestor_cost = 100;
  const type_t type = Term::type_of_term(variable);
  auto ancestors = LazyList::empty<std::pair<term_t, int>>();
  for (term_t ancestor : matches | std::views::reverse) {
    // A real may have an integer's value here without having one everywhere.
    if (Checked::Type::test_subtype(Term::type_of_term(ancestor), type))
      ancestors = LazyList::cons(std::pair(ancestor, 0), ancestors);
  }
  return {variable, LazyList::cons(std::pair(value, ancestor_cost), ancestors)};
}

// Each bind interleaves its lists, so the k-th variable with a choice first leaves its value after
// some 2^k candidates; only the last one does so at once. No limit reaches beyond this many.
constexpr size_t reachable_choices = 32;

// Takes the variables that will be seen to vary out of `values`, and returns their choices.
std::vector<Choice> split_choices(Substitution& values, const ValueTable& table) {
  const auto is_fixed = [&](const auto& pair) { return table.at(pair.second).empty(); };
  const auto varying = std::ranges::stable_partition(values, is_fixed);
  auto first = varying.begin();
  if (varying.size() > reachable_choices + 1)
    first = std::rotate(first, first + reachable_choices, values.end() - 1);
  std::vector<Choice> choices;
  for (const auto& [variable, value] : std::span(first, values.end()))
    choices.push_back(choice_of(variable, value, table.at(value)));
  values.erase(first, values.end());
  return choices;
}

CLL::t<Substitution> product(const std::vector<Choice>& choices) {
  auto substitutions = CLL::return_(Substitution{});
  for (auto choice = choices.rbegin(); choice != choices.rend(); ++choice) {
    substitutions = CLL::bind(substitutions, [choice = *choice](const Substitution& rest) {
      return CLL::bind(choice.replacements, [rest, variable = choice.variable](term_t replacement) {
        Substitution extended = rest;
        extended.emplace_back(variable, replacement);
        return CLL::return_(std::move(extended));
      });
    });
  }
  return substitutions;
}

std::optional<term_t> project(model_t* model, term_t formula, const Terms& vars) {
  const auto attempt = [&](auto prepare) -> std::optional<term_t> {
    try {
      return Term::andN(
          Checked::Model::generalize_model(model, prepare(), vars, NORVI_GEN_BY_PROJ));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
  // Holding a divisor rules out a single value of it, so that is a last resort.
  if (const auto projection = attempt([&] { return formula; })) return projection;
  return attempt([&] { return denum_elim(model, formula); });
}

// The elimination's library calls go unchecked. One that fails, as a product of too high a degree
// does, leaves no term: the next call that reads it throws, and otherwise the result holds it.
std::optional<Candidate> eliminate(const Terms& vars, term_t formula) {
  try {
    Candidate eliminated = IC::solve_all(vars, formula);
    if (eliminated.value != NULL_TERM && !std::ranges::count(eliminated.epsilons, NULL_TERM))
      return eliminated;
  } catch (const Ext::ErrorHandling::NorviException&) {
  }
  return std::nullopt;
}

// Without side conditions the result is equivalent to the formula with the eliminated variables
// bound, so the model that satisfies the formula satisfies it too. Where it does not, the formula
// is false in its own model or the elimination is broken, and the game's exact reasons with it.
std::optional<Candidates> invert(model_t* model, term_t formula, const Terms& ancestors,
                                 const Terms& vars) {
  Utils::print("generalize_model", 3, "@[<v2>Formula sent to IC is %a@]@,", Ext::Term::pp, formula);
  const std::optional<Candidate> eliminated = eliminate(vars, formula);
  if (!eliminated) return std::nullopt;
  Utils::print("generalize_model", 3, "@[<v2>Formula returned by IC is %a@]@,", Ext::Term::pp,
               eliminated->value);
  if (eliminated->epsilons.empty() &&
      !Checked::Model::formula_true_in_model(model, eliminated->value))
    throw Failure("An elimination without side conditions is false in the model it generalizes");
  return generalize_model(model, *eliminated, ancestors, vars);
}

}  // namespace

bool inverts(Logic logic) { return logic == Logic::BV && Command_options::bv_invert; }

Candidates generalize_model(Logic logic, model_t* model, term_t formula, const Terms& ancestors,
                            const Terms& vars) {
  if (logic == Logic::LRA || logic == Logic::NRA) {
    if (const auto projection = project(model, formula, vars))
      return CLL::return_(Candidate::return_(*projection));
  } else if (inverts(logic)) {
    if (const auto candidates = invert(model, formula, ancestors, vars)) return *candidates;
  }
  return generalize_model(model, Candidate::return_(formula), ancestors, vars);
}

// The elimination's invariant: a result with no side condition and none of the variables is
// equivalent to the formula with the variables bound.
std::optional<term_t> project_exactly(Logic logic, term_t formula, const Terms& vars) {
  if (!inverts(logic)) return std::nullopt;
  const std::optional<Candidate> eliminated = eliminate(vars, formula);
  if (!eliminated || !eliminated->epsilons.empty()) return std::nullopt;
  const auto mentions = [&](term_t var) { return Ext::Term::is_free(var, eliminated->value); };
  if (std::ranges::any_of(vars, mentions)) return std::nullopt;
  return eliminated->value;
}

Candidates generalize_model(model_t* model, const Candidate& formula, const Terms& ancestors,
                            const Terms& vars) {
  const auto fixed = std::make_shared<Substitution>(values_of(model, vars, formula));
  const std::vector<Choice> choices = split_choices(*fixed, build_table(model, ancestors, vars));
  return CLL::bind(product(choices), [fixed, formula](Substitution substitution) {
    substitution.insert(substitution.end(), fixed->begin(), fixed->end());
    return CLL::return_(Candidate{Term::subst_term(substitution, formula.value),
                                  Term::subst_terms(substitution, formula.epsilons)});
  });
}

ValueTable build_table(model_t* model, const Terms& ancestors, const Terms& vars) {
  ValueTable table;
  for (term_t variable : vars) table.try_emplace(value_term(model, variable));
  table.erase(NULL_TERM);
  for (term_t ancestor : ancestors) {
    const auto entry = table.find(value_term(model, ancestor));
    if (entry != table.end()) entry->second.push_back(ancestor);
  }
  for (auto& [value, matches] : table) std::ranges::reverse(matches);
  return table;
}

term_t denum_elim(model_t* model, term_t formula) {
  Terms conjuncts;
  const auto eliminate = [&](term_t t) {
    if (Term::constructor(t) != NORVI_RDIV) return t;
    const term_t divisor = Term::child(t, 1);
    const term_t value = Checked::Model::get_value_as_term(model, divisor);
    const mpq_class q = Term::rational_const_value(value);
    if (q == 0) throw std::domain_error("Division_by_zero");
    conjuncts.push_back(Term::eq(divisor, value));
    return Term::Arith::mul(Term::Arith::mpq(1 / q), Term::child(t, 0));
  };
  const term_t without_divisions = rewrite(formula, {.after = eliminate});
  conjuncts.push_back(without_divisions);
  return Term::andN(conjuncts);
}

}  // namespace qe::QF_API
