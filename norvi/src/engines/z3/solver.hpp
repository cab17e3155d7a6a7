// One of Z3's decision procedures, kept in step with a stack of formulas. It catches up only when
// it is asked something, so a procedure that is held in reserve costs nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engines/engine.hpp"
#include "engines/z3/expressions.hpp"
#include "engines/z3/found_model.hpp"
#include "engines/z3/imports.hpp"
#include "engines/z3/private_context.hpp"
#include "engines/z3/search_apart.hpp"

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
  /// Its refutations stand only once our own search confirms them, and never where it cannot read
  /// the problem.
  bool is_doubted = false;
  /// It takes turns only at checks that assume nothing, of assertions that are conjunctions of
  /// atoms. Under assumptions the incremental core, which keeps what it learnt from one check to
  /// the next, is the better bet, and so it is among disjunctions, where its search is far
  /// stronger.
  bool wants_conjunction = false;
  /// It solves the equations of the whole problem before its search, which pays for itself before
  /// any other search at an engine's first check of a large problem.
  bool simplifies = false;
  /// The length of its turns, as a multiple of the round's budget; if unlimited, they have no end.
  unsigned share = 1;
};

class Z3Solver {
 public:
  /// Stopped: the stop flag was raised before or during the check, whatever Z3 answered.
  enum class Verdict { Sat, Unsat, OutOfBudget, GaveUp, Stopped };

  /// Budgets count Z3's own steps. A limit on time would start a thread and vary from run to run.
  static constexpr unsigned kUnlimited = 0;

  Z3Solver(Method method, const FormulaStack& stack, const StopFlag& stop)
      : method_(std::move(method)), stack_(&stack), stop_(&stop) {}
  Z3Solver(const Z3Solver&) = delete;
  Z3Solver& operator=(const Z3Solver&) = delete;
  ~Z3Solver() { discard(); }

  bool is_doubted() const { return method_.is_doubted; }
  bool wants_conjunction() const { return method_.wants_conjunction; }
  bool simplifies() const { return method_.simplifies; }
  bool is_incremental() const { return method_.tactics.empty(); }
  bool is_private() const { return context_ != nullptr; }
  unsigned share() const { return method_.share; }

  Verdict check(const Z3Asts& assumptions, unsigned budget);
  /// Of the last check, if it had a budget.
  unsigned work() const { return work_; }
  /// Follows a pop of the stack.
  void retract();
  /// Starts afresh at the next check.
  void discard();
  /// From its next start on, whether it works in a private context, if one can be made; and from
  /// now on, whether that context may serve another solver once this one is done with it.
  void use_private_context(bool is_private, bool passes_on) {
    wants_private_ = is_private;
    passes_on_ = passes_on;
  }

  FoundModel model() { return {context_, imports_, Z3_solver_get_model(context(), solver_)}; }
  /// The assumptions of the last check that its refutation rests on.
  Z3Asts core() const;

 private:
  Z3_context context() const { return context_of(context_.get()); }
  Z3_symbol symbol(const char* name) const { return Z3_mk_string_symbol(context(), name); }
  void start();
  void set_budget(unsigned budget);
  bool catch_up();
  std::optional<Z3_lbool> search();
  std::optional<Z3_lbool> search_privately();
  Verdict undecided();
  unsigned steps_so_far() const;

  Method method_;
  const FormulaStack* stack_;
  const StopFlag* stop_;
  bool wants_private_ = false;
  bool passes_on_ = false;
  std::shared_ptr<const PrivateContext> context_;
  SolverRef solver_;
  /// What of ours a private context has met.
  Imports imports_;
  /// Those of the last check, as given and as the solver took them.
  Z3Asts assumed_;
  std::vector<Z3_ast> taken_;
  size_t asserted_ = 0;
  std::vector<size_t> scopes_;
  unsigned budget_ = kUnlimited;
  unsigned work_ = 0;
};

}  // namespace norvi
