// Every row of the tables against brute force.
#include "ic/conditions.hpp"

#include <gtest/gtest.h>

#include "ic/solve.hpp"

namespace qe::IC {
namespace {

using Model = Checked::Model;

// An expression in x to stand on one side of a literal, with a name for failure messages.
struct Side {
  std::string name;
  ExtTerm::t uneval;
};

ExtTerm::t view(term_t t) { return ExtTerm::TermStruct{Term::reveal(t)}; }
ExtTerm::t slices(SliceStructure structure) { return ExtTerm::SliceStruct{std::move(structure)}; }

std::vector<Side> sides_of_every_predicate(term_t x, term_t s, Int width) {
  std::vector<Side> sides{{"x * s", view(BV::bvmul(x, s))},
                          {"x & s", slices(And{{whole(x), whole(s)}})},
                          {"x | s", slices(Or{{whole(s), whole(x)}})},
                          {"slice", slices(whole(x))}};
  for (auto op : {NORVI_BV_DIV, NORVI_BV_REM, NORVI_BV_SHL, NORVI_BV_LSHR, NORVI_BV_ASHR}) {
    const std::string name = Norvi2::BaseTypes::show_term_constructor(op);
    // These are put together directly as views, without calling the BV constructor for the
    // operation.
    sides.push_back({"x " + name + " s", ExtTerm::TermStruct{High::Binary{op, x, s}}});
    sides.push_back({"s " + name + " x", ExtTerm::TermStruct{High::Binary{op, s, x}}});
  }
  // Factors 0 and 1 are left out, since they give a constant and x itself. At width 1 nothing is
  // left and the loop does not run.
  for (Int c = 2; c < 1 << width; ++c)
    sides.push_back({std::to_string(c) + " * x", view(BV::bvmul(BV::bvconst_int(width, c), x))});
  return sides;
}

class Conditions : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Ext::Global::init();
    for (term_t* unknown : {&x, &s, &t}) *unknown = Term::new_uninterpreted(Ext::Type::bv(width));
    // Read in base 2^width, the digits of n are the values of x, s and t. At width 2, n = 27 is 01
    // 10 11 in binary, so x = 3, s = 2 and t = 1. Higher bits are not masked here; bvconst_int has
    // to drop them.
    for (int n = 0; n < values * values * values; ++n) {
      const auto digit = [&](int i) { return BV::bvconst_int(width, n >> (i * width)); };
      models.push_back(Model::from_map({{x, digit(0)}, {s, digit(1)}, {t, digit(2)}}));
    }
  }

  void TearDown() override { Ext::Global::exit(); }

  // Asks getIC for the condition under which some x satisfies the literal, and perhaps for a term
  // that is such an x, then tests both by going through all models.
  void expect_exact(const Side& side, term_constructor_t pred, bool left, bool polarity) {
    SCOPED_TRACE(side.name + " " + Norvi2::BaseTypes::show_term_constructor(pred) +
                 (left ? " left" : " right") + (polarity ? "" : " negated"));
    const auto [condition, inverse] = getIC(x, pred, side.uneval, t, left, polarity);
    const term_t literal = make_lit(pred, ExtTerm::to_term(side.uneval), t, left, polarity);
    // Neither may mention x, or checking them in one model per block would prove nothing about the
    // others.
    ASSERT_FALSE(Term::is_free(x, condition) || (inverse && Term::is_free(x, *inverse)));
    // Without an inverse, true takes its place and the last assertion below holds trivially.
    const term_t inverted = inverse ? Term::subst_term({{x, *inverse}}, literal) : Term::true0();
    // Each block of `values` neighbouring models shares s and t and runs through every x. The
    // block's number, shown on failure, is s + t * values: at width 2, block 6 means s = 2 and t =
    // 1.
    for (size_t first = 0; first < models.size(); first += values) {
      const bool solvable = std::any_of(&models[first], &models[first] + values, [&](model_t* m) {
        return Model::formula_true_in_model(m, literal);
      });
      ASSERT_EQ(Model::formula_true_in_model(models[first], condition), solvable) << first / values;
      ASSERT_TRUE(!solvable || Model::formula_true_in_model(models[first], inverted));
    }
  }

  // Must stay declared before `values`, which is computed from it during initialisation.
  const int width = GetParam();
  const int values = 1 << width;
  term_t x, s, t;
  /// One for each value of x, s and t, with x changing fastest.
  std::vector<model_t*> models;
};

TEST_P(Conditions, HoldExactlyWhenSomeValueSatisfiesTheLiteral) {
  for (auto pred : {NORVI_EQ_TERM, NORVI_BV_GE_ATOM, NORVI_BV_SGE_ATOM}) {
    for (bool polarity : {true, false}) {
      // Built afresh for each predicate and polarity, because the sides added below depend on
      // both.
      std::vector<Side> sides = sides_of_every_predicate(x, s, width);
      if (pred != NORVI_EQ_TERM || !polarity) sides.push_back({"x", view(x)});
      if (pred == NORVI_EQ_TERM && !polarity)
        sides.push_back({"concat", ExtTerm::Concat{{ExtTerm::return_block(slices(whole(x)))}}});
      if (pred != NORVI_EQ_TERM) {
        sides.push_back({"~x", slices(Not{whole(x)})});
        sides.push_back({"x + s", view(BV::bvadd(x, s))});
        sides.push_back({"s - x", view(BV::bvsub(s, x))});
      }
      for (const Side& side : sides)
        for (bool left : {true, false}) expect_exact(side, pred, left, polarity);
    }
  }
}

// Widths 1 to 4, as the end of the range is excluded. The models number 2^(3 * width), already
// 4096 at width 4.
INSTANTIATE_TEST_SUITE_P(Widths, Conditions, testing::Range(1, 5));

TEST(NoRow, RaisesNotImplemented) {
  Ext::Global::init();
  const term_t x = Term::new_uninterpreted(Ext::Type::bv(4));
  const term_t s = Term::new_uninterpreted(Ext::Type::bv(4));
  const ExtTerm::t block = ExtTerm::Block{slices(whole(x)), 0, 2};
  // Among these, x is squared in the product, counted twice in the sum, and absent from s.
  for (const ExtTerm::t& side : {view(BV::bvsdiv(x, s)), view(BV::bvmul(BV::bvsquare(x), s)),
                                 view(BV::bvsum({x, x, s})), view(s), block}) {
    for (auto pred : {NORVI_EQ_TERM, NORVI_BV_GE_ATOM})
      EXPECT_THROW(getIC(x, pred, side, s, true, false), NotImplemented);
  }
}

}  // namespace
}  // namespace qe::IC
