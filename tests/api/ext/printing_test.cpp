/*
 * Tests how terms, types and errors are turned into text. A table fixes the SMT-LIB form of many
 * kinds of term, further tests cover functions shown as arrays and the ranking of notation, name
 * and structure, and the last one prints terms far too deep for recursion. Most comparisons go
 * through the helpers that flatten white space, so layout is left open. The switches for names and
 * notations are global to the program, so a test that changes them has to put them back.
 */
#include "fixture.hpp"

namespace ext_test {
namespace {

using Norvi2::Ext::Arrays;
using Norvi2::Ext::ArrayStyle;
using Printing = ExtTest;

TEST_F(Printing, TermsInSmtLibSyntax) {
  const term_t a = boolean("a"), b = boolean("b"), c = boolean("c");
  const term_t x = integer("x"), y = integer("y"), u = word("u", 4), v = word("v", 4);
  const term_t f = Term::new_uninterpreted(Type::func({Type::int_()}, Type::int_()), "f");
  const term_t pair = Term::new_uninterpreted(Type::tuple({Type::int_(), Type::bool_()}), "p");
  const term_t i = Term::new_variable(Type::int_());
  Term::Names::set(i, "i");
  const auto no = Term::not1;
  // The text shows the term as the library stores it, which can differ from how it was built. A
  // disjunction with negated parts prints as an implication, so a or not b becomes (=> b a), and
  // one with only negated parts as a negated conjunction. Negating the four-bit u appears as
  // multiplication by #b1111, which is -1 modulo 16. NULL_TERM prints as a word and does not fail.
  const std::pair<term_t, const char*> cases[] = {
      {BV::bvconst_int(4, 5), "#b0101"},
      {number(-7), "(- 7)"},
      {Arith::parse_rational("-1/2"), "(/ (- 1) 2)"},
      {Term::constant(Type::new_uninterpreted("S", 3), 2), "(_ Const 2 S)"},
      {Arith::add(x, number(3)), "(+ 3 x)"},
      {Arith::mul(x, number(2)), "(* 2 x)"},
      {Arith::mul(Arith::mul(x, x), y), "(* y x x)"},
      {Arith::lt(x, number(0)), "(< x 0)"},
      {Arith::imod(x, y), "(mod x y)"},
      {Term::and2(a, no(b)), "(and a (not b))"},
      {Term::orN({no(a), no(b), c}), "(=> (and a b) c)"},
      {Term::or2(no(a), no(b)), "(not (and a b))"},
      {Term::or2(a, no(b)), "(=> b a)"},
      {Term::or2(a, b), "(or a b)"},
      {Term::ite(a, x, y), "(ite a x y)"},
      {Term::forall({i}, Arith::geq(Term::application(f, {i}), number(0))),
       "(forall ((i Int)) (>= (f i) 0))"},
      {Term::update(f, {x}, y), "(store f x y)"},
      {Term::select(2, pair), "((_ tuple.select 2) p)"},
      {BV::bvneg(u), "(bvadd (bvmul #b1111 u))"},
      {BV::bvadd(u, BV::bvconst_one(4)), "(bvadd #b0001 u)"},
      {BV::bvslt(u, v), "(not (bvsge u v))"},
      {BV::bitextract(u, 2), "((_ bit_term 2) u)"},
      {BV::bvand({u, BV::bvnot(v)}), "(bvand (bvnot v) u)"},
      {BV::zero_extend(BV::sign_extend(BV::bvextract(u, 0, 2), 2), 3),
       "(concat ((_ zero_extend 3) ((_ sign_extend 2) ((_ extract 2 0) u))))"},
      {BV::bvconcat({BV::bvconst_int(3, 1), u}), "(concat #b001 u)"},
      {BV::bvarray({a, Term::true0()}), "(bool-to-bv a true)"},
      {NULL_TERM, "null_term"},
  };
  for (const auto& [term, expected] : cases) EXPECT_EQ(text(term), expected);
}

TEST_F(Printing, FunctionsAsArrays) {
  const type_t type = Type::func({Type::int_(), Type::real()}, Type::bv(2));
  EXPECT_EQ(flat(Type::pp, type), "(Fun Int Real (_ BitVec 2))");
  // A function of two arguments has two array forms: one array indexed by a pair, or an array of
  // arrays taking one index at a time.
  EXPECT_EQ(text(Type::to_sexp(type, ArrayStyle::Tuple)), "(Array (Tuple Int Real) (_ BitVec 2))");
  EXPECT_EQ(text(Type::to_sexp(type, ArrayStyle::Curry)), "(Array Int (Array Real (_ BitVec 2)))");

  const term_t f = Term::new_uninterpreted(type, "f"), i = integer("i"), j = real("j");
  const term_t read = Term::application(f, {i, j}), write = Term::update(f, {i, j}, word("v", 2));
  // The predicate tells the printer whether a function symbol is to be applied directly or read
  // with select; here it gives the same answer for any term.
  const auto render = [](term_t term, ArrayStyle style, bool as_function) {
    return text(Term::to_sexp(term, Arrays{style, [=](term_t) { return as_function; }}));
  };
  EXPECT_EQ(render(read, ArrayStyle::Tuple, false), "(select f (tuple i j))");
  EXPECT_EQ(render(read, ArrayStyle::Curry, false), "(select (select f i) j)");
  EXPECT_EQ(render(read, ArrayStyle::Curry, true), "(f i j)");
  EXPECT_EQ(render(write, ArrayStyle::Tuple, false), "(store f (tuple i j) v)");
  // A curried write goes through the row: (select f i) is read, changed at j, and the changed row
  // is stored back at i.
  EXPECT_EQ(render(write, ArrayStyle::Curry, false), "(store f i (store (select f i) j v))");
  // A symbol shown as a plain function has no store operation, so the printer refuses instead of
  // printing something misleading.
  EXPECT_EQ(failure([&] { render(write, ArrayStyle::Curry, true); }),
            "Cannot update a function in SMTLib2: f");
}

TEST_F(Printing, NotationThenNameThenStructure) {
  const term_t sum = Arith::add(integer("x"), number(1)), outer = Arith::abs(sum);
  // The percent and at signs mean something to the formatter, so this name shows that names are
  // printed literally and not read as a format. It needs bars because it is not a simple symbol.
  Term::Names::set(sum, "50%@]");
  int renderings = 0;
  // The callback runs when the term is first printed, not here. The result is then reused: two
  // printings below leave the count at 1.
  Term::notation(sum, "next%t", [&](Format::Formatter&) { ++renderings; });
  EXPECT_EQ(renderings, 0);
  EXPECT_EQ(text(outer), "(abs next)");
  EXPECT_EQ(text(sum), "next");
  EXPECT_EQ(renderings, 1);
  // The notation was registered with the throwing wrapper, so the unchecked printer does not know
  // it and falls back to the name, which both share.
  EXPECT_EQ(flat(Unchecked::Term::pp, sum), "|50%@]|");

  Norvi2::Ext::use_term_notations = false;
  EXPECT_EQ(text(outer), "(abs |50%@]|)");
  Norvi2::Ext::use_term_names = false;
  EXPECT_EQ(text(outer), "(abs (+ 1 x))");
  // These are globals that a new fixture does not visibly reset, so they are restored before the
  // test goes on.
  Norvi2::Ext::use_term_notations = Norvi2::Ext::use_term_names = true;

  // The sum survives as part of outer and keeps its name, but its notation is lost in the
  // collection.
  Ext::GC::garbage_collect({outer}, {}, true);
  EXPECT_EQ(text(sum), "|50%@]|");
}

TEST_F(Printing, ErrorReport) {
  // Negating an integer is a type error. The unchecked wrapper does not throw but leaves the error
  // behind for the report on the next line.
  Unchecked::Term::not1(integer("x"));
  const auto report = flat(Norvi2::Ext::Types::pp_error_report, Norvi2::Ext::Error::report());
  // Only this stretch of the report is fixed, so the search allows for other text around it.
  EXPECT_NE(report.find("code: `TYPE_MISMATCH column 0 line 0 term1: x term2: null_term "
                        "type1: Bool type2: null_type bad val: 0"),
            std::string::npos)
      << report;
}

TEST_F(Printing, DeepTermsNeedNoStack) {
  // A printer or variable search that called itself once per level would be likely to run out of
  // stack at this depth.
  constexpr int depth = 100'000;
  const term_t f = Term::new_uninterpreted(Type::func({Type::int_()}, Type::int_()), "f");
  const term_t x = integer("x"), u = word("u", 1), v = word("v", 1);
  term_t calls = x, gates = word("w", 1);
  for (int i = 0; i < depth; ++i) {
    calls = Term::application(f, {calls});
    // The two operators alternate so that the nesting is real: repeating bvand with the same u
    // would add nothing after the first time. Odd rounds use u, hence depth / 2 occurrences in the
    // text.
    gates = i % 2 ? BV::bvand({gates, u}) : BV::bvor({gates, v});
  }
  EXPECT_EQ(std::ranges::count(Format::asprintf("%a", Term::pp, calls), 'f'), depth);
  EXPECT_EQ(std::ranges::count(Format::asprintf("%a", Term::pp, gates), 'u'), depth / 2);
  EXPECT_TRUE(Term::is_free(x, calls));
  EXPECT_FALSE(Term::is_free(x, gates));
  EXPECT_EQ(Term::fv(calls), (Ext::TermSet{f, x}));
}

}  // namespace
}  // namespace ext_test
