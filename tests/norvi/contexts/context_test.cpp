// The states and errors of a context, and the cases that random formulas do not reach.
#include "solving.hpp"

namespace solving {
namespace {

using Contexts = LibraryTest;

// The error is cleared first, so that a code left by an earlier call cannot pass for this one's.
// The call is evaluated once, before the code is read, and the loop makes the macro a single
// statement.
#define EXPECT_FAILS(call, failure, code) \
  do {                                    \
    norvi_clear_error();                  \
    EXPECT_EQ(call, failure);             \
    EXPECT_EQ(norvi_error_code(), code);  \
  } while (false)

TEST_F(Contexts, RefuseUnknownNamesValuesAndLogics) {
  ctx_config_t* config = norvi_new_config();
  EXPECT_FAILS(norvi_set_config(config, "colour", "mcsat"), -1, CTX_UNKNOWN_PARAMETER);
  // These names are known, so the complaint must be about the value: values are compared with
  // regard to case, and "MCSAT" is not "mcsat".
  for (const char* name : {"solver-type", "model-interpolation", "mode"})
    EXPECT_FAILS(norvi_set_config(config, name, "MCSAT"), -1, CTX_INVALID_PARAMETER_VALUE);
  // A bare prefix, lower case, and parts in the wrong order are refused, and ALL does not combine
  // with QF_.
  for (const char* logic : {"", "QF_", "qf_lia", "LIABV", "QF_ALL"})
    EXPECT_FAILS(norvi_default_config_for_logic(config, logic), -1, CTX_UNKNOWN_LOGIC);
  for (const char* logic : {"NONE", "ALL", "BV", "LRA", "QF_AX", "QF_UF", "QF_AUFBVNIA"})
    EXPECT_EQ(norvi_default_config_for_logic(config, logic), 0) << logic;

  param_t* params = norvi_new_param_record();
  EXPECT_FAILS(norvi_set_param(params, "colour", "1"), -1, CTX_UNKNOWN_PARAMETER);
  // A number must take up the whole string; digits followed by other characters are an error and
  // not a 3.
  EXPECT_FAILS(norvi_set_param(params, "interpolation-rounds", "3x"), -1,
               CTX_INVALID_PARAMETER_VALUE);
  // The configuration holds the last logic that was accepted, QF_AUFBVNIA. Its context can check
  // against a model, which the contexts from dpllt refuse in a later test.
  context_t* ctx = norvi_new_context(config);
  EXPECT_FAILS(norvi_context_enable_option(ctx, "colour"), -1, CTX_UNKNOWN_PARAMETER);
  EXPECT_EQ(norvi_context_enable_option(ctx, "verify-models"), 0);
  EXPECT_EQ(check_against(ctx, norvi_new_model(), {}), STATUS_SAT);

  const term_t p = boolean();
  EXPECT_FAILS(norvi_check_formula(p, "QF_X", nullptr, nullptr), STATUS_ERROR, CTX_UNKNOWN_LOGIC);
  EXPECT_FAILS(norvi_check_formula(p, nullptr, nullptr, "other"), STATUS_ERROR,
               CTX_UNKNOWN_DELEGATE);
  // A delegate that is known is accepted together with a named logic.
  EXPECT_EQ(norvi_check_formula(p, "QF_BV", nullptr, "cadical"), STATUS_SAT);
}

TEST_F(Contexts, AreUnchangedByARefusedAssertion) {
  // The variable is free in the first formula and bound in the second and third, so each of the
  // three is refused for a different reason.
  const term_t v = norvi_new_variable(norvi_int_type());
  const term_t open = norvi_arith_gt_atom(v, integer());
  const term_t lambda = norvi_lambda(1, &v, open);
  const std::pair<term_t, error_code_t> cases[] = {
      {open, CTX_FREE_VAR_IN_FORMULA},
      {norvi_forall(1, &v, open), CTX_QUANTIFIERS_NOT_SUPPORTED},
      {norvi_eq(lambda, unknown(norvi_type_of_term(lambda))), CTX_LAMBDAS_NOT_SUPPORTED},
      {integer(), TYPE_MISMATCH},
      {NULL_TERM, INVALID_TERM}};
  context_t* ctx = dpllt({boolean()});
  ASSERT_EQ(check(ctx), STATUS_SAT);
  for (const auto& [formula, code] : cases) {
    // False comes before the refused formula. Had it been asserted before the error was found, the
    // context would be unsatisfiable, so the checks after it show that an array is taken whole or
    // not at all.
    const term_t pair[] = {norvi_false(), formula};
    EXPECT_FAILS(norvi_assert_formulas(ctx, 2, pair), -1, code);
    EXPECT_FAILS(check_assuming(ctx, {formula}), STATUS_ERROR, code);
    // The refused calls leave even the status alone: the earlier result still stands.
    EXPECT_EQ(norvi_context_status(ctx), STATUS_SAT);
  }
  EXPECT_EQ(check(ctx), STATUS_SAT);
}

TEST_F(Contexts, RefuseWhatTheirStateOrConfigurationDoesNotOffer) {
  const term_t p = boolean();
  model_t* model = norvi_new_model();
  // No check has run yet and no level was pushed, so there is nothing to pop, no model to return
  // or block, and no interpolant.
  context_t* ctx = mcsat({p});
  EXPECT_FAILS(norvi_pop(ctx), -1, CTX_INVALID_OPERATION);
  EXPECT_FAILS(model_of(ctx), nullptr, CTX_INVALID_OPERATION);
  EXPECT_FAILS(norvi_assert_blocking_clause(ctx), -1, CTX_INVALID_OPERATION);
  EXPECT_FAILS(norvi_get_model_interpolant(ctx), NULL_TERM, CTX_INVALID_OPERATION);
  // The two engines differ in what they offer: assumptions as formulas fail here, and checks
  // against a model fail in a context from dpllt.
  EXPECT_FAILS(check_assuming(ctx, {p}), STATUS_ERROR, CTX_OPERATION_NOT_SUPPORTED);
  EXPECT_FAILS(check_against(dpllt({}), model, {p}), STATUS_ERROR, CTX_OPERATION_NOT_SUPPORTED);
  // A negation is not an unknown, so it can neither take its value from a model nor have a place
  // in a variable order.
  const term_t not_p = norvi_not(p);
  EXPECT_FAILS(check_against(ctx, model, {not_p}), STATUS_ERROR,
               MCSAT_ERROR_ASSUMPTION_TERM_NOT_SUPPORTED);
  EXPECT_FAILS(norvi_mcsat_set_fixed_var_order(ctx, 1, &not_p), STATUS_ERROR,
               MCSAT_ERROR_ASSUMPTION_TERM_NOT_SUPPORTED);
  EXPECT_EQ(norvi_mcsat_set_initial_var_order(ctx, 1, &p), STATUS_IDLE);

  ASSERT_EQ(check(ctx), STATUS_SAT);
  // Asserting after a satisfiable check withdraws the result, so the model cannot be fetched until
  // the next check.
  add(ctx, {not_p});
  EXPECT_FAILS(model_of(ctx), nullptr, CTX_INVALID_OPERATION);
  ASSERT_EQ(check(ctx), STATUS_UNSAT);
  // The assertions p and not p conflict without any model's help, so the interpolant is plain
  // false.
  EXPECT_EQ(norvi_get_model_interpolant(ctx), norvi_false());
  // A reset drops the assertions along with the status; otherwise p and its negation would still
  // make the last check unsatisfiable.
  norvi_reset_context(ctx);
  EXPECT_EQ(norvi_context_status(ctx), STATUS_IDLE);
  EXPECT_EQ(check(ctx), STATUS_SAT);

  // A one-shot context allows no levels, and once it has been checked it takes no further
  // assertions.
  context_t* once = context_with("mode", "one-shot", {p});
  EXPECT_FAILS(norvi_push(once), -1, CTX_OPERATION_NOT_SUPPORTED);
  ASSERT_EQ(check(once), STATUS_SAT);
  EXPECT_FAILS(norvi_assert_formula(once, p), -1, CTX_OPERATION_NOT_SUPPORTED);
}

TEST_F(Contexts, GiveBackTheValuesOfUnknownsThatNoAssertionMentions) {
  const term_t p = boolean(), x = real();
  const term_t is_one = norvi_eq(x, number(1)), is_half = norvi_eq(x, number(1, 2));
  // None of the three formulas mentions x; the last has a real of its own. The assumptions alone
  // bring x in, and the model must still give it the value 1/2.
  for (term_t formula : {p, norvi_or2(p, boolean()), norvi_arith_gt0_atom(real())}) {
    context_t* ctx = dpllt({formula});
    ASSERT_EQ(check_assuming(ctx, {is_half, is_half}), STATUS_SAT);
    EXPECT_TRUE(holds(model_of(ctx), {formula, is_half}));
    // p stands between the two conflicting assumptions but has no part in the conflict, so the
    // core leaves it out and keeps the others in the order given.
    ASSERT_EQ(check_assuming(ctx, {is_one, p, is_half}), STATUS_UNSAT);
    EXPECT_EQ(core_of(ctx), (Terms{is_one, is_half}));
    EXPECT_EQ(check_assuming(ctx, {is_half, norvi_arith_lt0_atom(x)}), STATUS_UNSAT);
  }
}

TEST_F(Contexts, KeepTheirLevelsWhenTheyOutgrowAnEngine) {
  const term_t p = boolean(), q = boolean(), x = real(), n = integer();
  // Each step asks for more than the one before: Booleans, linear reals, a square, then an integer
  // mixed with a real. The steps also fix the values in turn: p is true, q false, x positive, x =
  // 2 and n = 1.
  const Terms steps{p, norvi_xor2(p, q), norvi_or2(q, norvi_arith_gt0_atom(x)),
                    norvi_eq(norvi_square(x), number(4)), norvi_eq(norvi_mul(number(2), n), x)};
  context_t* ctx = dpllt({});
  for (term_t formula : steps) {
    norvi_push(ctx);
    add(ctx, {formula});
    ASSERT_EQ(check(ctx), STATUS_SAT);
  }
  EXPECT_TRUE(holds(model_of(ctx), steps));
  // Walks back down the levels. While a step is asserted its negation is impossible, and once its
  // level is popped the negation must be possible again. After popping x^2 = 4, for example, x > 0
  // still holds but x may be 3.
  for (size_t i = steps.size(); i-- > 0;) {
    EXPECT_EQ(check_assuming(ctx, {norvi_not(steps[i])}), STATUS_UNSAT);
    norvi_pop(ctx);
    EXPECT_EQ(check_assuming(ctx, {norvi_not(steps[i])}), STATUS_SAT);
  }
}

TEST_F(Contexts, FollowTheHintsThatTheyCan) {
  const Terms xyz{integer(), integer(), integer()};
  const Terms formulas{norvi_arith_gt_atom(xyz[1], xyz[0]), norvi_arith_gt_atom(xyz[2], xyz[0])};
  context_t* ctx = mcsat(formulas);
  model_t* model = model_of(xyz, {number(5), number(0), number(42)});
  // Of the three unknowns only the first is binding, and the others are hints. x is 5, so y must
  // exceed 5 and its hint of 0 is given up, while 42 for z fits and is kept.
  ASSERT_EQ(norvi_check_context_with_model_and_hint(ctx, nullptr, model, 3, xyz.data(), 1),
            STATUS_SAT);
  EXPECT_TRUE(holds(model_of(ctx),
                    formulas + Terms{norvi_eq(xyz[0], number(5)), norvi_eq(xyz[2], number(42))}));
  // Now the first two are binding, and y = 0 cannot exceed x = 5.
  EXPECT_EQ(norvi_check_context_with_model_and_hint(ctx, nullptr, model, 3, xyz.data(), 2),
            STATUS_UNSAT);
}

TEST_F(Contexts, EnumerateTruthAssignmentsWithBlockingClauses) {
  const term_t x = real();
  context_t* ctx =
      dpllt({norvi_or3(boolean(), norvi_arith_gt0_atom(x), norvi_arith_gt_atom(x, number(1)))});
  // The atoms x > 0 and x > 1 have three joint outcomes, since x > 1 implies x > 0. With the free
  // Boolean that makes 6 assignments, and the disjunction excludes the one where all are false,
  // leaving 5. The limit of 9 ends the loop if blocking fails to make progress.
  int count = 0;
  for (; count < 9 && check(ctx) == STATUS_SAT; ++count)
    ASSERT_EQ(norvi_assert_blocking_clause(ctx), 0);
  EXPECT_EQ(count, 5);
}

TEST_F(Contexts, TreatDivisionByZeroAsAnUnknownFunction) {
  const term_t zero = number(0);
  for (auto divide : {norvi_division, norvi_idiv, norvi_imod})
    for (auto make : {real, integer}) {
      const term_t x = make(), y = make(), z = make();
      // Dividing by zero may give different results for different numerators, whether the zero is
      // written as a constant or is the value of z. Its result may also be chosen freely, as with
      // 5 for the numerator 1.
      const Terms by_variable{norvi_neq(divide(x, z), divide(y, zero)), norvi_arith_eq0_atom(z)};
      const Terms by_constant{norvi_neq(divide(x, zero), divide(y, zero))};
      const Terms chosen{norvi_eq(divide(number(1), zero), number(5))};
      for (const Terms& formulas : {by_variable, by_constant, chosen}) {
        model_t* model = nullptr;
        ASSERT_EQ(check(formulas, &model), STATUS_SAT);
        EXPECT_TRUE(holds(model, formulas));
      }
      // It is still a function: once x equals y, the two results can no longer differ.
      EXPECT_EQ(check(by_variable + Terms{norvi_eq(x, y)}), STATUS_UNSAT);
      EXPECT_EQ(check(by_constant + Terms{norvi_eq(x, y)}), STATUS_UNSAT);
      const term_t quotient = divide(x, z);
      // With a nonzero divisor the solver must agree with the folding of constants. Both signs are
      // negative because that is where rounding rules for integer division and remainder tend to
      // part.
      const Terms point{norvi_eq(x, number(-7)), norvi_eq(z, number(-2))};
      EXPECT_EQ(check(point + Terms{norvi_neq(quotient, divide(number(-7), number(-2)))}),
                STATUS_UNSAT);
    }
}

TEST_F(Contexts, KeepADefinitionThatWasMadeInsideAPoppedLevel) {
  const term_t x = real(), y = real();
  const term_t is_three = norvi_eq(norvi_division(x, y), number(3));
  // With y^2 = 1 and x = y the quotient is 1, so it cannot be 3. The division first appears inside
  // the pushed level. If popping removed its definition while the context took it as already made,
  // the quotient would be free in the second round and the check satisfiable.
  context_t* ctx = dpllt({norvi_eq(norvi_square(y), number(1)), norvi_eq(x, y)});
  for (int round = 0; round < 2; ++round) {
    norvi_push(ctx);
    add(ctx, {is_three});
    EXPECT_EQ(check(ctx), STATUS_UNSAT);
    norvi_pop(ctx);
  }
}

TEST_F(Contexts, DecideFunctionsTuplesAndSorts) {
  const type_t integers = norvi_int_type(), reals = norvi_real_type();
  const type_t two = norvi_new_scalar_type(2), many = norvi_new_scalar_type(1 << 30);
  const type_t sort = norvi_new_uninterpreted_type();
  // Makes the given number of fresh unknowns of a type and requires them to be pairwise different,
  // so the answer depends on how many values the type has.
  const auto distinct = [](size_t count, type_t type) {
    Terms unknowns;
    while (unknowns.size() < count) unknowns.push_back(unknown(type));
    return norvi_distinct(count, unknowns.data());
  };
  const term_t f = unknown(norvi_function_type1(integers, integers));
  const term_t g = unknown(norvi_function_type1(integers, reals));
  const term_t i = integer(), u = unknown(sort);
  const term_t whole = unknown(norvi_tuple_type1(integers)),
               any = unknown(norvi_tuple_type1(reals));
  // Two values to two values gives 4 functions, so 4 can be distinct, while pairs over the same
  // type also number 4 and 5 cannot. Updating f at i with its own value changes nothing. Where an
  // Int range or component is equated with a Real one, the value must be an integer, which rules
  // out 1/2.
  const std::pair<Terms, smt_status_t> cases[] = {
      {{distinct(4, norvi_function_type1(two, two))}, STATUS_SAT},
      {{distinct(5, norvi_tuple_type2(two, two))}, STATUS_UNSAT},
      {{distinct(5, many), distinct(5, sort)}, STATUS_SAT},
      {{norvi_eq(u, norvi_constant(sort, 0)), norvi_eq(u, norvi_constant(sort, 9))}, STATUS_UNSAT},
      {{norvi_neq(f, norvi_update1(f, i, number(3)))}, STATUS_SAT},
      {{norvi_neq(f, norvi_update1(f, i, norvi_application1(f, i)))}, STATUS_UNSAT},
      {{norvi_eq(f, g), norvi_eq(norvi_application1(g, i), number(1, 2))}, STATUS_UNSAT},
      {{norvi_eq(whole, any), norvi_eq(norvi_select(1, any), number(1, 2))}, STATUS_UNSAT}};
  for (size_t row = 0; const auto& [formulas, expected] : cases) {
    model_t* model = nullptr;
    EXPECT_EQ(check(formulas, &model), expected) << row;
    // An unsatisfiable case leaves the model null, so there is nothing to evaluate.
    EXPECT_TRUE(!model || holds(model, formulas)) << row;
    ++row;
  }
}

TEST_F(Contexts, AnswerOnVeryDeepTerms) {
  const term_t x = real(), p = boolean(), q = boolean();
  const std::pair<term_t, int> cases[] = {{boolean(), 100'000},
                                          {norvi_arith_gt0_atom(x), 100'000},
                                          {norvi_arith_gt0_atom(norvi_floor(x)), 20'000},
                                          {norvi_arith_gt_atom(norvi_square(x), number(2)), 4'000}};
  for (const auto& [core, depth] : cases) {
    term_t formula = core;
    // Each turn adds two levels, an and over an or, so 100,000 levels take 50,000 turns. As p is
    // asserted false, each or passes the demand inward until the core itself must hold, which is
    // why its negation is unsatisfiable.
    for (int i = 0; i < depth; i += 2) formula = norvi_and2(q, norvi_or2(p, formula));
    context_t* ctx = dpllt({formula, norvi_not(p)});
    ASSERT_EQ(check(ctx), STATUS_SAT);
    EXPECT_TRUE(holds(model_of(ctx), {core}));
    EXPECT_EQ(check_assuming(ctx, {norvi_not(core)}), STATUS_UNSAT);
  }
}

TEST_F(Contexts, SurviveACollection) {
  const term_t x = real();
  context_t* ctx = dpllt({norvi_arith_gt_atom(x, number(77))});
  ASSERT_EQ(check_assuming(ctx, {norvi_arith_lt_atom(x, number(78))}), STATUS_SAT);
  ASSERT_EQ(check_assuming(ctx, {norvi_arith_gt_atom(x, number(1000, 7))}), STATUS_SAT);
  // No roots are passed, although x and its assertion are used afterwards. They have to survive
  // through the context, and so does the result of the last check.
  norvi_garbage_collect(nullptr, 0, nullptr, 0, 0);
  for (int bound = 0; bound < 100; ++bound) {
    // The model has to be read before the first check of the loop replaces it. It comes from x >
    // 1000/7, about 142.86, so x > 142 must hold in it.
    if (bound == 0) {
      EXPECT_TRUE(holds(model_of(ctx), {norvi_arith_gt_atom(x, number(142))}));
    }
    // x is real, so there is room between 77 and 78: bound 78 is satisfiable and 77 is not. The
    // assumptions made before the collection must not linger, as x > 1000/7 would exclude all
    // these bounds.
    EXPECT_EQ(check_assuming(ctx, {norvi_arith_lt_atom(x, number(bound))}),
              bound > 77 ? STATUS_SAT : STATUS_UNSAT);
  }
}

// Each round after the first once took seconds or minutes, where the same check as the first of a
// process takes milliseconds, because Z3 had searched such a chain before in the same context.
TEST_F(Contexts, SolveAChainOfEqualitiesAsWellAfterAnotherContextIsFreed) {
  // Links 5000 fresh integers to 0 one after another, so the last one must be 0. That makes the
  // bound <= 0 satisfiable and >= 1 unsatisfiable, and the second answer has to follow from the
  // whole chain.
  Terms equalities;
  term_t previous = number(0);
  for (int i = 0; i < 5000; ++i) {
    const term_t next = integer();
    equalities.push_back(norvi_eq(previous, next));
    previous = next;
  }
  for (int round = 0; round < 5; ++round) {
    // An unrelated problem is solved and its context freed before the chain is tried, so each
    // round starts after another context has come and gone.
    context_t* earlier = dpllt({norvi_arith_geq_atom(integer(), number(5))});
    ASSERT_EQ(check(earlier), STATUS_SAT);
    norvi_free_context(earlier);
    context_t* ctx = dpllt({norvi_and(equalities.size(), equalities.data())});
    // Under an assumption, so that the equalities reach the search as they are.
    EXPECT_EQ(check_assuming(ctx, {norvi_arith_leq_atom(previous, number(0))}), STATUS_SAT);
    EXPECT_EQ(check_assuming(ctx, {norvi_arith_geq_atom(previous, number(1))}), STATUS_UNSAT);
    norvi_free_context(ctx);
  }
}

}  // namespace
}  // namespace solving
