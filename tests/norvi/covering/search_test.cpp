// The search only runs when Z3 has refuted something, so the C interface cannot show how it fares
// alone. These tests call it directly.
#include "engines/covering/search.hpp"

#include <gtest/gtest.h>

#include <random>

#include "engines/covering/polynomial_form.hpp"
#include "engines/z3/z3_engine.hpp"
#include "models/evaluator.hpp"
#include "terms/arithmetic.hpp"
#include "terms/arithmetic_atoms.hpp"
#include "terms/boolean.hpp"
#include "terms/general.hpp"

namespace norvi {
namespace {

class Covering : public testing::Test {
 protected:
  int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  Term number(int low, int high) { return mk_number(pick(low, high)); }

  Term random_term(int depth) {
    if (depth == 0) return pick(0, 3) ? unknowns[pick(0, 2)] : number(-2, 2);
    const Term a = random_term(depth - 1), b = random_term(pick(0, depth - 1));
    switch (pick(0, 19)) {
      case 0: return mk_abs(a);
      case 1: return mk_division(a, b);
      case 2: return mk_ite(flag, a, b);
      default: return (pick(0, 1) ? mk_mul : pick(0, 1) ? mk_add : mk_sub)(a, b);
    }
  }

  Term random_literal(int depth) {
    const Term a = random_term(depth), b = random_term(1);
    return (pick(0, 2) ? mk_geq(a, b) : mk_eq(a, b)).negated_if(pick(0, 2) == 0);
  }

  const Term unknowns[3] = {new_uninterpreted(real_type), new_uninterpreted(real_type),
                            new_uninterpreted(real_type)};
  const Term flag = new_uninterpreted(bool_type);
  const StopFlag never;

 private:
  std::mt19937 random_{1};
};

// Z3's models are checked by evaluation, so wherever it has one a refutation would be wrong.
TEST_F(Covering, FindsTrueModelsAndRefutesNothingThatHasOne) {
  int sat = 0, unsat = 0;
  for (int round = 0; round < 400; ++round) {
    Terms clauses(pick(3, 6));
    for (Term& clause : clauses)
      clause =
          pick(0, 3) ? random_literal(pick(1, 2)) : mk_or(random_literal(1), random_literal(1));
    const Term formula = mk_and(clauses);

    covering::PolynomialForm form;
    const Term rewritten = form(formula);
    Model model;
    const smt_status_t status =
        covering::search(Terms{rewritten, mk_and(form.definitions())}, model, {5000, never});
    if (status == STATUS_SAT) {
      ++sat;
      ASSERT_TRUE(Evaluator(form.original(model)).holds(formula)) << round;
    } else if (status == STATUS_UNSAT) {
      ++unsat;
      const auto judge = make_z3_engine(kNonLinear, {}, never);
      judge->add(formula);
      ASSERT_NE(judge->check({}, Effort::Full), STATUS_SAT) << round;
    }
  }
  EXPECT_GT(sat, 100);
  EXPECT_GT(unsat, 50);
}

// Every unknown is one of the two roots of a quadratic, so eight points are all there is to try.
TEST_F(Covering, AnEngineOverPolynomialsTellsConjugateRootsApart) {
  const Real roots[] = {Real::from_root({{-2, 0, 1}, -2, -1}), Real::from_root({{-2, 0, 1}, 1, 2})};
  for (int round = 0; round < 40; ++round) {
    Terms conjuncts;
    for (Term x : unknowns) conjuncts.push_back(mk_eq(mk_mul(x, x), mk_number(2)));
    for (int i = pick(1, 2); i > 0; --i) {
      const Term side = (pick(0, 1) ? mk_add : mk_sub)(unknowns[i], unknowns[0]);
      conjuncts.push_back((pick(0, 1) ? mk_gt0 : mk_lt0)(side));
    }
    const Term formula = mk_and(conjuncts);
    bool has_model = false;
    for (int point = 0; point < 8; ++point) {
      Model model;
      for (int i = 0; i < 3; ++i) model.set(unknowns[i], Value(roots[point >> i & 1]));
      has_model |= Evaluator(model).holds(formula);
    }
    const auto engine = make_z3_engine(kNonLinear, {}, never);
    engine->add(formula);
    ASSERT_EQ(engine->check({}, Effort::Full), has_model ? STATUS_SAT : STATUS_UNSAT) << round;
    ASSERT_TRUE(!has_model || Evaluator(engine->model()).holds(formula)) << round;
  }
}

// Over a sample whose coordinates are roots of degree six, each step costs hundreds of milliseconds
// in Z3's algebraic numbers; a search with a budget must count that, and give up at once.
TEST_F(Covering, ChargesWorkOverAnAlgebraicSampleByTheDegreeOfItsField) {
  const auto [x, y, z] = unknowns;
  const Term sextics[] = {mk_sum(Terms{mk_power(x, 6), mk_mul(mk_number(-31), mk_power(x, 5)),
                                       mk_mul(mk_number(7), x), mk_number(-12345)}),
                          mk_sum(Terms{mk_power(y, 6), mk_mul(mk_number(3), mk_power(y, 4)),
                                       mk_mul(mk_number(-97), y), mk_number(-54321)})};
  const Term cubic =
      mk_sum(Terms{mk_product(Terms{x, y, z, z}), mk_mul(mk_add(x, y), z), mk_number(11)});
  const Term formula = mk_and(
      Terms{mk_eq(sextics[0], mk_number(0)), mk_eq(sextics[1], mk_number(0)), mk_gt0(cubic)});
  Model budgeted;
  EXPECT_EQ(covering::search(Terms{formula}, budgeted, {10'000, never}), STATUS_UNKNOWN);
  Model unlimited;
  ASSERT_EQ(covering::search(Terms{formula}, unlimited, {.stop = never}), STATUS_SAT);
  EXPECT_TRUE(Evaluator(unlimited).holds(formula));
}

}  // namespace
}  // namespace norvi
