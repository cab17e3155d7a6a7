/*
 * Exercises solving contexts through their whole life: creation, levels, assertions, checks, the
 * answers a check leaves behind, and death. Two wrappers are driven, one that throws on failure
 * and one, Unchecked, whose checks report trouble as a status. A test usually asserts, checks, and
 * then asks for the model, core or interpolant, in that order, because those questions are about
 * the latest check and a later failure withdraws its answer. Context numbers and logs start afresh
 * with the library that the fixture sets up, so tests can expect fixed numbers.
 */
#include "fixture.hpp"

namespace ext_test {
namespace {

using Contexts = ExtTest;

TEST_F(Contexts, LevelsFollowPushesAndPops) {
  const term_t a = boolean("a"), b = boolean("b"), c = boolean("c"), d = boolean("d");
  const auto ctx = Context::malloc();
  const auto levels = [&] { return text(Ext::Assertions::to_sexp(Context::assertions(ctx))); };
  Context::assert_formula(ctx, d);
  // From the base level this pushes twice, which leaves d at level 0, level 1 empty and level 2
  // open for a, b and c.
  Context::goto_(ctx, 2);
  Context::assert_formula(ctx, a);
  Context::assert_formulas(ctx, {b, c});
  // The innermost level is printed first, and inside it the latest batch comes first but keeps its
  // own order, so a followed by {b, c} reads b c a. The flat list on the next line is the exact
  // reverse, oldest first: d, a, c, b.
  EXPECT_EQ(levels(), "((b c a) () (d))");
  EXPECT_EQ(Ext::Assertions::assertions(Context::assertions(ctx)), (Terms{d, a, c, b}));

  ASSERT_EQ(Context::check(ctx), STATUS_SAT);
  // All four booleans are asserted, so they have just one satisfying assignment. Blocking it
  // leaves none, which is why the next check is unsat.
  Context::assert_blocking_clause(ctx);
  EXPECT_EQ(Context::check(ctx), STATUS_UNSAT);
  // A level that holds a blocking clause can no longer be listed as formulas. The printers put a
  // marker in its place and still show the levels below, while asking for the plain list throws.
  EXPECT_EQ(levels(), "(BlockingClauseUsage () (d))");
  EXPECT_EQ(flat(Context::pp, ctx), "??, , d");
  EXPECT_THROW(Ext::Assertions::assertions(Context::assertions(ctx)),
               Ext::Assertions::BlockingClauseUsage);

  // The level below the base does not exist, so the call throws, but only after both pushed levels
  // are gone. The blocking clause went with them, so d alone remains and is satisfiable again.
  EXPECT_THROW(Context::goto_(ctx, -1), Norvi2::Ext::PopLastLevel);
  EXPECT_EQ(levels(), "((d))");
  EXPECT_EQ(Context::check(ctx), STATUS_SAT);
}

TEST_F(Contexts, ConfigurationDecidesTheEngine) {
  const auto config = Ext::Config::malloc();
  Ext::Config::default_(config, "QF_NRA");
  // The default for QF_NRA selects MCSAT, which the explicit solver-type below then overrides. Of
  // the two settings of that option, the later one, dpllt, wins.
  EXPECT_TRUE(Context::is_mcsat(Context::malloc(config)));
  Ext::Config::set(config, "solver-type", "mcsat");
  Ext::Config::set(config, "solver-type", "dpllt");
  const auto ctx = Context::malloc(config);
  // The context already exists, so this option must not reach it: its printed options below still
  // hold solver-type alone.
  Ext::Config::set(config, "mode", "push-pop");
  Ext::Config::free(config);
  EXPECT_FALSE(Context::is_mcsat(ctx));
  // Both the option and the context's copy of the settings stay readable after the configuration
  // is freed.
  EXPECT_EQ(Ext::Config::get(config, "solver-type"), "dpllt");
  EXPECT_EQ(flat(Context::pp_config_options, Context::config_options(ctx)),
            R"("solver-type" -> "dpllt")");
  EXPECT_EQ(text(Context::to_sexp(ctx)), "(set-logic QF_NRA)\n");
  EXPECT_EQ(text(Context::to_sexp(Context::malloc_logic("QF_BV"))), "(new-context)\n");
}

TEST_F(Contexts, DeadOnesRefuseEverything) {
  const auto live = Context::malloc(), dead = Context::malloc_mcsat();
  Context::free(dead);
  // Numbers follow creation order from 0, so live is 0 and dead is 1. Freeing a context marks it
  // dead but keeps its entry, which lets the messages below name it.
  EXPECT_EQ(Context::of_id(1), dead);
  // The wrappers keep separate tables: context 0 was made through the throwing one, so Unchecked
  // finds nothing under that number.
  EXPECT_EQ(Unchecked::Context::of_id(0), std::nullopt);
  EXPECT_EQ(failure([&] { Context::assert_formula(dead, boolean("a")); }),
            "Trying to take action (assert a) on dead context #1");
  EXPECT_EQ(failure([&] { Context::free(dead); }), "Trying to free dead context #1");
  // The second context of an interpolation query is examined too, even though the first one is
  // alive.
  EXPECT_EQ(failure([&] { Context::check_with_interpolation(live, dead); }),
            "Trying to involve dead context 1 in check with interpolation");
  EXPECT_THROW(Context::set_fixed_var_order(dead, {}), BindingsError);
  EXPECT_THROW(Context::set_initial_var_order(dead, {}), BindingsError);

  // A reset kills the contexts made before it, empties the log and restarts the numbering at 0.
  // The refused check in between must leave no entry in the new log.
  Ext::Global::reset();
  EXPECT_THROW(Context::check(live), BindingsError);
  EXPECT_TRUE(Ext::Global::log().empty());
  EXPECT_EQ(Context::id(Context::malloc()), 0);
}

// A formula that the library refuses is remembered with the level it was meant for. Checks answer
// STATUS_ERROR while such a level is open, so a caller who ignored the failed assertion cannot
// mistake the result for an answer about all the formulas.
TEST_F(Contexts, RefusedFormulaSpoilsChecksUntilItIsGone) {
  using C = Unchecked::Context;
  const auto ctx = C::malloc(), other = C::malloc();
  const term_t no_formula = integer("x");
  C::push(ctx);
  C::assert_formula(ctx, no_formula);
  C::push(ctx);
  C::assert_formulas(ctx, {no_formula});
  // This removes the inner refusal only. The one from the first assertion sits a level further out
  // and still spoils the three kinds of check below, including one where ctx is merely the second
  // context.
  C::pop(ctx);
  EXPECT_EQ(C::check(ctx), STATUS_ERROR);
  EXPECT_EQ(C::check(ctx, {.assumptions = Terms{}}), STATUS_ERROR);
  EXPECT_EQ(C::check_with_interpolation(other, ctx).status, STATUS_ERROR);
  C::pop(ctx);
  EXPECT_EQ(C::check(ctx), STATUS_SAT);
  // At the base level there is no level to pop, so reset is what clears this refusal.
  C::assert_formula(ctx, NULL_TERM);
  EXPECT_EQ(C::check(ctx), STATUS_ERROR);
  C::reset(ctx);
  EXPECT_EQ(C::check(ctx), STATUS_SAT);

  const auto mcsat = C::malloc_mcsat();
  // A refused assumption belongs to its own check and not to a level, so the plain check that
  // follows is sat.
  EXPECT_EQ(C::check(mcsat, {.assumptions = Terms{no_formula}}), STATUS_ERROR);
  EXPECT_EQ(C::check(mcsat), STATUS_SAT);
}

TEST_F(Contexts, NoModelIsAnErrorUnderEitherPolicy) {
  const auto ctx = Unchecked::Context::malloc();
  Unchecked::Context::assert_formula(ctx, Term::false0());
  ASSERT_EQ(Unchecked::Context::check(ctx), STATUS_UNSAT);
  // An unsat check has no model to hand out, and get_model reports that by throwing even in the
  // wrapper whose checks return a status.
  EXPECT_THROW(Unchecked::Context::get_model(ctx), Norvi2::Ext::NoErrorHandling::NorviException);
}

TEST_F(Contexts, FailureWithdrawsTheEarlierAnswer) {
  using C = Unchecked::Context;
  const term_t x = integer("x"), p = boolean("p");
  const auto smodel = SModel::from_map({{p, Term::false0()}});
  // Two ways to fail after a good answer: a refused assertion and a check with a refused
  // assumption. Both use x, an integer where a formula is needed.
  const std::function<void(const C::t&)> failures[] = {
      [&](const C::t& ctx) { C::assert_formula(ctx, x); },
      [&](const C::t& ctx) { C::check(ctx, {.assumptions = Terms{x}, .smodel = smodel}); }};
  for (const auto& fail : failures) {
    // The unary plus turns the lambda into a plain function pointer, so both entries of the list
    // have one type.
    for (const auto make : {+[] { return C::malloc(); }, C::malloc_mcsat}) {
      const auto sat = make(), unsat = make();
      ASSERT_EQ(C::check(sat), STATUS_SAT);
      fail(sat);
      EXPECT_THROW(C::get_model(sat), Norvi2::Ext::NoErrorHandling::NorviException);
      C::assert_formula(unsat, p);
      // The assertion p contradicts p := false in the model, so an interpolant exists here until
      // the failure withdraws it and NULL_TERM comes back instead.
      ASSERT_EQ(C::check(unsat, {.smodel = smodel}), STATUS_UNSAT);
      fail(unsat);
      EXPECT_EQ(C::get_model_interpolant(unsat), NULL_TERM);
    }
  }

  const auto ctx = C::malloc();
  // A satisfiable check has nothing to interpolate, so NULL_TERM is also the reply when no failure
  // took place.
  ASSERT_EQ(C::check(ctx, {.smodel = smodel}), STATUS_SAT);
  EXPECT_EQ(C::get_model_interpolant(ctx), NULL_TERM);
}

TEST_F(Contexts, RefusedPushSpoilsChecks) {
  using C = Unchecked::Context;
  const auto config = Unchecked::Config::malloc();
  Unchecked::Config::set(config, "mode", "one-shot");
  const auto ctx = C::malloc(config);
  // One-shot mode does not support push. Unlike a refused formula, this failure outlives the
  // matching pop and keeps the check at STATUS_ERROR until the reset.
  C::push(ctx);
  C::assert_formula(ctx, Term::false0());
  C::pop(ctx);
  EXPECT_EQ(C::check(ctx), STATUS_ERROR);
  C::reset(ctx);
  EXPECT_EQ(C::check(ctx), STATUS_SAT);
}

// Judges the formulas in a context of their own, so nothing asserted in the caller's contexts can
// influence the verdict. False stands for any status other than sat.
bool satisfiable(const Terms& formulas) {
  const auto judge = Context::malloc();
  Context::assert_formulas(judge, formulas);
  return Context::check(judge) == STATUS_SAT;
}

TEST_F(Contexts, CoresAndInterpolantsSpeakOfTheCallersTerms) {
  const term_t x = integer("x"), y = integer("y"), p = boolean("p"), q = boolean("q");
  const term_t large = Arith::geq(y, number(5));
  const term_t formula = Term::implies(p, Arith::geq(x, y));
  const auto smodel = SModel::from_map({{x, number(3)}});
  for (const auto& ctx : {Context::malloc(), Context::malloc_mcsat()}) {
    SCOPED_TRACE(Context::is_mcsat(ctx));
    Context::assert_formula(ctx, formula);
    // With p, the formula gives x >= y, and large gives y >= 5, so x would be at least 5 while the
    // model fixes it at 3. The assumption not q plays no part and must stay out of the core.
    ASSERT_EQ(
        Context::check(ctx, {.assumptions = Terms{large, Term::not1(q), p}, .smodel = smodel}),
        STATUS_UNSAT);
    const Terms core = Context::get_unsat_core(ctx);
    const term_t interpolant = Context::get_model_interpolant(ctx);
    // The core is compared as a set, so its order is left open, and it must name large itself
    // rather than a variable standing in for it.
    EXPECT_EQ(Ext::TermSet(core.begin(), core.end()), (Ext::TermSet{large, p}));
    // An interpolant speaks only of the model's variables, is false in that model, and follows
    // from the assertions and assumptions. Here x >= 5 would meet all three conditions.
    EXPECT_EQ(Term::fv(interpolant), Ext::TermSet{x});
    EXPECT_FALSE(Ext::Model::get_bool_value(smodel.model, interpolant));
    EXPECT_FALSE(satisfiable({formula, large, p, Term::not1(interpolant)}));

    // The earlier assumptions are gone, so p is free again. It has to be false, because x = 3 and
    // y >= 5 rule out x >= y.
    ASSERT_EQ(Context::check(ctx, {.assumptions = Terms{large}, .smodel = smodel, .hint = Terms{}}),
              STATUS_SAT);
    const auto found = Context::get_model(ctx, true, Terms{x, p});
    EXPECT_EQ(flat(SModel::pp, found), "x := 3, p := false");
    // The model just found has p := false, which clashes with assuming p, so p by itself is the
    // core.
    EXPECT_EQ(Context::check(ctx, {.assumptions = Terms{p}, .smodel = found}), STATUS_UNSAT);
    EXPECT_EQ(Context::get_unsat_core(ctx), Terms{p});
  }
}

TEST_F(Contexts, RaisingAssumptionLeavesNoLevelBehind) {
  const auto ctx = Context::malloc_mcsat();
  const term_t i = Term::new_variable(Type::int_());
  const term_t quantified = Term::forall({i}, Arith::geq(i, integer("x")));
  EXPECT_THROW(Context::check(ctx, {.assumptions = Terms{quantified}}), LibraryError);
  // MCSAT checks open a level for their assumptions. If the raising check had left it open, this
  // pop would succeed instead of hitting the base.
  EXPECT_THROW(Context::pop(ctx), Norvi2::Ext::PopLastLevel);
}

TEST_F(Contexts, InterpolationOfTwo) {
  const term_t x = real("x"), y = real("y");
  const term_t left = Term::and2(Arith::geq(x, y), Arith::geq(y, number(2)));
  const term_t right = Arith::lt(x, number(1));
  const auto a = Context::malloc_mcsat(), b = Context::malloc_mcsat();
  Context::assert_formula(a, left);
  // The second context is still empty, so the query is sat. The support names only x, yet the
  // model behind it also gives y a value, as evaluating left needs one.
  const auto model = Context::check_with_interpolation(a, b).model(Terms{x});
  EXPECT_TRUE(Ext::Model::get_bool_value(model.model, left));
  EXPECT_EQ(failure([&] { Context::check_with_interpolation(a, b, false).model({}); }),
            "Asking for model after interpolation query without model construction.");

  // The first context forces x >= y >= 2 and this one x < 1, so the two together are unsat.
  Context::assert_formula(b, right);
  const auto result = Context::check_with_interpolation(a, b);
  ASSERT_EQ(result.status, STATUS_UNSAT);
  // These two lines are the definition of an interpolant: it follows from the left side and
  // contradicts the right one. For example, x >= 2 would do.
  EXPECT_FALSE(satisfiable({left, Term::not1(result.interpolant)}));
  EXPECT_FALSE(satisfiable({right, result.interpolant}));
}

}  // namespace
}  // namespace ext_test
