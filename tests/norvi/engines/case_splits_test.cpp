// A few steps of a transition system with a choice of update at each: Z3's incremental core splits
// the cases, some threefold more work at every step, where solving the equations first answers at
// once. These tests count Z3's steps, which the speed of the machine does not change, and judge
// answers by going through every path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string_view>

#include "engines/adaptive_engine.hpp"
#include "models/evaluator.hpp"
#include "numbers/z3_runtime.hpp"
#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/boolean.hpp"
#include "terms/general.hpp"

namespace norvi {
namespace {

/// Every step that Z3 has taken in the process's context, as its budgets count them.
uint64_t z3_steps() {
  Z3_solver solver = Z3_mk_simple_solver(z3());
  Z3_solver_inc_ref(z3(), solver);
  Z3_stats stats = Z3_solver_get_statistics(z3(), solver);
  Z3_stats_inc_ref(z3(), stats);
  uint64_t steps = 0;
  for (unsigned i = 0; i < Z3_stats_size(z3(), stats); ++i)
    if (Z3_stats_get_key(z3(), stats, i) == std::string_view("rlimit count"))
      steps = Z3_stats_get_uint_value(z3(), stats, i);
  Z3_stats_dec_ref(z3(), stats);
  Z3_solver_dec_ref(z3(), solver);
  return steps;
}

Term number(int64_t value) { return mk_number(value); }

Term remainder_is(Term t, int divisor, int remainder) {
  return mk_eq(mk_imod(t, number(divisor)), number(remainder));
}

/// s(0) = 0 and s(i+1) = s(i) + 2u(i) + 1 with u(i) among 0, 1 and 2, so s(i) has the parity of i.
struct ParityChain {
  explicit ParityChain(int steps) {
    states.push_back(new_uninterpreted(int_type));
    step_formulas.push_back({mk_eq(states[0], number(0))});
    for (int i = 0; i < steps; ++i) {
      const Term u = new_uninterpreted(int_type), next = new_uninterpreted(int_type);
      step_formulas.push_back(
          {mk_or(Terms{mk_eq(u, number(0)), mk_eq(u, number(1)), mk_eq(u, number(2))}),
           mk_eq(next, mk_add(states.back(), mk_add(mk_mul(number(2), u), number(1))))});
      states.push_back(next);
      choices.push_back(u);
    }
  }

  Terms all_formulas() const {
    Terms all;
    for (const Terms& formulas : step_formulas)
      all.insert(all.end(), formulas.begin(), formulas.end());
    return all;
  }

  /// Of the state after `steps`: true for the parity that it has.
  Term parity_is(size_t steps, bool right) const {
    return remainder_is(states[steps], 2, static_cast<int>(steps % 2) ^ (right ? 0 : 1));
  }

  Terms states;
  Terms choices;
  /// The first of these sets the start.
  std::vector<Terms> step_formulas;
};

/// The incremental cores split cases for tens of millions of steps on sixteen steps of the chain,
/// and take a few hundred thousand steps each before they let another method have its turn.
constexpr uint64_t kMostSteps = 2'000'000;

/// Checks take only the first round of the portfolio, so that a search that falls back to splitting
/// cases answers unknown rather than run for ever.
smt_status_t check(AdaptiveEngine& engine, std::span<const Assumption> assumptions = {}) {
  return engine.check(assumptions, Effort::Brief).status;
}

TEST(ParityChain, AskedOnceIsRefutedInFewSteps) {
  const ParityChain chain(16);
  AdaptiveEngine engine;
  for (Term formula : chain.all_formulas()) engine.add(formula);
  engine.add(chain.parity_is(16, false));
  const uint64_t before = z3_steps();
  EXPECT_EQ(check(engine), STATUS_UNSAT);
  EXPECT_LT(z3_steps() - before, kMostSteps);
}

TEST(ParityChain, AskedAfterEveryStepUnderPushAndPopIsAnsweredInFewSteps) {
  const ParityChain chain(16);
  AdaptiveEngine engine;
  const uint64_t before = z3_steps();
  for (size_t step = 0; step < chain.step_formulas.size(); ++step) {
    SCOPED_TRACE(step);
    for (Term formula : chain.step_formulas[step]) engine.add(formula);
    for (const bool right : {false, true}) {
      engine.push();
      engine.add(chain.parity_is(step, right));
      const Outcome outcome = engine.check({}, Effort::Brief);
      ASSERT_EQ(outcome.status, right ? STATUS_SAT : STATUS_UNSAT);
      if (right) {
        Evaluator evaluator(outcome.model);
        for (Term formula : engine.assertions()) EXPECT_TRUE(evaluator.holds(formula));
      }
      engine.pop();
    }
  }
  EXPECT_LT(z3_steps() - before, kMostSteps * 4);
}

/// Beside the question, it assumes that some choices are small, which the refutation needs not.
TEST(ParityChain, AskedUnderAssumptionsBlamesTheQuestionAndACoreThatRefutesAlone) {
  const ParityChain chain(16);
  AdaptiveEngine engine;
  for (Term formula : chain.all_formulas()) engine.add(formula);
  std::vector<Assumption> assumptions;
  for (size_t i = 0; i < chain.choices.size(); i += 5)
    assumptions.push_back({mk_leq(chain.choices[i], number(1)), Value(true)});
  assumptions.push_back({chain.parity_is(16, false), Value(true)});
  const uint64_t before = z3_steps();
  const Outcome outcome = engine.check(assumptions, Effort::Brief);
  ASSERT_EQ(outcome.status, STATUS_UNSAT);
  EXPECT_LT(z3_steps() - before, kMostSteps);
  ASSERT_FALSE(outcome.culprits.empty());
  EXPECT_TRUE(std::ranges::any_of(outcome.culprits, [&](const Culprit& culprit) {
    return culprit.assumption == assumptions.size() - 1;
  }));

  AdaptiveEngine judge;
  for (Term formula : chain.all_formulas()) judge.add(formula);
  for (const Culprit& culprit : outcome.culprits)
    judge.add(assumptions.at(culprit.assumption).term);
  EXPECT_EQ(check(judge), STATUS_UNSAT);

  assumptions.back().term = chain.parity_is(16, true);
  const Outcome sat = engine.check(assumptions, Effort::Brief);
  ASSERT_EQ(sat.status, STATUS_SAT);
  Evaluator evaluator(sat.model);
  for (Term formula : chain.all_formulas()) EXPECT_TRUE(evaluator.holds(formula));
  for (const Assumption& assumption : assumptions) EXPECT_TRUE(evaluator.holds(assumption.term));
}

/// One or two integers, a few steps, and at each step one of two or three linear updates of all of
/// them. Updates by even amounts make the parity of the state matter, as in the chain.
class SmallSystem {
 public:
  explicit SmallSystem(std::mt19937& random) : random_(random) {
    const int width = pick(1, 2), steps = pick(3, 10);
    states_.emplace_back();
    for (int j = 0; j < width; ++j) {
      states_[0].push_back(new_uninterpreted(int_type));
      start_.push_back(pick(-2, 2));
      formulas_.push_back(mk_eq(states_[0][j], number(start_[j])));
    }
    for (int i = 0; i < steps; ++i) add_step(width);
  }

  const Terms& formulas() const { return formulas_; }
  size_t steps() const { return updates_.size(); }
  size_t width() const { return start_.size(); }
  Term state(size_t step, size_t j) const { return states_[step][j]; }

  /// The states along each choice of updates, in turn.
  template <class Visit>
  void for_each_path(Visit visit) const {
    std::vector<size_t> choice(steps(), 0);
    for (;;) {
      std::vector<std::vector<int64_t>> path = {start_};
      for (size_t i = 0; i < steps(); ++i) path.push_back(apply(updates_[i][choice[i]], path[i]));
      visit(path);
      size_t i = 0;
      while (i < steps() && ++choice[i] == updates_[i].size()) choice[i++] = 0;
      if (i == steps()) return;
    }
  }

  int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

 private:
  /// next[j] = factor * state[j] + other * state[by] + shift.
  struct Update {
    int64_t factor;
    size_t by;
    int64_t other;
    int64_t shift;
  };

  static std::vector<int64_t> apply(const std::vector<Update>& update,
                                    const std::vector<int64_t>& state) {
    std::vector<int64_t> next;
    for (size_t j = 0; j < update.size(); ++j)
      next.push_back(update[j].factor * state[j] + update[j].other * state[update[j].by] +
                     update[j].shift);
    return next;
  }

  void add_step(int width) {
    const Terms& now = states_.back();
    Terms next;
    for (int j = 0; j < width; ++j) next.push_back(new_uninterpreted(int_type));
    const bool even = pick(0, 2) != 0;
    std::vector<std::vector<Update>> choices(pick(2, 3));
    Terms alternatives;
    for (std::vector<Update>& update : choices) {
      Terms equations;
      for (int j = 0; j < width; ++j) {
        const Update u{pick(0, 3) ? 1 : -1, static_cast<size_t>(pick(0, width - 1)), pick(0, 1) * 2,
                       2 * pick(-2, 2) + (even ? 0 : pick(0, 1))};
        update.push_back(u);
        const Term value =
            mk_add(mk_add(mk_mul(number(u.factor), now[j]), mk_mul(number(u.other), now[u.by])),
                   number(u.shift));
        equations.push_back(mk_eq(next[j], value));
      }
      alternatives.push_back(mk_and(equations));
    }
    formulas_.push_back(mk_or(alternatives));
    updates_.push_back(std::move(choices));
    states_.push_back(std::move(next));
  }

  std::mt19937& random_;
  std::vector<int64_t> start_;
  std::vector<Terms> states_;
  std::vector<std::vector<std::vector<Update>>> updates_;
  Terms formulas_;
};

/// A question about a state, with its value along a path.
struct Question {
  Term formula;
  std::function<bool(const std::vector<std::vector<int64_t>>&)> holds;
};

Question random_question(SmallSystem& system) {
  const int last = static_cast<int>(system.steps());
  const size_t step = system.pick(0, 1) ? last : system.pick(1, last);
  const size_t j = system.pick(0, static_cast<int>(system.width()) - 1);
  const Term x = system.state(step, j);
  switch (system.pick(0, 2)) {
    case 0: {
      const int value = system.pick(-12, 12);
      return {mk_eq(x, number(value)), [=](const auto& path) { return path[step][j] == value; }};
    }
    case 1: {
      const int divisor = system.pick(2, 4), remainder = system.pick(0, divisor - 1);
      return {remainder_is(x, divisor, remainder), [=](const auto& path) {
                const int64_t r = path[step][j] % divisor;
                return (r < 0 ? r + divisor : r) == remainder;
              }};
    }
    default: {
      const int bound = system.pick(-6, 6);
      return {mk_geq(x, number(bound)), [=](const auto& path) { return path[step][j] >= bound; }};
    }
  }
}

/// Every answer is judged by going through every path: a model must satisfy the assertions and
/// assumptions, and the assumptions that a refutation blames must leave no path on their own.
TEST(SmallSystems, AnswersModelsAndCoresAgreeWithEveryPath) {
  std::mt19937 random(30);
  const Value truth(true);
  int sat = 0, unsat = 0, blamed_fewer = 0;
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    SmallSystem system(random);
    std::vector<Question> questions;
    std::vector<Assumption> assumptions;
    for (int i = system.pick(1, 3); i > 0; --i) {
      questions.push_back(random_question(system));
      assumptions.push_back({questions.back().formula, truth});
    }
    const auto has_path = [&](const std::vector<size_t>& asked) {
      bool found = false;
      system.for_each_path([&](const auto& path) {
        found =
            found || std::ranges::all_of(asked, [&](size_t i) { return questions[i].holds(path); });
      });
      return found;
    };
    std::vector<size_t> all(questions.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;

    AdaptiveEngine engine;
    for (Term formula : system.formulas()) engine.add(formula);
    const Outcome outcome = engine.check(assumptions);
    if (has_path(all)) {
      ++sat;
      ASSERT_EQ(outcome.status, STATUS_SAT);
      Evaluator evaluator(outcome.model);
      for (Term formula : system.formulas()) EXPECT_TRUE(evaluator.holds(formula));
      for (const Assumption& assumption : assumptions)
        EXPECT_TRUE(evaluator.holds(assumption.term));
    } else {
      ++unsat;
      ASSERT_EQ(outcome.status, STATUS_UNSAT);
      std::vector<size_t> blamed;
      for (const Culprit& culprit : outcome.culprits) blamed.push_back(culprit.assumption);
      ASSERT_TRUE(std::ranges::all_of(blamed, [&](size_t i) { return i < questions.size(); }));
      EXPECT_FALSE(has_path(blamed));
      blamed_fewer += blamed.size() < questions.size();
    }
  }
  EXPECT_GT(sat, 30);
  EXPECT_GT(unsat, 30);
  EXPECT_GT(blamed_fewer, 5);
}

}  // namespace
}  // namespace norvi
