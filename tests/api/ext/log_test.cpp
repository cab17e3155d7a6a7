/*
 * Tests the log of calls that the throwing wrapper keeps and renders as an SMT-LIB style script,
 * either for the whole run or for one context. Tests make declarations, contexts and checks, then
 * compare the rendered text, which pins down the order of commands, the generated names and the
 * values given to checks. Since rendering happens after the calls, several tests free or change
 * things in between to show that the log holds what it needs itself.
 */
#include "fixture.hpp"

namespace ext_test {
namespace {

using Logging = ExtTest;

TEST_F(Logging, RunRendersAsAScript) {
  const auto first = Context::malloc(), second = Context::malloc_mcsat();
  const term_t a = boolean("a"), x = integer("x");
  const auto smodel = SModel::from_map({{x, number(3)}});
  Context::assert_formulas(first, {});
  // The default engine receives the model as equations, so x := 3 is printed as the assumption (=
  // x 3). The MCSAT context below gets a pushed level and a model in which the assumption a is
  // true.
  Context::check(first, {.assumptions = Terms{a}, .smodel = smodel});
  Context::get_model(first);
  Context::check(second, {.assumptions = Terms{a}, .smodel = smodel});
  // The script is rendered after this point, so the logged checks must hold the model's values
  // themselves.
  SModel::free(smodel);
  // The level pushed for the check stays open while its answer can still be queried. It is popped
  // when the next assertion arrives, so the status command precedes the pop in the script.
  Context::status(second);
  Context::assert_formula(second, Term::false0());
  Context::check_with_interpolation(second, Context::malloc_mcsat(), false);
  Context::reset(first);

  // Commands of context 0 appear bare and those of other contexts are wrapped with their number.
  // The interpolation query names both its contexts, so it needs no wrapping.
  EXPECT_EQ(text(Ext::Global::to_sexp()), R"((new-context)
(new-context)
(declare-fun a () Bool)
(declare-fun x () Int)
(assert)
(check-sat-assuming a (= x 3))
(get-model)
(context 1 (push))
(context 1 (assert true))
(context 1 (check-sat-assuming-model ((define-fun a () Bool true) (define-fun x () Int 3))))
(context 1 (get-status))
(context 1 (pop))
(context 1 (assert false))
(new-context)
(check-sat-with-interpolation no_build_model 1 2)
(reset-assertions)
)");
  // The vertical box puts each command on a line of its own. The result is compared without
  // flattening because the line breaks are part of what is tested. A single context's log has the
  // declarations but no context numbers around its commands.
  const auto pp_column = [](Format::Formatter& out, const Context::t& ctx) {
    Format::fprintf(out, "@[<v>%a@]", Context::pp_log, ctx);
  };
  EXPECT_EQ(Format::asprintf("%a", pp_column, second), R"((new-context)
(declare-fun a () Bool)
(declare-fun x () Int)
(push)
(assert true)
(check-sat-assuming-model
 ((define-fun a () Bool true) (define-fun x () Int 3)))
(get-status)
(pop)
(assert false)
(check-sat-with-interpolation no_build_model 1 2))");
  EXPECT_TRUE(Unchecked::Global::log().empty());
}

TEST_F(Logging, DeclarationsAndDefinitions) {
  // Neither the type nor the term is given a name. Types and terms are numbered separately, so
  // both become x1. The named f uses up no number, which makes the next unnamed term x2.
  const term_t first = Term::new_uninterpreted(Type::new_uninterpreted({}, 3));
  const term_t f =
      Term::new_uninterpreted(Type::func({Type::int_(), Type::real()}, Type::bv(4)), "f");
  const term_t second = Term::new_uninterpreted(Type::real());
  const term_t i = Term::new_variable(Type::int_());
  // Named through the other wrapper, so the script has no command for it, yet the name itself is
  // shared and shows up as the parameter of natural.
  Unchecked::Term::Names::set(i, "i");
  // Naming an existing type or term is logged as a definition, and later commands use the new
  // name: k is declared with sort Pair.
  Type::Names::set(Type::bv(2), "Pair");
  Term::Names::set(BV::bvconst_int(2, 1), "k");
  Term::Names::set(Term::lambda({i}, Arith::geq(i, number(0))), "natural");
  // The newest declaration comes first.
  EXPECT_EQ(Term::all_uninterpreted(), (Terms{second, f, first}));
  EXPECT_EQ(text(Ext::Global::to_sexp()), R"((declare-sort x1 0 3)
(declare-fun x1 () x1)
(declare-fun f (Int Real) (_ BitVec 4))
(declare-fun x2 () Real)
(define-sort Pair () (_ BitVec 2))
(define-fun k () Pair #b01)
(define-fun natural ((i Int)) Bool (>= i 0))
)");
}

TEST_F(Logging, NoNameIsDeclaredThatSmtLibCannotWrite) {
  const term_t three = number(3);
  // Even between bars, an SMT-LIB symbol may contain neither a bar nor a backslash, so no quoting
  // could rescue these names.
  for (const std::string name : {"a|b", "a\\b"}) {
    const std::string refusal = "SMT-LIB cannot write the name " + name;
    EXPECT_EQ(failure([&] { Term::new_uninterpreted(Type::int_(), name); }), refusal);
    EXPECT_EQ(failure([&] { Type::new_uninterpreted(name); }), refusal);
    EXPECT_EQ(failure([&] { Term::Names::set(three, name); }), refusal);
    EXPECT_EQ(failure([&] { Type::Names::set(Type::bv(3), name); }), refusal);
  }
  // The refusal must come before anything is recorded: no name is set, no command logged and no
  // new term listed.
  EXPECT_FALSE(Term::Names::has_name(three));
  EXPECT_TRUE(Ext::Global::log().empty());
  EXPECT_EQ(Term::all_uninterpreted(), Terms{});
}

TEST_F(Logging, GarbageCollectionStartsAgain) {
  Context::malloc();
  Term::new_uninterpreted(Type::bool_());
  // Collection folds the log so far into a single command. Generated names start again at x1,
  // whereas context numbers run on, so the next context is 1.
  Ext::GC::garbage_collect({}, {}, false, true);
  Term::new_uninterpreted(Type::int_());
  const auto later = Context::malloc_logic("QF_NIA");
  EXPECT_EQ(Context::id(later), 1);
  EXPECT_EQ(text(Context::to_sexp(later)),
            "(garbage-collect (new-context) (declare-fun x1 () Bool))\n"
            "(declare-fun x1 () Int)\n(set-logic QF_NIA)\n");
  // After a collection the list of declared terms is no longer available, and asking for it throws
  // a standard exception. A reset makes it available again, and empty.
  EXPECT_THROW(Term::all_uninterpreted(), std::invalid_argument);
  Ext::Global::reset();
  EXPECT_EQ(Term::all_uninterpreted(), Terms{});
}

TEST_F(Logging, EachCheckKeepsItsOwnValues) {
  const term_t x = real("x"), y = real("y");
  const auto source = Context::malloc_mcsat(), ctx = Context::malloc_mcsat();
  std::vector<std::string> expected;
  // The positive roots of 2 and 3 are irrational, so x takes values that cannot be written as
  // fractions, and 4 gives the plain 2. The repeated 3 tests the same value in two successive
  // checks.
  for (int square : {2, 3, 3, 4}) {
    Context::reset(source);
    Context::assert_formulas(source, {Term::eq(Arith::mul(x, x), number(square)),
                                      Arith::gt(x, number(0)), Term::eq(y, number(1))});
    ASSERT_EQ(Context::check(source), STATUS_SAT);
    const auto smodel = Context::get_model(source, true, Terms{x, y});
    // The printed model starts with "x := ", five characters, and substr(5) leaves just the value.
    expected.push_back("(check-sat-assuming-model ((define-fun x () Real " +
                       flat(SModel::pp, SModel::make(smodel.model, Terms{x})).substr(5) +
                       ") (define-fun y () Real 1)))");
    ASSERT_EQ(Context::check(ctx, {.smodel = smodel}), STATUS_SAT);
    // Each model is freed before the script is made, so the four logged checks cannot rely on the
    // models still existing.
    SModel::free(smodel);
  }
  const auto script = Context::to_sexp(ctx);
  // The checks are the last four commands of the context's script, in the order they were made.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(text(script[script.size() - 4 + i]), expected[i]);
  // Guards the comparison above: if both roots were printed alike, mixed-up values would go
  // unnoticed.
  EXPECT_NE(expected[0], expected[1]);
}

}  // namespace
}  // namespace ext_test
