#include "ic/elimination.hpp"

#include <gtest/gtest.h>

#include <random>

namespace qe::IC {
namespace {

constexpr int kWidth = 3;

class Elimination : public testing::Test {
 protected:
  void SetUp() override {
    Ext::Global::init();
    for (term_t* unknown : {&a, &x, &y}) *unknown = Term::new_uninterpreted(Ext::Type::bv(kWidth));
  }

  static term_t number(Int n) { return BV::bvconst_int(kWidth, n); }

  static bool is_satisfiable(const Terms& formulas) {
    return Checked::check_formulas(formulas).first == STATUS_SAT;
  }

  term_t random_word(int depth) {
    if (depth == 0) return std::array{a, x, y, number(random())}[random() % 4];
    const term_t p = random_word(depth - 1), q = random_word(random() % depth);
    switch (random() % 11) {
      case 0: return BV::bvadd(p, q);
      case 1: return BV::bvmul(p, q);
      case 2: return BV::bvdiv(q, p);
      case 3: return BV::bvrem(p, q);
      case 4: return BV::bvshl(p, q);
      case 5: return BV::bvashr(q, p);
      case 6: return BV::bvand({p, q});
      case 7: return BV::bvnot(p);
      case 8: return BV::sign_extend(BV::bvextract(p, 0, 1), 1);
      case 9: return BV::bvconcat2(BV::bvextract(p, 1, 2), BV::bvextract(q, 0, 0));
      default: return BV::bvsub(q, p);
    }
  }

  term_t random_literal() {
    const auto pred = std::array{NORVI_EQ_TERM, NORVI_BV_GE_ATOM, NORVI_BV_SGE_ATOM}[random() % 3];
    const term_t left = random_word(random() % 3), right = random_word(random() % 2);
    const term_t atom = Term::build(High::Binary{pred, left, right});
    return random() % 3 ? atom : Term::not1(atom);
  }

  term_t random_formula(int size) {
    Terms literals(size);
    for (term_t& literal : literals) literal = random_literal();
    return Term::andN(literals);
  }

  std::mt19937 random{1};
  term_t a, x, y;
};

// Conditions that failed for some value would remove real models from the whole check.
TEST_F(Elimination, ConditionsAlwaysHaveWitnessesAndResultsImplyTheFormula) {
  int with_conditions = 0;
  for (int round = 0; round < 1500; ++round) {
    const term_t formula = random_formula(1 + round % 2);
    const auto [result, conditions] = solve_all({x, y}, formula);
    if (conditions.empty() && round % 8 != 0) continue;
    with_conditions += !conditions.empty();
    const term_t x_value = number(random()), y_value = number(random());
    for (int value = 0; value < 1 << kWidth; ++value) {
      const term_t fixed = Term::eq(a, number(value));
      const term_t leftovers = Term::and2(Term::eq(x, x_value), Term::eq(y, y_value));
      ASSERT_TRUE(is_satisfiable({fixed, leftovers, Term::andN(conditions)})) << round;
      ASSERT_TRUE(!is_satisfiable({fixed, result}) || is_satisfiable({fixed, formula})) << round;
    }
  }
  EXPECT_GT(with_conditions, 100);
}

// A level that is refuted gives such a result as its reason, so it must not say too little.
TEST_F(Elimination, ResultsWithoutConditionsOrVariablesAreExact) {
  int exact = 0;
  for (int round = 0; round < 1500; ++round) {
    const term_t formula = random_formula(1 + round % 2);
    const auto [result, conditions] = solve_all({x, y}, formula);
    if (!conditions.empty() || Term::is_free(x, result) || Term::is_free(y, result)) continue;
    ++exact;
    for (int value = 0; value < 1 << kWidth; ++value) {
      const term_t fixed = Term::eq(a, number(value));
      ASSERT_EQ(is_satisfiable({fixed, result}), is_satisfiable({fixed, formula}))
          << round << " at " << value;
    }
  }
  EXPECT_GT(exact, 300);
}

// A side that takes fewer values than its width has, as a concatenation with zeros does, cannot
// stand for a witness that takes them all.
TEST_F(Elimination, APartThatCannotTakeEveryValueIsNoExactWitness) {
  const auto wide = [] { return Term::new_uninterpreted(Ext::Type::bv(2 * kWidth)); };
  const term_t s = wide(), t = wide();
  const term_t zero = BV::bvconst_zero(kWidth);
  for (const term_t part : {BV::bvconcat2(x, zero), BV::zero_extend(x, kWidth)}) {
    for (const term_t side : {BV::bvdiv(s, part), BV::bvrem(s, part), BV::bvshl(s, part),
                              BV::bvlshr(part, s), BV::bvmul(part, s)}) {
      for (const term_t literal : {Term::eq(side, t), Term::not1(Term::eq(side, t)),
                                   BV::bvge(side, t), BV::bvge(t, side)}) {
        const auto [result, conditions] = solve_all({x}, literal);
        if (!conditions.empty() || Term::is_free(x, result)) continue;
        Terms instances;
        for (int value = 0; value < 1 << kWidth; ++value)
          instances.push_back(Term::subst_term({{x, number(value)}}, literal));
        EXPECT_FALSE(is_satisfiable({Term::not1(Term::eq(result, Term::orN(instances)))}))
            << Format::asprintf("%a", Term::pp, literal);
      }
    }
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
