#include "engines/z3/solver.hpp"

#include <optional>
#include <string_view>

#include "base/failure.hpp"
#include "engines/z3/interrupter.hpp"

namespace norvi {
namespace {

using Params = Z3ContextRef<Z3_params, Z3_params_inc_ref, Z3_params_dec_ref>;
using Tactic = Z3ContextRef<Z3_tactic, Z3_tactic_inc_ref, Z3_tactic_dec_ref>;
using Stats = Z3ContextRef<Z3_stats, Z3_stats_inc_ref, Z3_stats_dec_ref>;
using Vector = Z3ContextRef<Z3_ast_vector, Z3_ast_vector_inc_ref, Z3_ast_vector_dec_ref>;
using namespace std::string_view_literals;

Tactic in_turn(Z3_context context, const std::vector<const char*>& names) {
  Tactic result;
  for (const char* name : names) {
    Tactic next(context, Z3_mk_tactic(context, name));
    result = result ? Tactic(context, Z3_tactic_and_then(context, result, next)) : std::move(next);
  }
  return result;
}

}  // namespace

void Z3Solver::start() {
  // Compacting costs time at every model, and turns the tables of functions into expressions.
  Z3_global_param_set("model.compact", "false");
  if (wants_private_) context_ = PrivateContext::make();
  const Z3_context c = context();
  solver_ = SolverRef(c, method_.tactics.empty()
                             ? Z3_mk_simple_solver(c)
                             : Z3_mk_solver_from_tactic(c, in_turn(c, method_.tactics)));
  const Params params(c, Z3_mk_params(c));
  Z3_params_set_bool(c, params, symbol("ctrl_c"), false);
  Z3_params_set_bool(c, params, symbol("unsat_core"), true);
  Z3_params_set_uint(c, params, symbol("rlimit"), budget_);
  for (const auto& [name, value] : method_.numbers)
    Z3_params_set_uint(c, params, symbol(name), value);
  for (const auto& [name, value] : method_.switches)
    Z3_params_set_bool(c, params, symbol(name), value);
  Z3_solver_set_params(c, solver_, params);
}

void Z3Solver::set_budget(unsigned budget) {
  if (std::exchange(budget_, budget) == budget || !solver_) return;
  const Params params(context(), Z3_mk_params(context()));
  Z3_params_set_uint(context(), params, symbol("rlimit"), budget);
  Z3_solver_set_params(context(), solver_, params);
}

/// Translating into a private context takes long on a large problem, so a stop is heeded between
/// any two formulas.
bool Z3Solver::catch_up() {
  const auto& [formulas, levels] = *stack_;
  for (; asserted_ < formulas.size(); ++asserted_) {
    if (*stop_) return false;
    while (scopes_.size() < levels.size() && levels[scopes_.size()] == asserted_) {
      Z3_solver_push(context(), solver_);
      scopes_.push_back(asserted_);
    }
    Z3_solver_assert(context(), solver_, imported(context_.get(), formulas[asserted_]));
  }
  return true;
}

void Z3Solver::retract() {
  if (scopes_.size() <= stack_->levels.size()) return;
  Z3_solver_pop(context(), solver_, 1);
  asserted_ = scopes_.back();
  scopes_.pop_back();
}

Z3Solver::Verdict Z3Solver::check(const Z3Asts& assumptions, unsigned budget) {
  set_budget(budget);
  if (!solver_) start();
  if (!catch_up()) return Verdict::Stopped;
  assumed_ = assumptions;
  taken_.clear();
  for (const Z3Ast& assumption : assumptions)
    taken_.push_back(context_ ? imports_(*context_, assumption) : Z3_ast(assumption));
  const unsigned before = budget == kUnlimited ? 0 : steps_so_far();
  const std::optional<Z3_lbool> answer = search();
  if (!answer) return Verdict::Stopped;
  work_ = budget == kUnlimited ? 0 : steps_so_far() - before;
  const Verdict verdict = *answer == Z3_L_UNDEF  ? undecided()
                          : *answer == Z3_L_TRUE ? Verdict::Sat
                                                 : Verdict::Unsat;
  return *stop_ ? Verdict::Stopped : verdict;
}

/// Nothing if the check was stopped before Z3 began. A stop that comes once the search can be
/// interrupted, and before the stop flag is read here, is heeded here; a later one reaches Z3.
std::optional<Z3_lbool> Z3Solver::search() {
  if (context_) return search_privately();
  const InterruptibleSearch interruptible(context(), solver_);
  if (*stop_) return std::nullopt;
  return Z3_solver_check_assumptions(context(), solver_, taken_.size(), taken_.data());
}

/// A search given up on takes everything of the private context with it, and the solver starts
/// afresh at its next check, as it would after any stop that reached Z3.
std::optional<Z3_lbool> Z3Solver::search_privately() {
  PrivateSearch search{std::move(context_), std::move(solver_), std::move(imports_.held()), taken_};
  std::optional<Z3_lbool> answer;
  try {
    answer = search_apart(search, *stop_);
  } catch (...) {
    discard();
    throw;
  }
  if (!search.solver) {
    discard();
    return std::nullopt;
  }
  context_ = std::move(search.context);
  solver_ = std::move(search.solver);
  imports_.held() = std::move(search.held);
  return answer;
}

/// Z3 4.8.12 cannot go on from a stop, and running out of budget is one. Stopped while still
/// reading the assertions, it keeps only some of them; stopped in its search, it later offers
/// models that break them. So a solver that did not answer starts afresh at its next check.
///
/// Only the steps it took tell running out from giving up: out of budget inside the final check of
/// its arithmetic, Z3 calls the problem incomplete, as it does when it truly gives up.
Z3Solver::Verdict Z3Solver::undecided() {
  discard();
  return budget_ != kUnlimited && work_ >= budget_ ? Verdict::OutOfBudget : Verdict::GaveUp;
}

/// Z3 names each assumption that the refutation used as it was given, which leads back to ours.
Z3Asts Z3Solver::core() const {
  const Vector core(context(), Z3_solver_get_unsat_core(context(), solver_));
  Z3Asts result;
  for (unsigned i = 0; i < Z3_ast_vector_size(context(), core); ++i) {
    const Z3_ast used = Z3_ast_vector_get(context(), core, i);
    const auto taken = std::ranges::find(taken_, used);
    if (taken == taken_.end()) throw Failure{.code = INTERNAL_EXCEPTION};
    result.push_back(assumed_[taken - taken_.begin()]);
  }
  return result;
}

/// The steps that budgets count, which Z3 reports among its statistics.
unsigned Z3Solver::steps_so_far() const {
  const Stats stats(context(), Z3_solver_get_statistics(context(), solver_));
  for (unsigned i = 0; i < Z3_stats_size(context(), stats); ++i)
    if (Z3_stats_is_uint(context(), stats, i) &&
        Z3_stats_get_key(context(), stats, i) == "rlimit count"sv)
      return Z3_stats_get_uint_value(context(), stats, i);
  return 0;
}

/// Every object of a private context goes before the context.
void Z3Solver::discard() {
  taken_.clear();
  imports_.clear();
  solver_ = {};
  if (context_ && passes_on_) context_->pass_on();
  context_.reset();
  asserted_ = 0;
  scopes_.clear();
}

}  // namespace norvi
