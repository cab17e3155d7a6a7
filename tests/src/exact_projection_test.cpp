// A level that is refuted may give an exact projection as its reason, so it must not say too
// little. Each one found is compared with the formula's instances for every value of the variables.
#include <optional>

#include "ic/enumeration.hpp"
#include "ic/random_formulas.hpp"
#include "qe/qf_api.hpp"
#include "terms.hpp"

namespace qe {
namespace {

using Term = Ext::Term;
using BV = Term::BV;

using IC::is_satisfiable;
using IC::some_value;

testing::AssertionResult is_exact(term_t formula, const Terms& vars) {
  const std::optional<term_t> result = QF_API::project_exactly(Logic::BV, formula, vars);
  if (!result) return testing::AssertionFailure() << "no exact projection";
  if (is_satisfiable({Term::not1(Term::iff(*result, some_value(vars, formula)))}))
    return testing::AssertionFailure() << Format::asprintf("%a is not exact", Term::pp, *result);
  return testing::AssertionSuccess();
}

class ExactProjection : public WithTerms, public testing::WithParamInterface<int> {
 protected:
  const int width_ = GetParam();
  // The variables are x, y and p, and the rest parameters.
  const Terms words_ = declare("x y a b c", Ext::Type::bv(width_));
  const Terms wide_ = declare("wide", Ext::Type::bv(2 * width_));
  const Terms booleans_ = declare("p q", Ext::Type::bool_());

  // With $W the width, and $2 and $3 those numbers at that width.
  term_t formula(std::string text) const {
    const auto number = [&](int n) {
      return "(_ bv" + std::to_string(n % (1 << width_)) + " " + std::to_string(width_) + ")";
    };
    const std::pair<std::string, std::string> names[] = {
        {"$W", std::to_string(width_)}, {"$2", number(2)}, {"$3", number(3)}};
    for (const auto& [name, value] : names)
      for (size_t at; (at = text.find(name)) != std::string::npos;)
        text.replace(at, name.size(), value);
    return term(text);
  }
};

// Each path that ends in a substitution: a literal says that the variable equals a term.
TEST_P(ExactProjection, SubstitutionsAreExact) {
  const std::pair<std::string, std::string> cases[] = {
      {"(and (= x (bvadd a b)) (bvult (bvmul x x) a))", "x"},
      {"(and (= (bvnot x) a) (bvuge (bvmul x b) a))", "x"},
      {"(and (= (bvsub (bvmul $3 a) x) b) (bvslt (bvmul x x) b))", "x"},
      {"(and (= (bvadd x a) (bvadd (bvmul $2 x) b)) (bvult (bvmul x x) a))", "x"},
      {"(and (= (concat x a) wide) (bvult (bvmul x x) b))", "x"},
      {"(and (= ((_ sign_extend $W) x) wide) (bvult (bvmul x x) b))", "x"},
      {"(and (= ((_ zero_extend $W) x) wide) (bvult (bvmul x x) b))", "x"},
      {"(and (= (concat x x) wide) (bvult (bvmul x x) b))", "x"},
      {"(and p (= q (and p (bvult a b))))", "p"},
      {"(and (not p) (= q (or p (bvult a b))))", "p"},
      {"(and (= p (bvuge a b)) (or p (= a c)))", "p"},
      {"(and (= x (bvadd y a)) (= (bvsub y b) c) (bvult (bvmul x y) a))", "x y"},
  };
  for (const auto& [text, vars] : cases) EXPECT_TRUE(is_exact(formula(text), terms(vars))) << text;
}

// Each path that ends in a condition put in place of the variable's one literal: every form of
// every shape with a row, and the ways down to it that keep the literal whole.
TEST_P(ExactProjection, ConditionsInPlaceOfLiteralsAreExact) {
  const std::string sides[] = {
      "x",
      "(bvnot x)",
      "(bvadd x a)",
      "(bvudiv b x)",
      "(bvudiv x b)",
      "(bvurem b x)",
      "(bvurem x b)",
      "(bvshl b x)",
      "(bvshl x b)",
      "(bvlshr b x)",
      "(bvlshr x b)",
      "(bvashr b x)",
      "(bvashr x b)",
      "(bvmul b x)",
      "(bvmul $3 x)",
      "(bvand x b)",
      "(bvor b x)",
  };
  const std::string forms[] = {
      "(= U c)",     "(distinct U c)", "(bvuge U c)", "(bvult U c)", "(bvuge c U)",
      "(bvult c U)", "(bvsge U c)",    "(bvslt U c)", "(bvsge c U)", "(bvslt c U)",
  };
  for (const std::string& side : sides) {
    for (std::string text : forms) {
      text.replace(text.find('U'), 1, side);
      EXPECT_TRUE(is_exact(formula(text), terms("x"))) << text;
    }
  }
  const std::string ways_down[] = {
      "(= (concat (bvudiv b x) a) wide)",
      "(= (concat a (bvnot (bvurem x b))) wide)",
      "(= ((_ sign_extend $W) (bvurem b x)) wide)",
      "(= (bvadd (bvudiv b x) a) c)",
      "(bvult (bvudiv b (bvadd x a)) c)",
      "(bvuge (bvurem b (bvnot x)) c)",
      "(bvslt (bvshl b (bvsub a x)) c)",
  };
  for (const std::string& text : ways_down)
    EXPECT_TRUE(is_exact(formula(text), terms("x"))) << text;
  EXPECT_TRUE(is_exact(formula("(and (= x (bvadd y a)) (bvult (bvudiv b x) a))"), terms("x y")));
}

// The random formulas use every operator; most have no exact projection.
TEST_P(ExactProjection, RandomOnesAreExact) {
  IC::RandomFormulas random(width_);
  int exact = 0;
  for (int round = 0; round < 1500; ++round) {
    const term_t formula = random.formula(1 + round % 2);
    const Terms vars{random.x, random.y};
    if (!QF_API::project_exactly(Logic::BV, formula, vars)) continue;
    ++exact;
    ASSERT_TRUE(is_exact(formula, vars)) << round;
  }
  EXPECT_GT(exact, 300);
}

INSTANTIATE_TEST_SUITE_P(Widths, ExactProjection, testing::Range(1, 5));

// A product of too high a degree is a failed library call deep in a row of the tables.
TEST(ExactProjectionOfAFailure, IsNone) {
  Ext::Global::init();
  const auto word = [] { return Term::new_uninterpreted(Ext::Type::bv(4)); };
  const term_t x = word(), y = word();
  const term_t s = BV::bvpower(y, (1u << 29) + 1), t = BV::bvpower(y, 1u << 29);
  ASSERT_EQ(BV::bvmul(s, t), NULL_TERM);
  for (const term_t literal : {Term::eq(BV::bvdiv(x, s), t), BV::bvge(BV::bvdiv(x, s), t)})
    EXPECT_EQ(QF_API::project_exactly(Logic::BV, literal, {x}), std::nullopt);
}

}  // namespace
}  // namespace qe
