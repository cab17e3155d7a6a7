/*
 * Checks how SMT2 text becomes terms and types of the library, and what is reported when it can't.
 * The Parsing tests parse inside one session and compare handles, which works because equal terms
 * are simplified to the same handle. The TermFailures tests run a complete script instead, since
 * they examine the message, the library's error code or the error output that a user would get.
 */
#include "run_script.hpp"

namespace Norvi2::SMT2 {
namespace {

using Front = Make<Unchecked>;
using Term = Unchecked::Term;

// Gives each test a new session with a few declared constants. Tests that need further names
// declare them in the same session before they call term.
class Parsing : public testing::Test {
 protected:
  Parsing() {
    Front::SMT2::process_all(session, read_text(R"(
      (declare-sort Colour 0 3)
      (declare-const x Int) (declare-const y Int) (declare-const p Bool)
      (declare-const a (Array Int Int)) (declare-const t (Tuple Int Bool)))"));
  }

  // Parses just the first S-expression of the text, which must therefore hold at least one. The
  // names it can use are those declared in the session so far.
  term_t term(const std::string& text) {
    return Cont::get(Front::ParseTerm::parse(session, read_text(text).front()));
  }

  // The initialiser runs before the constructor's body, which already needs the session for its
  // declarations.
  SessionState session = Front::Session::create();
};

TEST_F(Parsing, OperatorsMeanWhatTheStandardSays) {
  // Both columns are parsed, so a case holds when the two simplify to one term. Grouping matters:
  // (=> false false false) is true from the right but would be false from the left, and (div (- 7)
  // 2 2) goes from -7 to -4 to -2. Tuple components count from 1. The bindings of a let don't see
  // each other, so y in (let ((x 1) (y x)) y) is the outer x, and of two bindings for one name the
  // later wins.
  const std::pair<std::string, std::string> cases[] = {
      {"(not false)", "true"},
      {"(and true true false)", "false"},
      {"(and)", "true"},
      {"(or false true false)", "true"},
      {"(xor true true true)", "true"},
      {"(xor true true)", "false"},
      {"(=> false false false)", "true"},
      {"(=> true false)", "false"},
      {"(= 1 1 2)", "false"},
      {"(= 2 2.0 2)", "true"},
      {"(distinct 1 2 1)", "false"},
      {"(distinct 1 2 3)", "true"},
      {"(ite false 1 2)", "2"},
      {"(+ 1 (+ 2 3) (- (+ 4 5)) 10)", "7"},
      {"(- 10 3 2)", "5"},
      {"(- 4)", "-4"},
      {"(* 2 3 1.5e1)", "90"},
      {"(/ 1 2 4)", "1/8"},
      {"(div (- 7) 2 2)", "-2"},
      {"(mod (- 7) 3)", "2"},
      {"(abs (- 3))", "3"},
      {"(to_int (- 1.5))", "-2"},
      {"(to_real 3)", "3"},
      {"(tuple (is_int 2.0) (is_int 2.5))", "(tuple true false)"},
      {"(tuple (< 1 2 3) (< 1 2 2) (< 1))", "(tuple true false true)"},
      {"(tuple (<= 1 2 2) (<= 1 3 2))", "(tuple true false)"},
      {"(tuple (> 3 2 1) (> 3 2 2))", "(tuple true false)"},
      {"(tuple (>= 3 2 2) (>= 3 1 2))", "(tuple true false)"},
      {"(select 2 (tuple 5 6))", "6"},
      {"((_ tuple.select 1) (tuple 5 6))", "5"},
      {"(select (store a 1 7) 1)", "7"},
      {"((store a 1 7) 1)", "7"},
      {"(select a 2)", "(a 2)"},
      {"(= (_ Const 0 Colour) (_ Const 2 Colour))", "false"},
      {"(concat #b1 #x0 #b01)", "#b1000001"},
      {"(bvadd #x1 (bvadd #x2 #x3) #x4)", "#xa"},
      {"((_ extract 3 1) #b01101)", "#b110"},
      {"((_ repeat 2) #b10)", "#b1010"},
      {"((_ zero_extend 2) #b10)", "#b0010"},
      {"((_ sign_extend 2) #b10)", "#b1110"},
      {"((_ rotate_left 1) #b1001)", "#b0011"},
      {"((_ rotate_right 1) #b1001)", "#b1100"},
      {"(_ bv21 4)", "#x5"},
      {"(_ bv18446744073709551617 68)", "#x10000000000000001"},
      {"(let ((x 1) (y x)) y)", "x"},
      {"(let ((x 1) (x 2)) x)", "2"},
      {"(+ (let ((x 1)) (* (let ((x 5)) x) x)) x)", "(+ 5 x)"},
      {"(let () (x))", "x"},
      {"(let ((abs a) (true 3)) (abs true))", "(a 3)"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(term(text), term(expected)) << text;
}

TEST_F(Parsing, BitVectorOperatorsAgreeWithMachineArithmetic) {
  // Masking turns a negative or oversized result into its bit pattern: -1 becomes 7 at width 3,
  // and 7 + 7 = 14 becomes 6.
  const auto bv = [](int n, int width = 3) {
    return Format::asprintf("(_ bv%i %i)", n & ((1 << width) - 1), width);
  };
  const auto truth = [](bool b) { return b ? "true" : "false"; };
  for (int i = 0; i < 64; ++i) {
    // The 64 rounds cover every pair of 3-bit values. Flipping bit 2 and subtracting 4 gives the
    // signed reading: 5 becomes 1 - 4 = -3, while 3 becomes 7 - 4 = 3.
    const int a = i / 8, b = i % 8, sa = (a ^ 4) - 4, sb = (b ^ 4) - 4;
    // The tests on b keep the C++ from dividing by zero and hold the values expected there, such
    // as all ones for bvudiv. The % of C++ takes the sign of the dividend, as bvsrem does. For
    // bvsmod, adding the divisor and reducing again moves the result to the divisor's sign: -3 and
    // 2 give -1, then 1.
    const std::pair<std::string, std::string> cases[] = {
        {"bvadd", bv(a + b)},
        {"bvsub", bv(a - b)},
        {"bvmul", bv(a * b)},
        {"bvudiv", bv(b ? a / b : -1)},
        {"bvurem", bv(b ? a % b : a)},
        {"bvsdiv", bv(b ? sa / sb : (sa < 0 ? 1 : -1))},
        {"bvsrem", bv(b ? sa % sb : a)},
        {"bvsmod", bv(b ? (sa % sb + sb) % sb : a)},
        {"bvand", bv(a & b)},
        {"bvor", bv(a | b)},
        {"bvxor", bv(a ^ b)},
        {"bvnand", bv(~(a & b))},
        {"bvnor", bv(~(a | b))},
        {"bvxnor", bv(~(a ^ b))},
        {"bvshl", bv(a << b)},
        {"bvlshr", bv(a >> b)},
        {"bvashr", bv(sa >> b)},
        {"bvcomp", bv(a == b, 1)},
        {"bvult", truth(a < b)},
        {"bvule", truth(a <= b)},
        {"bvugt", truth(a > b)},
        {"bvuge", truth(a >= b)},
        {"bvslt", truth(sa < sb)},
        {"bvsle", truth(sa <= sb)},
        {"bvsgt", truth(sa > sb)},
        {"bvsge", truth(sa >= sb)},
    };
    for (const auto& [op, expected] : cases) {
      // No spaces are needed, because the parenthesis that opens each operand also ends the token
      // before it.
      const std::string text = "(" + op + bv(a) + bv(b) + ")";
      EXPECT_EQ(term(text), term(expected)) << text;
    }
    EXPECT_EQ(term("(bvneg " + bv(a) + ")"), term(bv(-a)));
    EXPECT_EQ(term("(bvnot " + bv(a) + ")"), term(bv(~a)));
  }
}

TEST_F(Parsing, AQuotedSymbolIsOnlyEverASymbol) {
  // Without their bars these names would read as numerals, a bit-vector constant, a keyword or two
  // separate atoms.
  Front::SMT2::process_all(session, read_text(R"(
      (declare-const |0| Int) (declare-const |a b| Int) (declare-fun |let| (Int) Int)
      (declare-const |#b1| (_ BitVec 1)) (declare-fun |2| (Int) Int))"));
  // Bars around a name that doesn't need them change nothing, so |x| and x are the same symbol,
  // both where it is bound and where it is used.
  const std::pair<std::string, std::string> same[] = {
      {"|true|", "true"},
      {"|x|", "x"},
      {"(|+| |x| 1)", "(+ x 1)"},
      {"(let ((|0| 5)) |0|)", "5"},
      {"(let ((|x| 5)) x)", "5"},
      {"(select |2| 5)", "(|2| 5)"},
      {"(let ((y 1)) (|let| y))", "(|let| 1)"},
  };
  for (const auto& [text, expected] : same) EXPECT_EQ(term(text), term(expected)) << text;

  const std::pair<std::string, std::string> names[] = {
      {"|0|", "0"}, {"|a b|", "a b"}, {"|let|", "let"}, {"|#b1|", "#b1"}};
  for (const auto& [text, name] : names) {
    // A quoted name must give a declared constant and not the literal it resembles. The library
    // keeps the name without its bars.
    EXPECT_EQ(Term::constructor(term(text)), NORVI_UNINTERPRETED_TERM) << text;
    EXPECT_EQ(Term::Names::to_name(term(text)), name);
  }
  // If |0| were read as the number, the sum would be 1. If |#b1| were read as the bit, the sum
  // would wrap to #b0.
  EXPECT_NE(term("(+ |0| 1)"), term("1"));
  EXPECT_NE(term("(bvadd |#b1| #b1)"), term("#b0"));
  EXPECT_EQ(term("(|let| 2)"), Term::application(term("|let|"), {term("2")}));
}

TEST_F(Parsing, QuantifiersBindFreshVariablesInTheirBodyOnly) {
  // The Bool binding of x wins over the Int one, or xor would refuse it. After the quantifier x is
  // the declared constant again, as the second component shows.
  const term_t pair = term("(tuple (exists ((x Int) (x Bool)) (xor x p)) x)");
  EXPECT_EQ(Term::select(2, pair), term("x"));
  // An exists is held as the negation of a forall, so it has to be negated before its constructor
  // can be compared.
  const term_t universal = Term::not1(Term::select(1, pair));
  ASSERT_EQ(Term::constructor(universal), NORVI_FORALL_TERM);
  EXPECT_EQ(Term::constructor(term("(forall ((z Real)) (< x z))")), NORVI_FORALL_TERM);
}

TEST_F(Parsing, CombinatorsApplyTheCallersOperator) {
  using Parse = Front::ParseTerm;
  // The operands are chosen so that grouping shows: (10 - 3) - 2 = 5 from the left, but 10 - (3 -
  // 2) = 9 from the right. The chain applies the operator to neighbours, and its results come back
  // with the last pair first: 3 - 2 = 1, then 10 - 3 = 7.
  const auto xs = read_text("10 3 2");
  const auto sub = Term::Arith::sub;
  const auto mix = [&](term_t a, term_t b, term_t c) { return Term::Arith::mul(sub(a, b), c); };
  EXPECT_EQ(Cont::get(Parse::left_assoc(session, sub, xs)), term("5"));
  EXPECT_EQ(Cont::get(Parse::right_assoc(session, sub, xs)), term("9"));
  EXPECT_EQ(Cont::get(Parse::chainable(session, sub, xs)), (Terms{term("1"), term("7")}));
  EXPECT_EQ(Cont::get(Parse::unary(session, Term::Arith::neg, xs[0])), term("-10"));
  EXPECT_EQ(Cont::get(Parse::binary(session, sub, xs[1], xs[0])), term("-7"));
  EXPECT_EQ(Cont::get(Parse::ternary(session, mix, xs[0], xs[1], xs[2])), term("14"));
  EXPECT_EQ(Cont::get(Parse::list(session, Term::Arith::sum, xs)),
            Cont::get(Parse::atom(session, "15")));
}

TEST_F(Parsing, SortsDenoteTheirTypes) {
  using Type = Unchecked::Type;
  // Array takes any number of index sorts before the result, so three sorts make a function of two
  // arguments. BitVec behind Tuple gives the same type as behind an underscore, not a tuple.
  const std::pair<std::string, type_t> cases[] = {
      {"(_ BitVec 32)", Type::bv(32)},
      {"(Tuple BitVec 8)", Type::bv(8)},
      {"(Array Int Real Bool)", Type::func({Type::int_(), Type::real()}, Type::bool_())},
      {"(tuple (Fun Int Int) Real)", Type::tuple({Term::type_of_term(term("a")), Type::real()})},
  };
  for (const auto& [text, type] : cases) {
    EXPECT_EQ(Cont::get(Front::ParseType::parse(session.sort_table, read_text(text)[0])), type);
  }
}

// Puts the term into the body of a definition, with a 4-bit v in scope, and returns the message of
// the failure. The string is empty if the term is accepted.
std::string failure_of(const std::string& term) {
  return run_script("(declare-const v (_ BitVec 4)) (define-fun f () Int " + term + ")").failure;
}

TEST(TermFailures, MalformedTermsAreRejected) {
  // The message quotes the whole term as it was written, so the expected text is built from the
  // input.
  for (const std::string text : {"()", "(+ 1)", "(= 1)", "(not true true)", "(AND true)", "(_ bv5)",
                                 "(_ foo 5)", "(match v)", "(let v v)", "(bvsub v)"}) {
    EXPECT_EQ(failure_of(text), "I doubt this is in the SMT2 language: " + text);
  }
  // Names return in the message with the bars they need, and %s@[ must survive although it looks
  // like format notation. The large indices would pass if they were cut to 32 bits: 4294967297
  // would become 1 and 4294967304 would become 8. The value 18446744073709551616 is 2 to the power
  // 64, one more than 64 bits can hold.
  const std::pair<std::string, std::string> cases[] = {
      {"hello", "hello is not a declared symbol, nor a bitvector/rational/float constant"},
      {"|%s@[|", "|%s@[| is not a declared symbol, nor a bitvector/rational/float constant"},
      {"|0|", "|0| is not a declared symbol, nor a bitvector/rational/float constant"},
      {"(bvadd v |#b0001|)",
       "|#b0001| is not a declared symbol, nor a bitvector/rational/float constant"},
      {"\"5\"", "Norvi does not support string literals: \"5\""},
      {"(\"f\" 1)", "Norvi does not support string literals: \"f\""},
      {"(|let| ((x 1)) x)", "I doubt this is in the SMT2 language: (|let| ((x 1)) x)"},
      {"(|_| bv5 4)", "I doubt this is in the SMT2 language: (|_| bv5 4)"},
      {"(let ((\"x\" 1)) 2)", "not a good variable binding"},
      {"((_ extract |1| 0) v)", "other: not an integer: |1|"},
      {"(_ bv1 |4|)", "other: not an integer: |4|"},
      {"((_ extract 1 0) v v)", "I doubt this is in the SMT2 language: (_ extract 1 0)"},
      {"(let ((x 1) (y)) x)", "not a good variable binding"},
      {"(forall (x) true)", "not a good sorted variable"},
      {"(forall ((x Nat)) true)", "ParseType.atom does not understand: Nat"},
      {"(forall ((x (Array))) true)", "ParseType.parse does not understand: (Array)"},
      {"(match v ())", "match not supported"},
      {"(! true :named n)", "! not supported"},
      {"((_ extract 4294967297 0) v)", "4294967297 is not between 0 and 4294967295"},
      {"((_ rotate_left -1) v)", "-1 is not between 0 and 4294967295"},
      {"(_ bv1 4294967304)", "4294967304 is not between 0 and 4294967295"},
      {"(_ bv18446744073709551616 64)", "other: not a value of 64 bits: 18446744073709551616"},
      {"((_ repeat n) v)", "other: not an integer: n"},
      {"(<)", "other: too few operands"},
      {"(store v)", "other: too few operands"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(failure_of(text), expected);
}

TEST(TermFailures, TheLibrarysFirstObjectionIsTheMessage) {
  // The error arises inside a larger term, and the terms around it must not replace it with an
  // objection of their own. The unused binding shows that a let evaluates what it binds even if
  // the body ignores it.
  const std::pair<std::string, error_code_t> cases[] = {
      {"(not (< (* 1 v 2) 3))", ARITHTERM_REQUIRED},
      {"(let ((unused (bvadd v #b1))) 1)", INCOMPATIBLE_BVSIZES},
      {"(bvnot #b0102)", INVALID_BVBIN_FORMAT},
      {"(bvadd v (bvadd))", POS_INT_REQUIRED},
      {"(forall ((x (Array Int (_ BitVec 0)))) true)", POS_INT_REQUIRED},
  };
  for (const auto& [text, code] : cases) {
    const std::string message = failure_of(text);
    // The code and its text stay in the library after the run, so both are read after failure_of
    // and before anything else can fail.
    EXPECT_EQ(norvi_error_code(), code) << text;
    EXPECT_EQ(message, Unchecked::ErrorPrint::string());
  }
}

TEST(TermFailures, AreReportedAlongTheChainOfFirstSubterms) {
  const auto report = [](const std::string& term) {
    return "While processing S-expression " + term +
           "\nI got\n  Norvi2.SMT2.Norvi_SMT2_exception(\"! not supported\")\nwith backtrace\n\n";
  };
  // Reports run from the innermost term outwards and stop where the failing term is not the first
  // operand. In the second case (- (! 1)) is reported, but the sum around it is not, because its
  // first operand is 2. A malformed binding is refused with no report at all.
  const std::pair<std::string, std::string> cases[] = {
      {"(+ (! 1) 2)", report("(! 1)") + report("(+ (! 1) 2)")},
      {"(+ 2 (- (! 1)))", report("(! 1)") + report("(- (! 1))")},
      {"(let ((x (! 1))) x)", report("(! 1)") + report("(let ((x (! 1))) x)")},
      {"(let ((x 1) (y)) x)", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(run_script("(define-fun f () Int " + text + ")").err, expected);
  }
}

}  // namespace
}  // namespace Norvi2::SMT2
