#include "ic/elimination.hpp"

#include <gtest/gtest.h>

#include "enumeration.hpp"
#include "random_formulas.hpp"

namespace qe::IC {
namespace {

class Elimination : public testing::Test {
 protected:
  static constexpr int kWidth = 3;

  void SetUp() override {
    Ext::Global::init();
    for (term_t* unknown : {&a, &x, &y}) *unknown = Term::new_uninterpreted(Ext::Type::bv(kWidth));
  }

  static term_t number(Int n) { return BV::bvconst_int(kWidth, n); }

  term_t a, x, y;
};

class RandomElimination : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { Ext::Global::init(); }
};

// Conditions that failed for some value would remove real models from the whole check.
TEST_P(RandomElimination, ConditionsAlwaysHaveWitnessesAndResultsImplyTheFormula) {
  RandomFormulas random(GetParam());
  int with_conditions = 0;
  for (int round = 0; round < 1500; ++round) {
    const term_t formula = random.formula(1 + round % 2);
    const auto [result, conditions] = solve_all({random.x, random.y}, formula);
    if (conditions.empty() && round % 8 != 0) continue;
    with_conditions += !conditions.empty();
    const term_t leftovers = Term::and2(Term::eq(random.x, random.any_number()),
                                        Term::eq(random.y, random.any_number()));
    for (int value = 0; value < 1 << random.width; ++value) {
      const term_t fixed = Term::eq(random.a, random.number(value));
      ASSERT_TRUE(is_satisfiable({fixed, leftovers, Term::andN(conditions)})) << round;
      ASSERT_TRUE(!is_satisfiable({fixed, result}) || is_satisfiable({fixed, formula})) << round;
    }
  }
  EXPECT_GT(with_conditions, 100);
}

INSTANTIATE_TEST_SUITE_P(Widths, RandomElimination, testing::Range(1, 5));

// A side that takes fewer values than its width has, as a concatenation with zeros does, cannot
// stand for a witness that takes them all, so a condition stays or the variable does. Only where a
// bitwise operator takes the part apart can the result be exact.
TEST_F(Elimination, APartThatCannotTakeEveryValueIsNoExactWitness) {
  const auto wide = [] { return Term::new_uninterpreted(Ext::Type::bv(2 * kWidth)); };
  const term_t s = wide(), t = wide();
  const term_t zero = BV::bvconst_zero(kWidth);
  // For each side below, in order, what becomes of its literals, also in order: a condition stays
  // (c), the variable does (v), or neither (e).
  const std::pair<term_t, std::string> parts[] = {
      {BV::bvconcat2(x, zero), "cccccc cccccc cccccc cccccc cccccc ecvvvv ecvvvv"},
      {BV::zero_extend(x, kWidth), "cccccc cccccc cccccc cccccc cccccc ecvvvv ecvvvv"},
      {BV::sign_extend(x, kWidth), "cccccc cccccc cccccc cccccc cccccc vcvvvv vcvvvv"},
  };
  for (const auto& [part, expected] : parts) {
    std::string outcomes;
    for (const term_t side :
         {BV::bvdiv(s, part), BV::bvrem(s, part), BV::bvshl(s, part), BV::bvlshr(part, s),
          BV::bvmul(part, s), BV::bvand({part, s}), BV::bvor({part, s})}) {
      if (!outcomes.empty()) outcomes += ' ';
      for (const term_t literal : {Term::eq(side, t), Term::neq(side, t), BV::bvge(side, t),
                                   BV::bvge(t, side), BV::bvsge(side, t), BV::bvsge(t, side)}) {
        SCOPED_TRACE(Format::asprintf("%a", Term::pp, literal));
        const auto [result, conditions] = solve_all({x}, literal);
        const term_t solvable = some_value({x}, literal);
        EXPECT_FALSE(is_satisfiable({result, Term::andN(conditions), Term::not1(solvable)}));
        outcomes += !conditions.empty() ? 'c' : Term::is_free(x, result) ? 'v' : 'e';
        if (outcomes.back() == 'e') {
          EXPECT_FALSE(is_satisfiable({solvable, Term::not1(result)}));
        }
      }
    }
    EXPECT_EQ(outcomes, expected) << Format::asprintf("%a", Term::pp, part);
  }
}

TEST_F(Elimination, EquationsOnSumsAndConcatenationsNeedNoCondition) {
  const term_t wide = Term::new_uninterpreted(Ext::Type::bv(2 * kWidth));
  const std::pair<term_t, term_t> equations[] = {
      {BV::bvadd(x, number(5)), a},
      {BV::bvsub(y, BV::bvnot(x)), BV::bvmul(a, a)},
      {BV::bvconcat2(a, BV::bvneg(x)), wide},
      {BV::sign_extend(x, kWidth), wide},
  };
  for (const auto& [side, target] : equations) {
    const term_t equation = Term::eq(side, target);
    const auto [literals, conditions] = solve_list({{equation}, {}}, x);
    const term_t result = Term::andN(literals);
    EXPECT_TRUE(conditions.empty());
    EXPECT_FALSE(Term::is_free(x, result));
    EXPECT_FALSE(is_satisfiable({equation, Term::not1(result)}));
  }
}

TEST_F(Elimination, SurvivesExponentiallyManyPathsAndGreatDepth) {
  term_t shared = x, deep = x;
  for (int i = 0; i < 100; ++i) shared = BV::bvadd(BV::bvdiv(shared, a), BV::bvrem(shared, a));
  for (int i = 0; i < 100000; ++i) deep = BV::bvdiv(deep, a);
  for (term_t side : {shared, deep})
    EXPECT_TRUE(Term::check(solve_all({x}, Term::eq(side, y)).value));
}

}  // namespace
}  // namespace qe::IC
