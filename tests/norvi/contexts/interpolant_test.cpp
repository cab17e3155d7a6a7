// Model interpolants, and interpolants of two contexts.
#include "random_formulas.hpp"

namespace solving {
namespace {

/// The interpolant, once checked against its three promises.
term_t checked_interpolant(context_t* ctx, const Terms& formulas, model_t* model,
                           const Terms& others) {
  const term_t interpolant = norvi_get_model_interpolant(ctx);
  EXPECT_GT(interpolant, 0) << norvi_error_code();
  EXPECT_FALSE(holds(model, {interpolant}));
  EXPECT_FALSE(mentions_any(interpolant, others));
  EXPECT_EQ(check(formulas + Terms{norvi_not(interpolant)}), STATUS_UNSAT);
  return interpolant;
}

using RandomInterpolants = TheoryTest;

TEST_P(RandomInterpolants, OfAModelFollowFromTheAssertionsAndExcludeIt) {
  size_t refuted = 0;
  for (unsigned seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    const Terms formulas = random.formulas(3);
    const auto cut = random.unknowns().end() - 1 - random.below(2);
    const Terms support(random.unknowns().begin(), cut), others(cut, random.unknowns().end());
    context_t* ctx = mcsat(formulas);
    if (check(ctx) != STATUS_SAT) continue;
    for (int round = 0; round < 3; ++round) {
      model_t* model = random.model();
      if (check_against(ctx, model, support) != STATUS_UNSAT) continue;
      checked_interpolant(ctx, formulas, model, others);
      ++refuted;
    }
  }
  EXPECT_GT(refuted, 10u);
}

TEST_P(RandomInterpolants, OfTwoContextsSeparateThemOverWhatTheyShare) {
  size_t separated = 0;
  for (unsigned seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    RandomFormulas random(GetParam(), seed);
    const Terms a = random.formulas(2, 2);
    const term_t local = random.unknowns().back();
    const term_t renamed = unknown(norvi_type_of_term(local));
    Terms b = random.formulas(1, 2) + Terms{norvi_not(a[0])};
    norvi_subst_term_array(1, &local, &renamed, b.size(), b.data());
    interpolation_context_t pair{mcsat(a), mcsat(b), NULL_TERM, nullptr};
    const smt_status_t status = norvi_check_context_with_interpolation(&pair, nullptr, 1);
    // No formula describes the value of a shared function.
    if (status == STATUS_ERROR && GetParam() == Theory::Structures) continue;
    ASSERT_EQ(status, check(a + b));
    if (status == STATUS_SAT) {
      EXPECT_TRUE(holds(pair.model, a + b));
      continue;
    }
    EXPECT_EQ(check(a + Terms{norvi_not(pair.interpolant)}), STATUS_UNSAT);
    EXPECT_EQ(check(b + Terms{pair.interpolant}), STATUS_UNSAT);
    EXPECT_FALSE(mentions_any(pair.interpolant, {local, renamed}));
    ++separated;
  }
  EXPECT_GT(separated, 0u);
}

INSTANTIATE_TEST_SUITE_P(Theories, RandomInterpolants, all_theories(),
                         testing::PrintToStringParamName());

class ModelInterpolants : public LibraryTest {
 protected:
  /// The interpolant against the first value of x must exclude the others too.
  static void expect_excludes(const Terms& formulas, term_t x, term_t y, const Terms& values) {
    context_t* ctx = mcsat(formulas);
    model_t* model = model_of({x}, {values.front()});
    ASSERT_EQ(check_against(ctx, model, {x}), STATUS_UNSAT);
    const term_t interpolant = checked_interpolant(ctx, formulas, model, {y});
    for (term_t value : values) EXPECT_FALSE(holds(model_of({x}, {value}), {interpolant}));
  }
};

TEST_F(ModelInterpolants, ExcludeAnIntervalOverTheLinearReals) {
  const term_t x = real(), y = real();
  expect_excludes({norvi_arith_gt_atom(y, x), norvi_arith_lt0_atom(y)}, x, y,
                  {number(1), number(0), number(1, 3), number(1000)});
}

TEST_F(ModelInterpolants, ExcludeAnIntervalOutsideACircle) {
  const term_t x = real(), y = real();
  expect_excludes({norvi_arith_lt_atom(norvi_add(norvi_square(x), norvi_square(y)), number(1))}, x,
                  y, {number(2), number(9, 8), number(1000)});
}

TEST_F(ModelInterpolants, ExcludeAResidueClassOverTheIntegers) {
  const term_t x = integer(), y = integer();
  expect_excludes({norvi_eq(x, norvi_mul(number(2), y))}, x, y,
                  {number(1), number(-7), number(99)});
}

TEST_F(ModelInterpolants, ExcludeEveryVectorWithTheOffendingBit) {
  const term_t x = unknown(norvi_bv_type(8)), y = unknown(norvi_bv_type(8));
  expect_excludes({norvi_eq(x, norvi_bvadd(y, y))}, x, y,
                  {norvi_bvconst_int32(8, 1), norvi_bvconst_int32(8, 77)});
}

TEST_F(ModelInterpolants, ExcludeAnIrrationalValue) {
  const term_t x = real(), y = real();
  model_t* root = nullptr;
  ASSERT_EQ(check({norvi_eq(norvi_square(x), number(2)), norvi_arith_gt0_atom(x)}, &root),
            STATUS_SAT);
  const term_t below_y = norvi_arith_lt_atom(x, y);
  const Terms cases[] = {{below_y, norvi_arith_leq_atom(norvi_square(y), number(2))},
                         {below_y, norvi_arith_lt_atom(y, number(7, 5))}};
  for (const Terms& formulas : cases) {
    context_t* ctx = mcsat(formulas);
    ASSERT_EQ(check_against(ctx, root, {x}), STATUS_UNSAT);
    checked_interpolant(ctx, formulas, root, {y});
  }
  context_t* ctx = mcsat({below_y, norvi_arith_lt_atom(y, number(3, 2))});
  ASSERT_EQ(check_against(ctx, root, {x}), STATUS_SAT);
  EXPECT_TRUE(holds(model_of(ctx), {below_y, norvi_eq(norvi_square(x), number(2))}));
}

TEST_F(ModelInterpolants, SettleForBoundsWhenTheRoundsAreUsedUp) {
  const term_t x = integer(), y = integer();
  const Terms even{norvi_eq(x, norvi_mul(number(2), y))};
  param_t* params = norvi_new_param_record();
  ASSERT_EQ(norvi_set_param(params, "interpolation-rounds", "0"), 0);
  context_t* ctx = mcsat(even);
  model_t* model = model_of({x}, {number(1)});
  ASSERT_EQ(norvi_check_context_with_model(ctx, params, model, 1, &x), STATUS_UNSAT);
  EXPECT_TRUE(holds(model_of({x}, {number(3)}), {checked_interpolant(ctx, even, model, {y})}));
}

}  // namespace
}  // namespace solving
