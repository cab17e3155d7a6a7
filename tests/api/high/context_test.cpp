#include <filesystem>

#include "fixture.hpp"

namespace Norvi2::High {
namespace {

SUITE_UNDER_EVERY_POLICY(Contexts);

template <class EH>
context_t* interpolating_context(term_t formula) {
  using A = Make<EH>;
  ctx_config_t* config = ok(A::Config::malloc());
  ok(A::Config::default_(config));
  ok(A::Config::default_(config, "QF_LRA"));
  ok(A::Config::set(config, "solver-type", "mcsat"));
  ok(A::Config::set(config, "model-interpolation", "true"));
  context_t* ctx = ok(A::Context::malloc(config));
  A::Config::free_config(config);
  ok(A::Context::assert_formula(ctx, formula));
  return ctx;
}

TYPED_TEST(Contexts, LevelsAssumptionsAndBlockingClauses) {
  using C = typename Make<TypeParam>::Context;
  const term_t p = boolean(), q = boolean();
  context_t* ctx = ok(C::malloc());
  ok(C::enable_option(ctx, "verify-models"));
  ok(C::assert_formula(ctx, norvi_or2(p, q)));
  ok(C::push(ctx));
  ok(C::assert_formulas(ctx, {norvi_not(p), q}));
  ASSERT_EQ(C::check_with_assumptions(ctx, {p}), STATUS_UNSAT);
  EXPECT_EQ(ok(C::get_unsat_core(ctx)), Terms{p});
  ok(C::pop(ctx));
  ok(C::disable_option(ctx, "verify-models"));

  int models = 0;
  for (; models < 5 && C::check(ctx) == STATUS_SAT; ++models) {
    EXPECT_TRUE(API::Model::formula_true_in_model(ok(C::get_model(ctx)), norvi_or2(p, q)));
    ok(C::assert_blocking_clause(ctx));
  }
  EXPECT_EQ(models, 3);
  EXPECT_EQ(C::status(ctx), STATUS_UNSAT);
  C::reset_context(ctx);
  EXPECT_EQ(C::check(ctx), STATUS_SAT);
  C::free_context(ctx);
}

TYPED_TEST(Contexts, OnlyTheHardTermsAreHeldToTheModel) {
  using C = typename Make<TypeParam>::Context;
  using Param = typename Make<TypeParam>::Param;
  const term_t x = real(), y = real(), formula = norvi_arith_gt0_atom(y);
  context_t* ctx = interpolating_context<TypeParam>(formula);
  model_t* m = API::Model::from_map({{x, number(-1)}, {y, number(-1)}});
  param_t* param = ok(Param::malloc());
  Param::default_params_for_context(ctx, param);
  ok(Param::set(param, "interpolation-rounds", "4"));
  EXPECT_EQ(C::set_fixed_var_order(ctx, {x, y}), STATUS_IDLE);
  EXPECT_EQ(C::set_initial_var_order(ctx, {y, x}), STATUS_IDLE);

  EXPECT_EQ(C::check_with_model_and_hint(ctx, {x}, {y}, m, param), STATUS_SAT);
  EXPECT_EQ(C::check_with_model_and_hint(ctx, {y}, {x}, m), STATUS_UNSAT);
  ASSERT_EQ(C::check_with_model(ctx, m, {x, y}, param), STATUS_UNSAT);
  const term_t interpolant = ok(C::get_model_interpolant(ctx));
  EXPECT_TRUE(entails(formula, interpolant));
  EXPECT_FALSE(API::Model::formula_true_in_model(m, interpolant));
  Param::free_param_record(param);
}

TYPED_TEST(Contexts, InterpolationGivesAnInterpolantOrAModel) {
  const term_t x = real();
  const term_t positive = norvi_arith_gt0_atom(x), negative = norvi_arith_lt0_atom(x);
  const term_t small = norvi_arith_lt_atom(x, number(1));
  const auto against = [&](term_t b, auto... build_model) {
    return Make<TypeParam>::Context::check_with_interpolation(
        interpolating_context<TypeParam>(positive), interpolating_context<TypeParam>(b),
        build_model...);
  };
  const interpolation_result apart = against(negative);
  ASSERT_EQ(apart.status, STATUS_UNSAT);
  EXPECT_TRUE(entails(positive, apart.interpolant));
  EXPECT_TRUE(entails(negative, norvi_not(apart.interpolant)));
  EXPECT_TRUE(API::Model::formulas_true_in_model(against(small).model.value(), {positive, small}));
  const interpolation_result bare = against(small, false);
  EXPECT_EQ(bare.status, STATUS_SAT);
  EXPECT_FALSE(bare.model);
}

TYPED_TEST(Contexts, AOneShotCheckHasAModelOnlyIfAsked) {
  using A = Make<TypeParam>;
  using Answer = typename A::Answer;
  const term_t p = boolean();
  EXPECT_EQ(A::check_formula(p), Answer(STATUS_SAT, std::nullopt));
  EXPECT_EQ(A::check_formulas({p, norvi_not(p)}, {.model = true}), Answer(STATUS_UNSAT, nullptr));
  const Answer answer = A::check_formula(p, {"QF_BV", true, "cadical"});
  EXPECT_TRUE(API::Model::get_bool_value(answer.second.value(), p));
  EXPECT_TRUE(ok(A::has_delegate("cadical")));
  EXPECT_FALSE(ok(A::has_delegate("oracle")));
}

TYPED_TEST(Contexts, AnExportSaysWhetherItWroteAFile) {
  using A = Make<TypeParam>;
  const std::string file = testing::TempDir() + "norvi-high-" + std::to_string(getpid()) + ".cnf";
  const term_t open = norvi_bvlt_atom(word(4), word(4));
  EXPECT_EQ(ok(A::export_formulas_to_dimacs({open, norvi_false()}, file, true)),
            std::pair(STATUS_UNSAT, false));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(ok(A::export_formula_to_dimacs(open, file, false)).second);
  EXPECT_TRUE(std::filesystem::remove(file));
}

}  // namespace
}  // namespace Norvi2::High
