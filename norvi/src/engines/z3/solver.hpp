// One of Z3's decision procedures, kept in step with a stack of formulas. It catches up only when
// it is asked something, so a procedure that is held in reserve costs nothing.
#pragma once

#include <memory>
#include <vector>

#include "engines/z3/expressions.hpp"
#include "engines/z3/found_model.hpp"
#include "engines/z3/island.hpp"

namespace norvi {

struct FormulaStack {
  Z3Asts formulas;
  /// The number of formulas at each push.
  std::vector<size_t> levels;
};

/// A Z3 solver and its settings.
struct Method {
  struct Setting {
    const char* name;
    unsigned value;
  };

  /// Tactics to run in turn, from scratch at each check. With none, the incremental SMT core.
  std::vector<const char*> tactics = {};
  std::vector<Setting> numbers = {};
  std::vector<Setting> switches = {};
  /// Its refutations stand only if the other such methods find no model in a short turn.
  bool is_doubted = false;
  /// The length of its turns, as a multiple of the round's budget.
  unsigned share = 1;
};

class Z3Solver {
 public:
  enum class Verdict { Sat, Unsat, OutOfBudget, GaveUp };

  /// Budgets count Z3's own steps. A limit on time would start a thread and vary from run to run.
  static constexpr unsigned kUnlimited = 0;

  Z3Solver(Method method, const FormulaStack& stack) : method_(std::move(method)), stack_(&stack) {}

  bool is_doubted() const { return method_.is_doubted; }
  bool is_incremental() const { return method_.tactics.empty(); }
  bool is_isolated() const { return island_ != nullptr; }
  unsigned share() const { return method_.share; }

  Verdict check(const Z3Asts& assumptions, unsigned budget);
  /// Of the last check, if it had a budget.
  unsigned work() const { return work_; }
  /// Follows a pop of the stack.
  void retract();
  void interrupt() const;
  /// Starts afresh at the next check.
  void discard();
  /// From its next start on, whether it works in an island, if one can be opened.
  void isolate(bool isolated) { isolated_ = isolated; }

  FoundModel model() const { return {island_.get(), Z3_solver_get_model(context(), solver_)}; }
  /// The assumptions of the last check that its refutation rests on.
  Z3Asts core() const;

 private:
  using Held = Z3Held<Z3_solver, Z3_solver_inc_ref, Z3_solver_dec_ref>;

  Z3_context context() const { return context_of(island_.get()); }
  Z3_symbol symbol(const char* name) const { return Z3_mk_string_symbol(context(), name); }
  void start();
  void set_budget(unsigned budget);
  void catch_up();
  Verdict undecided();
  unsigned steps_so_far() const;

  Method method_;
  const FormulaStack* stack_;
  bool isolated_ = false;
  /// Outlives what it holds.
  std::unique_ptr<Island> island_;
  Held solver_;
  /// Those of the last check, as given and as the solver took them.
  Z3Asts assumed_;
  std::vector<Z3HeldAst> taken_;
  size_t asserted_ = 0;
  std::vector<size_t> scopes_;
  unsigned budget_ = kUnlimited;
  unsigned work_ = 0;
};

}  // namespace norvi
