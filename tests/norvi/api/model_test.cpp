// Models made by hand, and the ways to read them that random terms do not take.
#include <climits>
#include <cmath>

#include "library.hpp"

namespace {

struct Models : Library {
  qval_t node(const char* text) {
    qval_t result{};
    EXPECT_EQ(norvi_get_value(model, parse(text), &result), 0) << text;
    return result;
  }

  // Gives 1 for true, 0 for false and -1 when evaluation fails, so compare with a number: as a
  // condition, -1 would count as true.
  int holds(const char* text) { return norvi_formula_true_in_model(model, parse(text)); }

  /// Gives x the root of x^2 - 2 between these integers.
  int32_t set_root(long lower, long upper) {
    // Coefficients run from the lowest degree up: -2 + 0x + x^2.
    const int coefficients[] = {-2, 0, 1};
    lp_algebraic_number_t root{};
    root.f = lp_upolynomial_construct_from_int(&lp_Z, 2, coefficients);
    // The record starts zeroed, so setting only the numerators gives whole-number interval ends.
    mpz_init_set_si(&root.I.a.a, lower);
    mpz_init_set_si(&root.I.b.a, upper);
    const int32_t result = norvi_model_set_algebraic_number(model, x, &root);
    // Destroyed whether or not the model accepted it. Tests read x after this, so the model must
    // not depend on the record.
    lp_algebraic_number_destruct(&root);
    return result;
  }
};

TEST_F(Models, RefuseWhatIsNoAssignment) {
  const term_t half = parse("1/2");
  EXPECT_FAILS(norvi_model_set_bool(model, norvi_not(p), true), -1, MDL_UNINT_REQUIRED);
  EXPECT_FAILS(norvi_model_set_bool(model, i, true), -1, TYPE_MISMATCH);
  EXPECT_FAILS(norvi_model_set_rational32(model, i, 1, 2), -1, TYPE_MISMATCH);
  EXPECT_FAILS(norvi_model_set_bv_uint32(model, i, 1), -1, BITVECTOR_REQUIRED);
  // A map may only send an unknown to a constant, and j is itself an unknown.
  EXPECT_FAILS(norvi_model_from_map(1, &i, &j), nullptr, MDL_CONSTANT_REQUIRED);
  EXPECT_FAILS(norvi_model_from_map(1, &i, &half), nullptr, TYPE_MISMATCH);
  // Both square roots of 2 lie between -2 and 2, so the interval does not single out one number.
  EXPECT_FAILS(set_root(-2, 2), -1, MDL_CONSTRUCTION_FAILED);
  EXPECT_EQ(norvi_model_set_int32(model, i, 4), 0);
  EXPECT_FAILS(norvi_model_set_int32(model, i, 5), -1, MDL_DUPLICATE_VAR);
  // Neither the refused calls nor the second value for i left a trace: the model holds just the
  // first assignment.
  EXPECT_EQ(take(norvi_model_to_string(model, 80, 10, 0)), "(= i 4)");
}

TEST_F(Models, RefuseWhatHasNoValue) {
  const term_t values[] = {i, f};
  term_t results[] = {0, 0};
  EXPECT_FAILS(holds("(forall ((n Int)) (> n i))"), -1, EVAL_QUANTIFIER);
  EXPECT_FAILS(holds("(= f (lambda ((n Int)) n))"), -1, EVAL_LAMBDA);
  EXPECT_FAILS(norvi_get_value_as_term(model, norvi_new_variable(real)), NULL_TERM,
               EVAL_FREEVAR_IN_TERM);
  // One element without a term form fails the whole call. The function f is such an element, and
  // the result slot for i stays untouched as well.
  EXPECT_FAILS(norvi_term_array_value(model, 2, values, results), -1, EVAL_CONVERSION_FAILED);
  EXPECT_EQ(results[0], 0);
}

TEST_F(Models, GiveANumberOnlyInAFormThatHoldsIt) {
  // Here i is -2^31, so its negation is one more than an int32_t can hold, while -2 * i * i is
  // -2^63 and just fits in an int64_t.
  norvi_model_set_int64(model, i, INT32_MIN);
  norvi_model_set_rational64(model, x, -1, UINT32_MAX);
  int32_t narrow = 0;
  int64_t wide = 0;
  uint32_t den = 0;
  EXPECT_EQ(norvi_get_int32_value(model, i, &narrow), 0);
  EXPECT_EQ(narrow, INT32_MIN);
  EXPECT_FAILS(norvi_get_int32_value(model, parse("(- i)"), &narrow), -1, EVAL_OVERFLOW);
  EXPECT_EQ(norvi_get_int64_value(model, parse("(* -2 i i)"), &wide), 0);
  EXPECT_EQ(wide, INT64_MIN);
  // The value -1/4294967295 is no integer, but its numerator and denominator each fit in 32 bits.
  EXPECT_EQ(norvi_get_int64_value(model, x, &wide), -1);
  EXPECT_EQ(norvi_get_rational32_value(model, x, &narrow, &den), 0);
  EXPECT_EQ(std::pair(narrow, den), std::pair(-1, UINT32_MAX));

  // Halving x doubles the denominator to 8589934590, which needs the 64-bit form. The forged value
  // pairs a real node id with the wrong tag, and the stray one has an id that did not come from
  // the model.
  const qval_t fraction = node("(/ x 2)"), forged{fraction.node_id, QVAL_BV}, stray{99, QVAL_BOOL};
  EXPECT_EQ(norvi_val_is_rational32(model, &fraction), 0);
  EXPECT_EQ(norvi_val_is_rational64(model, &fraction), 1);
  EXPECT_FAILS(norvi_val_get_rational32(model, &fraction, &narrow, &den), -1, QVAL_OVERFLOW);
  EXPECT_FAILS(norvi_val_get_bool(model, &fraction, &narrow), -1, QVAL_INVALID_OP);
  // The failure value is 0 here, since the bit size is unsigned.
  EXPECT_FAILS(norvi_val_bitsize(model, &forged), 0u, QVAL_INVALID_OP);
  EXPECT_FAILS(norvi_val_get_bool(model, &stray, &narrow), -1, QVAL_INVALID_OP);
}

TEST_F(Models, ComputeExactlyWithIrrationalNumbers) {
  // The interval from -2 to -1 picks the negative root, so x is -1.41421...
  ASSERT_EQ(set_root(-2, -1), 0);
  // The two decimal bounds differ only in the 21st decimal, beyond what a double can separate. For
  // the last fact, 3 / x is about -2.12 and the quotient is -2, which leaves 3 + 2x, about 0.17.
  for (const char* fact :
       {"(= (* x x) 2)", "(< -1.414213562373095048802 x)", "(< x -1.414213562373095048801)",
        "(= (floor (* 1000 x)) -1415)", "(= (ceil x) -1)", "(= (/ 2 x) x)", "(= (abs x) (- x))",
        "(not (is-int x))", "(= (mod 3 x) (+ 3 (* 2 x)))"})
    EXPECT_EQ(holds(fact), 1) << fact;
  // The cube is 2x and stays irrational, while the fourth power is exactly 4 and has to come back
  // as a rational.
  EXPECT_EQ(node("(^ x 3)").node_tag, QVAL_ALGEBRAIC);
  EXPECT_EQ(node("(^ x 4)").node_tag, QVAL_RATIONAL);
  EXPECT_FAILS(norvi_get_value_as_term(model, x), NULL_TERM, EVAL_CONVERSION_FAILED);
  double approximation;
  norvi_get_double_value(model, x, &approximation);
  EXPECT_DOUBLE_EQ(approximation, -std::sqrt(2));
}

TEST_F(Models, AlgebraicNumbersComeBackAsTheyLeft) {
  ASSERT_EQ(set_root(1, 2), 0);
  lp_algebraic_number_t record{};
  // The rationals travel through the algebraic record as well: 3/8 has a power of two as
  // denominator, -5/3 does not.
  for (const char* text : {"(+ x 1/3)", "(- x)", "-5/3", "3/8"}) {
    // An unknown can be assigned only once, so each pass needs a new one.
    const term_t copy = norvi_new_uninterpreted_term(real);
    const qval_t value = node(text);
    ASSERT_EQ(norvi_val_get_algebraic_number(model, &value, &record), 0);
    ASSERT_EQ(norvi_model_set_algebraic_number(model, copy, &record), 0);
    EXPECT_EQ(norvi_formula_true_in_model(model, norvi_eq(copy, parse(text))), 1) << text;
  }
  lp_algebraic_number_destruct(&record);
}

TEST_F(Models, FunctionsAreEqualWhenTheyAgreeEverywhere) {
  declare("g", norvi_function_type1(boolean, integer));
  // The two updates cover both booleans whatever p is, so g itself no longer matters and both
  // sides are 1 everywhere.
  EXPECT_EQ(holds("(= (update (update g p 1) (not p) 1) (update (update g true 1) false 1))"), 1);
  // With f unassigned, its default value is the same at 3 and 4, so the update changes nothing.
  EXPECT_EQ(holds("(= (update f 3 (f 4)) f)"), 1);
  // Each side is 1 at one point where the other keeps the default of f, which is not 1.
  EXPECT_EQ(holds("(= (update f 3 1) (update f 4 1))"), 0);
}

}  // namespace
