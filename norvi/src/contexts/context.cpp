/*
 * Validates what a caller asks, hands the work to the engine and keeps the result of the last
 * check in `last_`. The three kinds of check differ in the assumptions they prepare; run() takes
 * that preparation, searches, verifies the model if the options say so, and stores the finished
 * Check in one move. The queries for a model, a core or an interpolant read `last_` and demand the
 * matching status. Push, pop, add and reset clear it, so an answer never outlives the assertions
 * it was found for.
 */
#include "contexts/context.hpp"

#include <algorithm>

#include "base/failure.hpp"
#include "base/raised.hpp"
#include "contexts/blocking_clause.hpp"
#include "contexts/model_interpolant.hpp"
#include "contexts/value_literals.hpp"
#include "models/evaluator.hpp"
#include "terms/require.hpp"

namespace norvi {
namespace {

void require_supported(bool is_supported) {
  if (!is_supported) throw Failure{.code = CTX_OPERATION_NOT_SUPPORTED};
}

}  // namespace

void require_assertable(Term formula) {
  require_bool(formula);
  if (!formula.has(kQuantifiers | kLambdas | kVariables)) return;
  // With several of these present, quantifiers are reported before lambdas, and free variables
  // only when neither occurs.
  const error_code_t code = formula.has(kQuantifiers) ? CTX_QUANTIFIERS_NOT_SUPPORTED
                            : formula.has(kLambdas)   ? CTX_LAMBDAS_NOT_SUPPORTED
                                                      : CTX_FREE_VAR_IN_FORMULA;
  throw Failure{.code = code, .term1 = formula.handle()};
}

void Context::require_solver(Config::SolverType type) const {
  require_supported(config_.solver_type == type);
}

void Context::require_status(smt_status_t expected) const {
  if (status() != expected) throw Failure{.code = CTX_INVALID_OPERATION};
}

void Context::require_support(TermSpan terms) const {
  require_solver(Config::SolverType::Mcsat);
  for (Term t : terms)
    if (t.kind() != NORVI_UNINTERPRETED_TERM)
      throw Failure{.code = MCSAT_ERROR_ASSUMPTION_TERM_NOT_SUPPORTED, .term1 = t.handle()};
}

// The configuration and options stay. Clearing `was_checked_` lets a one-shot context take
// assertions again.
void Context::reset() {
  engine_.clear();
  last_ = {};
  was_checked_ = false;
}

void Context::push() {
  require_supported(!config_.one_shot);
  engine_.push();
  last_ = {};
}

void Context::pop() {
  require_supported(!config_.one_shot);
  if (engine_.depth() == 0) throw Failure{.code = CTX_INVALID_OPERATION};
  engine_.pop();
  last_ = {};
}

// Every formula is validated before the first is added, so a bad one in the middle leaves no
// partial addition.
void Context::add(TermSpan formulas) {
  std::ranges::for_each(formulas, require_assertable);
  require_supported(!config_.one_shot || !was_checked_);
  for (Term formula : formulas) engine_.add(formula);
  last_ = {};
}

void Context::add_blocking_clause() {
  const Term clause = blocking_clause(assertions(), model());
  add({&clause, 1});
}

smt_status_t Context::check() {
  return run([] { return Check(); });
}

smt_status_t Context::check_assuming(TermSpan formulas) {
  return run([&] {
    require_solver(Config::SolverType::Dpllt);
    std::ranges::for_each(formulas, require_assertable);
    Check check;
    check.formulas.assign(formulas.begin(), formulas.end());
    check.assumptions.reserve(formulas.size());
    for (Term formula : formulas) check.assumptions.push_back(as_assumption(formula));
    return check;
  });
}

smt_status_t Context::check_against(const Model& model, TermSpan support, TermSpan hints,
                                    const Parameters& parameters) {
  return run(
      [&] {
        Check check;
        check.parameters = parameters;
        check.assumptions.reserve(support.size() + hints.size());
        for (TermSpan terms : {support, hints}) {
          require_support(terms);
          for (Term t : terms) check.assumptions.push_back({t, model.value(t)});
        }
        return check;
      },
      hints.size());
}

void Context::advise_order(TermSpan order) const { require_support(order); }

/// The context is searching from the first step of a check, its arguments' validation included.
/// A stop of the call that checks ends it, even one in its last moments; none outlasts the call.
smt_status_t Context::run(const std::function<Check()>& prepare, size_t hints) {
  // Built apart from `last_`: if the preparation or the search throws, the previous result still
  // stands.
  Check check;
  {
    const Raised searching(is_searching_, true);
    check = prepare();
    check.outcome = search(check.assumptions, hints);
    if (check.outcome.status == STATUS_SAT && !is_verified(check.outcome.model))
      check.outcome = {.status = STATUS_UNKNOWN};
  }
  if (engine_.is_stopped()) check.outcome = {.status = STATUS_INTERRUPTED};
  last_ = std::move(check);
  was_checked_ = true;
  return last_.outcome.status;
}

/// The hints are the last assumptions. Those that a refutation uses are dropped and the search
/// starts again; none is left in the list at the end.
Outcome Context::search(std::vector<Assumption>& assumptions, size_t hints) {
  // Assumptions below `held` are the support and are never dropped.
  const size_t held = assumptions.size() - hints;
  for (;;) {
    Outcome outcome = engine_.check(assumptions);
    // Highest index first, so that an erasure does not shift the ones still to be erased. With
    // held = 2, five assumptions and culprits 1, 3 and 4, it erases 4, then 3, keeps 1, and checks
    // again with three. Each retry has fewer hints, so the loop ends.
    std::ranges::sort(outcome.culprits, std::greater(), &Culprit::assumption);
    const size_t tried = assumptions.size();
    for (const Culprit& culprit : outcome.culprits)
      if (culprit.assumption >= held) assumptions.erase(assumptions.begin() + culprit.assumption);
    if (assumptions.size() < tried) continue;
    // No hint was blamed, so the culprits left all lie below `held` and their indices survive this
    // erasure. The reversal puts them in ascending order.
    assumptions.erase(assumptions.begin() + held, assumptions.end());
    std::ranges::reverse(outcome.culprits);
    return outcome;
  }
}

bool Context::is_verified(const Model& model) const {
  if (!options_.verify_models) return true;
  Evaluator evaluator(model);
  return std::ranges::all_of(assertions(), [&](Term t) { return evaluator.holds(t); });
}

const Model& Context::model() const {
  require_status(STATUS_SAT);
  return last_.outcome.model;
}

// Indexing `formulas` by culprit works because check_assuming makes one assumption per formula, in
// order, and passes no hints that search() could erase. The core keeps the caller's order, and is
// empty if the assertions alone are refuted.
Terms Context::unsat_core() const {
  require_solver(Config::SolverType::Dpllt);
  require_status(STATUS_UNSAT);
  Terms core;
  for (const Culprit& culprit : last_.outcome.culprits)
    core.push_back(last_.formulas[culprit.assumption]);
  return core;
}

Term Context::model_interpolant() {
  require_solver(Config::SolverType::Mcsat);
  require_supported(config_.model_interpolation);
  require_status(STATUS_UNSAT);
  // Computed once per check. The engine must still hold the assertions that were refuted, which is
  // so because any change to them clears `last_`.
  if (last_.interpolant.is_null())
    last_.interpolant = norvi::model_interpolant(engine_, last_.assumptions, last_.outcome.culprits,
                                                 last_.parameters);
  return last_.interpolant;
}

// Whatever `last_` or the assertions still refer to has to be listed here; a new field of Check
// that holds terms or values needs its own line.
void Context::prepare_for_collection(Roots& roots) {
  engine_.discard_engine();
  for (TermSpan terms : {assertions(), TermSpan(last_.formulas)})
    roots.terms.insert(roots.terms.end(), terms.begin(), terms.end());
  for (const auto& [term, value] : last_.assumptions) {
    roots.terms.push_back(term);
    value.add_roots(roots);
  }
  if (!last_.interpolant.is_null()) roots.terms.push_back(last_.interpolant);
  last_.outcome.model.add_roots(roots);
}

}  // namespace norvi
