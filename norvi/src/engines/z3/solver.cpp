#include "engines/z3/solver.hpp"

#include <string_view>

namespace norvi {
namespace {

using Params = Z3Ref<Z3_params, Z3_params_inc_ref, Z3_params_dec_ref>;
using Tactic = Z3Ref<Z3_tactic, Z3_tactic_inc_ref, Z3_tactic_dec_ref>;
using Stats = Z3Ref<Z3_stats, Z3_stats_inc_ref, Z3_stats_dec_ref>;
using namespace std::string_view_literals;

Z3_symbol symbol(const char* name) { return Z3_mk_string_symbol(z3(), name); }

Tactic in_turn(const std::vector<const char*>& names) {
  Tactic result;
  for (const char* name : names) {
    const Tactic next = Z3_mk_tactic(z3(), name);
    result = result ? Tactic(Z3_tactic_and_then(z3(), result, next)) : next;
  }
  return result;
}

}  // namespace

void Z3Solver::start() {
  // Compacting costs time at every model, and turns the tables of functions into expressions.
  Z3_global_param_set("model.compact", "false");
  solver_ = method_.tactics.empty() ? Z3_mk_simple_solver(z3())
                                    : Z3_mk_solver_from_tactic(z3(), in_turn(method_.tactics));
  const Params params = Z3_mk_params(z3());
  Z3_params_set_bool(z3(), params, symbol("ctrl_c"), false);
  Z3_params_set_bool(z3(), params, symbol("unsat_core"), true);
  Z3_params_set_uint(z3(), params, symbol("rlimit"), budget_);
  for (const auto& [name, value] : method_.numbers)
    Z3_params_set_uint(z3(), params, symbol(name), value);
  for (const auto& [name, value] : method_.switches)
    Z3_params_set_bool(z3(), params, symbol(name), value);
  Z3_solver_set_params(z3(), solver_, params);
}

void Z3Solver::set_budget(unsigned budget) {
  if (std::exchange(budget_, budget) == budget || !solver_) return;
  const Params params = Z3_mk_params(z3());
  Z3_params_set_uint(z3(), params, symbol("rlimit"), budget);
  Z3_solver_set_params(z3(), solver_, params);
}

void Z3Solver::catch_up() {
  const auto& [formulas, levels] = *stack_;
  for (; asserted_ < formulas.size(); ++asserted_) {
    while (scopes_.size() < levels.size() && levels[scopes_.size()] == asserted_) {
      Z3_solver_push(z3(), solver_);
      scopes_.push_back(asserted_);
    }
    Z3_solver_assert(z3(), solver_, formulas[asserted_]);
  }
}

void Z3Solver::retract() {
  if (scopes_.size() <= stack_->levels.size()) return;
  Z3_solver_pop(z3(), solver_, 1);
  asserted_ = scopes_.back();
  scopes_.pop_back();
}

Z3Solver::Verdict Z3Solver::check(const Z3Asts& assumptions, unsigned budget) {
  set_budget(budget);
  if (!solver_) start();
  catch_up();
  const unsigned before = budget == kUnlimited ? 0 : steps_so_far();
  const Z3_lbool answer =
      Z3_solver_check_assumptions(z3(), solver_, assumptions.size(), borrowed(assumptions).data());
  work_ = budget == kUnlimited ? 0 : steps_so_far() - before;
  if (answer == Z3_L_UNDEF) return undecided();
  return answer == Z3_L_TRUE ? Verdict::Sat : Verdict::Unsat;
}

/// Z3 4.8.12 cannot go on from a stop. Stopped while still reading the assertions, it gives no
/// reason and keeps only some of them; stopped in its search, it says "canceled", and later
/// offers models that break them. So a stopped solver starts afresh at its next check.
Z3Solver::Verdict Z3Solver::undecided() {
  const std::string_view reason = Z3_solver_get_reason_unknown(z3(), solver_);
  const bool was_stopped = reason == "unknown" || reason.find("resource") != reason.npos ||
                           reason.find("cancel") != reason.npos;
  if (was_stopped) discard();
  return was_stopped && budget_ != kUnlimited ? Verdict::OutOfBudget : Verdict::GaveUp;
}

/// The steps that budgets count, which Z3 reports among its statistics.
unsigned Z3Solver::steps_so_far() const {
  const Stats stats = Z3_solver_get_statistics(z3(), solver_);
  for (unsigned i = 0; i < Z3_stats_size(z3(), stats); ++i)
    if (Z3_stats_is_uint(z3(), stats, i) && Z3_stats_get_key(z3(), stats, i) == "rlimit count"sv)
      return Z3_stats_get_uint_value(z3(), stats, i);
  return 0;
}

void Z3Solver::interrupt() const {
  if (solver_) Z3_solver_interrupt(z3(), solver_);
}

void Z3Solver::discard() {
  solver_ = {};
  asserted_ = 0;
  scopes_.clear();
}

}  // namespace norvi
