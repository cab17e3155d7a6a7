// A context that grows between its checks, as a transition system unrolled under assumptions makes
// it: each round defines a new unknown by an equality over older ones, bounds it, and checks with a
// formula of its own, asserted or assumed, or with all of the round's formulas in a level of its
// own, so that later rounds find the unknown free. Every answer must be that of a
// context that is given the same formulas before its first check, after a collection, so that it
// carries nothing over from another.
#include <algorithm>
#include <ranges>

#include "random_formulas.hpp"

namespace solving {
namespace {

struct Round {
  Terms asserted;
  term_t own;
};

/// Over the integers the new unknown has a unit coefficient in every other round, which lets it be
/// solved for; in the others it has two, which does not.
std::vector<Round> rounds_of(RandomFormulas& random, Terms& unknowns, bool is_integer,
                             size_t count) {
  const type_t type = is_integer ? norvi_int_type() : norvi_real_type();
  std::vector<Round> rounds;
  for (size_t round = 0; round < count; ++round) {
    const term_t x = unknown(type);
    term_t sum = number(static_cast<int32_t>(random.below(5)) - 2);
    for (int i = 0; i < 2; ++i) {
      const term_t older = unknowns[1 + random.below(unknowns.size() - 1)];
      sum = norvi_add(sum, norvi_mul(number(static_cast<int32_t>(random.below(5)) - 2), older));
    }
    const term_t side = round % 2 ? norvi_mul(number(2), x) : x;
    unknowns.push_back(x);
    const term_t near_older = norvi_arith_leq_atom(x, norvi_add(unknowns[1], number(2)));
    rounds.push_back({{norvi_arith_eq_atom(side, sum), norvi_arith_geq_atom(x, number(-3)),
                       norvi_arith_leq_atom(x, number(3))},
                      random.below(2) ? norvi_not(near_older) : random.formula(2)});
  }
  return rounds;
}

using GrowingContext = TheoryTest;

// A context that solved an equality for an unknown that Z3 had already met would lose what Z3
// knew of it, one that missed a solved unknown in a model would offer one that is none, and one
// that kept solving after a pop would hold what the pop took away.
TEST_P(GrowingContext, AnswersAsIfItHadEverythingFromTheStart) {
  constexpr size_t kRounds = 12;
  const bool is_integer = GetParam() == Theory::LinearIntegers;
  size_t answered[2] = {};
  for (unsigned seed = 0; seed < 6; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    Terms unknowns = random.unknowns();
    Terms box;
    for (term_t x : unknowns | std::views::drop(1)) {
      box.push_back(norvi_arith_geq_atom(x, number(-3)));
      box.push_back(norvi_arith_leq_atom(x, number(3)));
    }
    const std::vector<Round> rounds = rounds_of(random, unknowns, is_integer, kRounds);
    Terms everything = box;
    for (const Round& round : rounds) everything = everything + round.asserted + Terms{round.own};
    // Every third round's own formula stays asserted, and the round after it is popped.
    const auto stays = [](size_t round) { return round % 3 == 0; };
    const auto is_popped = [](size_t round) { return round % 3 == 1; };
    std::vector<bool> expected;
    Terms so_far = box;
    for (size_t round = 0; round < kRounds; ++round) {
      const Terms all = so_far + rounds[round].asserted + Terms{rounds[round].own};
      norvi_garbage_collect(everything.data(), everything.size(), nullptr, 0, 0);
      expected.push_back(check(all) == STATUS_SAT);
      if (!is_popped(round)) so_far = so_far + rounds[round].asserted;
      if (stays(round)) so_far.push_back(rounds[round].own);
    }
    norvi_garbage_collect(everything.data(), everything.size(), nullptr, 0, 0);
    context_t* ctx = dpllt(box);
    ASSERT_EQ(check(ctx), STATUS_SAT);
    Terms asserted = box;
    for (size_t round = 0; round < kRounds; ++round) {
      SCOPED_TRACE(round);
      const term_t own = rounds[round].own;
      if (is_popped(round)) {
        ASSERT_EQ(norvi_push(ctx), 0);
      }
      add(ctx, rounds[round].asserted);
      const Terms held = asserted + rounds[round].asserted;
      smt_status_t status = STATUS_UNKNOWN;
      if (round % 3 == 2) {
        status = check_assuming(ctx, {own});
      } else {
        add(ctx, {own});
        status = check(ctx);
      }
      ASSERT_EQ(status, expected[round] ? STATUS_SAT : STATUS_UNSAT);
      if (expected[round]) {
        model_t* model = model_of(ctx);
        EXPECT_TRUE(holds(model, held + Terms{own}));
        if (is_integer) {
          EXPECT_TRUE(std::ranges::all_of(unknowns | std::views::drop(1),
                                          [&](term_t x) { return is_integral(model, x); }));
        }
      }
      if (is_popped(round)) {
        ASSERT_EQ(norvi_pop(ctx), 0);
      } else {
        asserted = held;
      }
      if (stays(round)) asserted.push_back(own);
      ++answered[expected[round]];
    }
    norvi_free_context(ctx);
  }
  EXPECT_GT(answered[false], 5u);
  EXPECT_GT(answered[true], 5u);
}

INSTANTIATE_TEST_SUITE_P(Numbers, GrowingContext, linear_numbers(),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace solving
