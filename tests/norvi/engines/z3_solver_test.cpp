// A Z3 solver that runs out of budget is checked again. These tests stop one at every point that
// small budgets reach, and ask whether it then answers as a new one does: kept as it was, it would
// not. Every other round it works in a private context, whose models and cores must lead back to
// ours.
#include "engines/z3/solver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engines/z3/lowering.hpp"
#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/boolean.hpp"
#include "terms/general.hpp"

namespace norvi {
namespace {

using Verdict = Z3Solver::Verdict;

const StopFlag kNeverStopped;

struct Case {
  const char* name;
  bool integers;
  Method method;
};

class StoppedSolver : public testing::TestWithParam<Case> {
 protected:
  int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  Term literal() {
    Term sum = mk_number(pick(-6, 6));
    for (Term x : unknowns_)
      if (pick(0, 2) == 0) sum = mk_add(sum, mk_mul(mk_number(pick(-3, 3)), x));
    return pick(0, 3) ? mk_geq0(sum) : mk_eq0(sum);
  }

  Term clause() { return pick(0, 2) ? literal() : mk_or(literal(), literal()); }

  /// With budgets that start at one step and grow fourfold.
  static Verdict check_until_answered(Z3Solver& solver, const Z3Asts& assumptions) {
    for (unsigned budget = 1;; budget *= 4) {
      const Verdict verdict = solver.check(assumptions, budget);
      if (verdict != Verdict::OutOfBudget) return verdict;
    }
  }

  static bool satisfies(const FoundModel& model, const FormulaStack& stack, const Z3Asts& assumed) {
    const auto holds = [&](const Z3Ast& formula) {
      return Z3_get_bool_value(z3(), model.evaluate(formula)) == Z3_L_TRUE;
    };
    return std::ranges::all_of(stack.formulas, holds) && std::ranges::all_of(assumed, holds);
  }

  std::vector<Term> unknowns_;
  std::mt19937 random_{11};
};

TEST_P(StoppedSolver, NeverAnswersOtherwiseThanANewOneThroughPushesAndPops) {
  const auto& [_, integers, method] = GetParam();
  int sat = 0, unsat = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    unknowns_.clear();
    for (int i = 0; i < 6; ++i)
      unknowns_.push_back(new_uninterpreted(integers ? int_type : real_type));
    Lowering lowering(integers);
    FormulaStack stack;
    Z3Solver stopped(method, stack, kNeverStopped);
    stopped.use_private_context(round % 2, round % 4 == 1);
    for (int step = 0; step < 16; ++step) {
      const int action = pick(0, 5);
      if (action == 0) {
        stack.levels.push_back(stack.formulas.size());
      } else if (action == 1 && !stack.levels.empty()) {
        stack.formulas.resize(stack.levels.back());
        stack.levels.pop_back();
        stopped.retract();
      } else if (action <= 3) {
        stack.formulas.push_back(lowering(clause()));
      } else {
        Z3Asts assumed;
        // Wrapped as the engine wraps an atom, whose core Z3 would otherwise not always name.
        if (action == 5)
          assumed.push_back(join(Z3_mk_or, {lowering(literal()), call(Z3_mk_false)}));
        Z3Solver fresh(method, stack, kNeverStopped);
        const Verdict expected = fresh.check(assumed, Z3Solver::kUnlimited);
        ASSERT_NE(expected, Verdict::GaveUp);
        // Giving up is no answer, and the engine has other methods for it.
        const Verdict verdict = check_until_answered(stopped, assumed);
        if (verdict == Verdict::GaveUp) continue;
        ASSERT_EQ(verdict, expected) << step;
        (verdict == Verdict::Sat ? sat : unsat)++;
        if (verdict == Verdict::Sat) {
          EXPECT_TRUE(satisfies(stopped.model(), stack, assumed)) << step;
        } else {
          Z3Solver judge({}, stack, kNeverStopped);
          EXPECT_EQ(judge.check(stopped.core(), Z3Solver::kUnlimited), Verdict::Unsat) << step;
        }
      }
    }
  }
  EXPECT_GT(sat, 20);
  EXPECT_GT(unsat, 20);
}

/// x(0) = 0 and x(i+1) = x(i) + 1, over the integers, with the last one held at its value.
FormulaStack counter(Lowering& lowering, int steps) {
  FormulaStack stack;
  Term x = new_uninterpreted(int_type);
  stack.formulas.push_back(lowering(mk_eq(x, mk_number(0))));
  for (int i = 0; i < steps; ++i) {
    const Term next = new_uninterpreted(int_type);
    stack.formulas.push_back(lowering(mk_eq(next, mk_add(x, mk_number(1)))));
    x = next;
  }
  stack.formulas.push_back(lowering(mk_eq(x, mk_number(steps))));
  return stack;
}

/// Budgets count steps, so this does not hang on the speed of the machine.
TEST(PrivateContext, SolvesAChainInTheStepsOfANewContextAfterAnotherChainWasSearched) {
  constexpr int kSteps = 3000;
  const Method method{.numbers = {{"arith.solver", 2}, {"phase_selection", 0}}};
  Lowering lowering(true);
  const FormulaStack first = counter(lowering, kSteps);
  ASSERT_EQ(Z3Solver(method, first, kNeverStopped).check({}, Z3Solver::kUnlimited), Verdict::Sat);
  const FormulaStack second = counter(lowering, kSteps);
  Z3Solver isolated(method, second, kNeverStopped);
  isolated.use_private_context(true, false);
  // A new context takes a tenth of this; the one that searched the first chain, more than eighty
  // times as much.
  EXPECT_EQ(isolated.check({}, 1'000'000), Verdict::Sat);
}

/// Z3 4.8.12 can run out of budget inside the final check of its older arithmetic and then call the
/// problem incomplete, which is what it also says when it truly gives up. Only the steps it took
/// tell the two apart: here 176 steps end that way, and 183 answer.
TEST(Budget, RunningOutInsideTheArithmeticIsNotGivingUp) {
  const Method method{.numbers = {{"arith.solver", 2}}};
  Lowering lowering(true);
  const Term a = new_uninterpreted(int_type), b = new_uninterpreted(int_type),
             c = new_uninterpreted(int_type);
  const Z3Asts assumed = {
      lowering(mk_geq0(mk_add(mk_sub(mk_mul(mk_number(2), b), a), mk_number(-3)))),
      join(Z3_mk_or, {lowering(mk_eq(c, mk_number(2))), call(Z3_mk_false)})};
  const FormulaStack stack;
  for (unsigned budget = 1; budget <= 200; ++budget) {
    SCOPED_TRACE(budget);
    Z3Solver solver(method, stack, kNeverStopped);
    Verdict verdict = solver.check(assumed, budget);
    for (unsigned more = budget; verdict == Verdict::OutOfBudget;
         verdict = solver.check(assumed, more))
      more *= 2;
    EXPECT_EQ(verdict, Verdict::Sat);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, StoppedSolver,
    testing::Values(Case{"IntegersOnTheCore", true, {}},
                    Case{"IntegersOnTheOlderArithmetic",
                         true,
                         {.numbers = {{"arith.solver", 2}, {"phase_selection", 0}}}},
                    Case{"IntegersReadAfresh", true, {.tactics = {"solve-eqs", "smt"}}},
                    Case{"RealsOnTheCore", false, {}},
                    Case{"RealsOnTheOlderArithmetic", false, {.numbers = {{"arith.solver", 2}}}},
                    Case{"RealsOnNlsat", false, {.tactics = {"qfnra-nlsat"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace norvi
