/*
 * Checks which candidates the generalization of a formula under a model yields, and in which
 * order. A test declares constants, lets the solver find a model of equations that pin their
 * values, and compares the candidates with terms parsed from text. Names must be declared before
 * any text that uses them is parsed. Where the exact shape of a result does not matter, the solver
 * decides implications instead.
 */
#include "qe/qf_api.hpp"

#include "terms.hpp"

namespace qe {
namespace {

using Norvi2::Ext::OwnedModel;
using Term = Ext::Term;

class Generalization : public WithTerms {
 protected:
  // Uses a new context for each call, so no assertion carries over from one check to the next. The
  // model is null unless the status is satisfiable.
  static std::pair<smt_status_t, OwnedModel> check(term_t formula) {
    const auto context = Ext::Context::malloc_mcsat();
    Ext::Context::assert_formula(context, formula);
    const smt_status_t status = Ext::Context::check(context);
    return {status,
            OwnedModel(status == STATUS_SAT ? Ext::Context::get_model(context).model : nullptr)};
  }
  // Drops the status, so the formula must be satisfiable for the model to be there.
  OwnedModel model_of(const std::string& formula) const { return check(term(formula)).second; }
  // The implication holds when a and not b have no common model. Any status other than
  // unsatisfiable, even an undecided one, counts as false.
  static bool implies(term_t a, term_t b) {
    return check(Term::and2(a, Term::not1(b))).first == STATUS_UNSAT;
  }

  // Takes up to `limit` candidates from the lazy list and drops their costs, keeping their order.
  Terms candidates(Logic logic, const std::string& values, const std::string& formula,
                   const Terms& ancestors, const Terms& vars, int limit = 99) const {
    Terms result;
    const auto list =
        QF_API::generalize_model(logic, model_of(values).get(), term(formula), ancestors, vars);
    for (const auto& [candidate, cost] : LazyList::extract(limit, list))
      result.push_back(candidate.value);
    return result;
  }

  // Declared as the fixture is built, so that every test can name u in its text.
  const Terms real_ancestor_ = declare("u", Ext::Type::real());
};

// In the first case a can become 1, q or p, b can become 2 or r, and c only 3, which makes 3 * 2 *
// 1 = 6 candidates; s equals none of them. In the second, each variable has its value and one
// ancestor, so there are 8, ordered by how many ancestors they use: none, then one, two and three.
TEST_F(Generalization, SubstitutesValuesFirstAndThenEqualAncestors) {
  const Terms own = declare("a b c", Ext::Type::int_());
  const Terms ancestors = declare("p q r s", Ext::Type::int_());
  declare("f", Ext::Type::func({Ext::Type::int_(), Ext::Type::int_(), Ext::Type::int_()},
                               Ext::Type::bool_()));
  EXPECT_EQ(candidates(Logic::LIA, "(and (= a p q 1) (= b r 2) (= c 3) (= s 4))", "(f a b c)",
                       ancestors, own),
            terms("(f 1 2 3) (f 1 r 3) (f q 2 3) (f q r 3) (f p 2 3) (f p r 3)"));
  EXPECT_EQ(
      candidates(Logic::NIA, "(and (= a p 1) (= b r 2) (= c s 3) (= q 4))", "(f a b c)", ancestors,
                 own),
      terms("(f 1 2 3) (f 1 2 s) (f p 2 3) (f 1 r 3) (f p 2 s) (f 1 r s) (f p r 3) (f p r s)"));
}

// The model gives n and u the same value, 1, but u is real, so the only candidate is (< 1 2),
// which is true.
TEST_F(Generalization, NeverPutsARealForAnInteger) {
  const Terms own = declare("n", Ext::Type::int_());
  EXPECT_EQ(candidates(Logic::LIA, "(= n u 1)", "(< n 2)", real_ancestor_, own), terms("true"));
}

// All values are 0, so the first candidate is true. The next three each put p for a single
// variable: v4999, v0, then v1, recognizable by their coefficients 4, 1 and 2.
TEST_F(Generalization, ThousandsOfChoicesKeepTheirOrder) {
  std::string names;
  for (int i = 0; i < 5000; ++i) names += " v" + std::to_string(i);
  const Terms own = declare(names, Ext::Type::int_());
  const Terms ancestors = declare("p", Ext::Type::int_());
  EXPECT_EQ(candidates(Logic::LIA, "(= 0 p" + names + ")", "(< (+ v0 (* 2 v1) (* 4 v4999)) 1)",
                       ancestors, own, 4),
            terms("true (< (* 4 p) 1) (< p 1) (< (* 2 p) 1)"));
}

// The value of x is a square root of 2, which fails only for the formula that mentions x. The
// other one needs just y = 1.
TEST_F(Generalization, AnIrrationalValueIsAFailureOnlyWhereItMatters) {
  const Terms own = declare("x y", Ext::Type::real());
  const std::string values = "(and (= (* x x) 2) (= y 1) (= u 0))";
  EXPECT_THROW(candidates(Logic::NIA, values, "(> (* x x) u)", real_ancestor_, own), Failure);
  EXPECT_EQ(candidates(Logic::NIA, values, "(> y u)", real_ancestor_, own), terms("(> 1 u)"));
}

// Dividing by u becomes multiplying by 1/2 under u = 2, and the result must keep that equation,
// since it holds only there. A model with u = 0 has no such factor and throws.
TEST_F(Generalization, ADivisorIsNotForgotten) {
  const Terms own = declare("x", Ext::Type::real());
  const std::string values = "(and (= x 3) (= u 2))";
  const std::string formula = "(and (< 0 x 4) (> (/ x u) 1))";
  const term_t linear = QF_API::denum_elim(model_of(values).get(), term(formula));
  EXPECT_EQ(linear, term("(and (= u 2) (and (< 0 x 4) (> (* 1/2 x) 1)))"));
  EXPECT_THROW(QF_API::denum_elim(model_of("(= u 0)").get(), term(formula)), std::domain_error);

  const Terms projections = candidates(Logic::NRA, values, formula, real_ancestor_, own);
  ASSERT_EQ(projections.size(), 1);
  // Some x with 0 < x < 4 and x / u > 1 exists exactly when 0 < u < 4. The projection must stay
  // within that range, yet cover a neighbourhood of 2 and not just the point itself.
  EXPECT_TRUE(implies(projections[0], term("(< 0 u 4)")));
  EXPECT_TRUE(implies(term("(< 1.99 u 2.01)"), projections[0]));
}

TEST_F(Generalization, AFailedProjectionFallsBackOnSubstitution) {
  // The library refuses to project a formula that the model falsifies.
  const Terms own = declare("x", Ext::Type::real());
  // With x = 1 and u = 2 the formula (> x u) is false, so what remains is the formula with 1 put
  // for x.
  EXPECT_EQ(candidates(Logic::LRA, "(and (= x 1) (= u 2))", "(> x u)", real_ancestor_, own),
            terms("(> 1 u)"));
}

// A product of too high a degree is a failed library call deep in a row of the tables.
TEST_F(Generalization, AFailedEliminationFallsBackOnSubstitution) {
  using BV = Term::BV;
  const Terms words = declare("x y", Ext::Type::bv(4));
  const term_t x = words[0], y = words[1];
  const term_t s = BV::bvpower(y, (1u << 29) + 1), t = BV::bvpower(y, 1u << 29);
  const term_t formula = Term::eq(BV::bvdiv(x, s), t);
  const auto list =
      QF_API::generalize_model(Logic::BV, model_of("(= x y #x3)").get(), formula, {y}, {x});
  Terms result;
  for (const auto& [candidate, cost] : LazyList::extract(9, list))
    result.push_back(candidate.value);
  // The fallback keeps the usual order: first the value 3 for x, then the ancestor y, which has
  // the same value.
  EXPECT_EQ(result, (Terms{Term::subst_term({{x, BV::bvconst_int(4, 3)}}, formula),
                           Term::subst_term({{x, y}}, formula)}));
}

}  // namespace
}  // namespace qe
