// Every walk visits a shared term once and keeps its own stack. One that does not never finishes
// these tests, or crashes in them.
#include "library.hpp"

namespace {

// At 100 bytes of stack per level, a recursive walk this deep would need about 10 MB, more than a
// common 8 MB stack.
constexpr int kDeep = 100'000;

struct Scale : Library {
  /// Takes a formula over p, i and u that holds when they are left at their defaults through every
  /// walk there is.
  void exercise(term_t formula) {
    EXPECT_EQ(norvi_formula_true_in_model(model, formula), 1);
    EXPECT_EQ(parse(show(formula)), formula);
    EXPECT_TRUE(show(formula, 40, 3).ends_with("..."));

    // The two arrays run in parallel: each variable must have the type of the unknown at the same
    // position.
    const term_t unknowns[] = {p, i, u};
    const term_t variables[] = {norvi_new_variable(boolean), norvi_new_variable(integer),
                                norvi_new_variable(byte)};
    // Replacing the unknowns leaves free variables, so the result is not ground until the lambda
    // binds them.
    const term_t open = norvi_subst_term(3, unknowns, variables, formula);
    EXPECT_EQ(norvi_term_is_ground(open), 0);
    const term_t function = norvi_lambda(3, variables, open);
    EXPECT_EQ(norvi_term_is_ground(function), 1);
    // Applying the function to the original unknowns must reduce to the very same handle.
    EXPECT_EQ(norvi_application(function, 3, unknowns), formula);

    // The formula is the only root besides the named terms. The function is reachable from
    // neither, so asking about it afterwards gives -1.
    norvi_garbage_collect(&formula, 1, nullptr, 0, true);
    EXPECT_EQ(norvi_term_is_ground(function), -1);
    EXPECT_EQ(norvi_formula_true_in_model(model, formula), 1);
  }

  // Applies step to its own result length times. A step that uses its argument twice adds a few
  // nodes per round but doubles the paths, so 100 rounds give 2^100 paths through a few hundred
  // terms.
  template <class Step>
  static term_t chain(int length, term_t t, Step step) {
    while (length-- > 0) t = step(t);
    return t;
  }
};

TEST_F(Scale, SharedFormulas) {
  // By default q is false and j is 0, so each step takes the xor branch with a false operand and
  // the starting truth of (not p) carries through.
  exercise(chain(100, norvi_not(p), [&](term_t t) {
    return norvi_ite(q, norvi_or2(t, norvi_arith_gt0_atom(x)),
                     norvi_xor2(t, norvi_arith_gt0_atom(j)));
  }));
}

TEST_F(Scale, SharedNumbers) {
  // With i and f at zero, every step gives |0| + f(0) = 0.
  exercise(norvi_arith_eq0_atom(
      chain(100, i, [&](term_t t) { return norvi_add(norvi_abs(t), norvi_application1(f, t)); })));
}

TEST_F(Scale, SharedWords) {
  exercise(norvi_bveq_atom(v, chain(100, u, [&](term_t t) {
                             return norvi_bvmul(norvi_bvadd(t, v), norvi_bvxor2(t, v));
                           })));
}

TEST_F(Scale, DeepFormulas) {
  // Half the length, because each step adds two layers, an or inside an and.
  exercise(chain(kDeep / 2, norvi_not(p),
                 [&](term_t t) { return norvi_and2(norvi_or2(t, q), norvi_arith_geq0_atom(x)); }));
}

TEST_F(Scale, DeepApplications) {
  exercise(
      norvi_arith_eq0_atom(chain(kDeep, i, [&](term_t t) { return norvi_application1(f, t); })));
}

// This does not go through exercise: with p false by default the formula is false, and exercise
// requires one that holds.
TEST_F(Scale, DeepBinders) {
  const term_t nest = chain(kDeep, p, [&](term_t body) {
    const term_t b = norvi_new_variable(boolean);
    return norvi_forall(1, &b, norvi_or2(b, body));
  });
  EXPECT_EQ(norvi_term_is_ground(nest), 1);
  EXPECT_EQ(parse(show(nest)), nest);
  // Swaps p for q beneath all the binders and back again, which must lead to the same handle.
  EXPECT_EQ(norvi_subst_term(1, &q, &p, norvi_subst_term(1, &p, &q, nest)), nest);
}

TEST_F(Scale, SharedTypesStayCheapAndEndlessOnesAreRefused) {
  // Each step pairs the type with itself, so 100 steps describe 2^100 leaves with only 100 tuple
  // types.
  const auto doubled = [](type_t t) { return norvi_tuple_type2(t, t); };
  const type_t integers = chain(100, integer, doubled), reals = chain(100, real, doubled);
  EXPECT_EQ(norvi_test_subtype(integers, reals), 1);
  EXPECT_EQ(norvi_parse_type(take(norvi_type_to_string(reals, 80, UINT32_MAX, 0)).c_str()), reals);
  // Nesting this deep is refused, and NULL_TYPE must then pass through the remaining steps
  // unchanged.
  EXPECT_EQ(chain(kDeep, integer, norvi_tuple_type1), NULL_TYPE);
}

TEST_F(Scale, SharedTuples) {
  const auto doubled = [](term_t t) { return norvi_pair(t, t); };
  const term_t left = chain(100, i, doubled), right = chain(100, j, doubled);
  const term_t zeros = chain(100, norvi_zero(), doubled),
               open = declare("w", norvi_type_of_term(left));
  // The first tuple gets its zeros from i and the second from the default for an unassigned tuple;
  // both must be the same shared term.
  EXPECT_EQ(norvi_get_value_as_term(model, left), zeros);
  EXPECT_EQ(norvi_get_value_as_term(model, open), zeros);
  const term_t ones = chain(100, norvi_int32(1), doubled);
  // The printed model is itself an equation, so parsing it must give the term built directly.
  EXPECT_EQ(
      parse(take(norvi_model_to_string(norvi_model_from_map(1, &open, &ones), 80, UINT32_MAX, 0))),
      norvi_eq(open, ones));
  qval_t root;
  EXPECT_EQ(norvi_get_value(model, left, &root), 0);
  // All three tuples are zero throughout by default, so both equations hold as exercise requires.
  exercise(norvi_and2(norvi_eq(left, right), norvi_eq(left, open)));
}

}  // namespace
