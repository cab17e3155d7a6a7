/*
 * Checks how Game::process turns a formula with nested quantifiers into a tree of levels, and the
 * ground formula and definitions that tie the levels together. Formulas are parsed from text over
 * the integer constants a and b, and the resulting terms are compared with ones built by hand.
 */
#include "qe/game.hpp"

#include <regex>

#include "qe/script.hpp"
#include "terms.hpp"

namespace qe {
namespace {

using Term = Ext::Term;

class GameTest : public WithTerms {
 protected:
  Game process(const std::string& formula) {
    return Game::process(Solver::set_config(true), vars_, term(formula));
  }

  Terms vars_ = declare("a b", Ext::Type::int_());
};

TEST_F(GameTest, QuantifiersAreNumberedInPreOrderAndListedLastFirst) {
  const Game game = process(R"(
      (or (forall ((x Int) (y Int)) (or (< x y a) (forall ((z Int)) (< z x))))
          (forall ((w Int)) (< w b))))");
  const Level& top = *game.top_level;
  ASSERT_EQ(top.foralls.size(), 2);
  // The quantifier over w comes last in the formula and so first in the list, although its level
  // has the highest number.
  const Level::Forall &right = top.foralls[0], &left = top.foralls[1];
  const Level::Forall& inner = left.sublevel->foralls.at(0);
  EXPECT_EQ(left.sublevel->id, top.id + 1);
  EXPECT_EQ(inner.sublevel->id, top.id + 2);
  EXPECT_EQ(right.sublevel->id, top.id + 3);

  const Terms& scope = inner.sublevel->ancestors;
  // Variables are listed last first as well: y before x, and the enclosing level's a and b behind
  // them.
  const term_t y = scope.at(0), x = scope.at(1), a = vars_[0], b = vars_[1];
  const term_t z = inner.sublevel->free_vars.at(0), w = right.sublevel->free_vars.at(0);
  EXPECT_EQ(scope, (Terms{y, x, a, b}));
  EXPECT_EQ(top.free_vars, (Terms{w, right.name, right.trig, z, inner.name, inner.trig, y, x,
                                  left.name, left.trig, a, b}));

  // Each r_ term is the negated body of a quantifier: not (w < b) becomes w >= b. In r_left the
  // inner quantifier is represented by its name.
  const term_t r_right = Term::Arith::geq(w, b), r_inner = Term::Arith::geq(z, x);
  const term_t r_left =
      Term::not1(Term::or2(Term::and2(Term::Arith::lt(x, y), Term::Arith::lt(y, a)), inner.name));
  EXPECT_EQ(game.ground, Term::or2(left.name, right.name));
  EXPECT_EQ(game.existentials,
            (Terms{Term::or2(right.name, r_right), Term::or2(inner.name, r_inner),
                   Term::or2(left.name, r_left)}));
  EXPECT_EQ(game.trigger_defs, (Terms{Term::eq(right.trig, r_right), Term::eq(inner.trig, r_inner),
                                      Term::eq(left.trig, r_left)}));
  // A level's formula also carries the definitions of the quantifiers nested in it, here that of
  // the inner name.
  EXPECT_EQ(left.sublevel->formula, Term::and2(r_left, game.existentials[1]));

  Level::free(top);
  // Freeing the top must reach the contexts two levels down.
  EXPECT_FALSE(Ext::Context::is_alive(inner.context));
}

TEST_F(GameTest, ARepeatedQuantifierKeepsItsName) {
  // The quantifier occurs on both sides of the equality, yet must open only one sub-level.
  const Game game =
      process("(let ((q (forall ((x Int)) (< x a)))) (= (or q (< a 0)) (or q (< b 0))))");
  EXPECT_EQ(game.top_level->foralls.size(), 1);
}

TEST_F(GameTest, RefusesALambda) {
  const term_t x = Term::new_variable(Ext::Type::int_());
  const term_t identity = Term::lambda({x}, x);
  // Taking the type from the lambda itself keeps the equation well typed, so the refusal concerns
  // the lambda.
  const term_t f = Term::new_uninterpreted(Term::type_of_term(identity));
  EXPECT_THROW(Game::process(Solver::set_config(true), vars_, Term::eq(f, identity)), CannotTreat);
}

TEST_F(GameTest, PrintsItsLevels) {
  const std::string text =
      Format::asprintf("%a", Level::pp, *process("(forall ((x Int)) (< x a))").top_level);
  // The numbering runs on from earlier games.
  EXPECT_EQ(std::regex_replace(text, std::regex("(id: |name|trig|!)[0-9]+"), "$1N"),
            "Level id: N\n"
            "0 ancestors' variables: \n"
            "5 free variables: y!N nameN trigN a b\n"
            "1 ∀-formula(e) / sub-level(s):\n"
            "  nameN opens sub-level\n"
            "    Level id: N\n"
            "    2 ancestors' variables: a b\n"
            "    1 free variables: y!N");
}

}  // namespace
}  // namespace qe
