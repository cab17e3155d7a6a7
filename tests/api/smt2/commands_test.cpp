/*
 * Runs SMT-LIB scripts and compares all that comes of them: the printed text, followed by the
 * message of the failure if one ends the run. The tables go through expect_outcomes, which puts a
 * prelude before each script and demands the same text from the unchecked and the checked policy.
 * Cases that need another logic or no declarations pass a prelude of their own. Where only a part
 * of the text can be foretold, or the policies differ, run_script gives output and failure
 * separately.
 */
#include "run_script.hpp"

namespace Norvi2::SMT2 {
namespace {

struct Case {
  std::string script;
  std::string expected;
};

const std::string prelude = "(set-logic QF_LIA) (declare-const x Int) (declare-fun p () Bool)";

void expect_outcomes(std::initializer_list<Case> cases, const std::string& before = prelude) {
  for (const auto& [script, expected] : cases) {
    EXPECT_EQ(outcome<Unchecked>(before + script), expected) << script;
    EXPECT_EQ(outcome<Checked>(before + script), expected) << script;
  }
}

// The whole text is read before anything runs, so the unclosed parenthesis at column 10 keeps even
// (echo a) from printing. exit works the other way: what follows it is read but not run, else
// check-sat would complain about the absent logic.
TEST(Commands, SessionCommands) {
  // Within a string, a doubled quote stands for one quote. 4294967297 is 2^32 + 1, which would
  // turn into the acceptable cardinality 1 if it were cut to 32 bits before the range check.
  expect_outcomes(
      {
          {"; nothing", ""},
          {R"((echo "a ""b"" | @[%s"))", "a \"b\" | @[%s\n"},
          {"(set-option :x 6) (set-option :x 7) (get-option :x) (get-option :y)",
           "7\nother: Not_found"},
          {"(set-info :source |two words|) (set-info :source) (get-info :source)", "two words\n"},
          {"(echo a) (exit) (echo b) (check-sat)", "a\n"},
          {"(echo a) (echo b", "other: Syntax error at line 1, column 10: unclosed parenthesis"},
          {"check-sat", "I doubt that this is an SMT2 instruction: check-sat"},
          {"(declare-datatypes)", "Norvi does not support declare-datatypes"},
          {"(declare-sort S 1)", "Norvi only treats uninterpreted types of arity 0"},
          {"(declare-sort S 0 5 6)", "Wrong form of cardinality for uninterpreted type"},
          {"(declare-sort S 0 4294967297)", "4294967297 is not between 0 and 2147483647"},
          {"(define-fun f (x) Int x)",
           "List of variables in a define-fun should be list of pairs, not x"},
          {"(push 1)",
           "You need an instruction (set-logic ...) or (new-context ...) before instruction "
           "\n(push 1)"},
      },
      "");
}

TEST(Commands, DeclarationsAndDefinitions) {
  // f binds its parameters in order, so (f 5 3) is 5 - 3 = 2. (= 2 2) is the same as true, so both
  // applications of g are equal and cannot be distinct. A defined sort wins over the built-in Int,
  // which is why b can be asserted. S has two elements, enough for a and b to differ but not for
  // a, b and c.
  expect_outcomes(
      {
          {"(define-fun f ((a Int) (b Int)) Int (- a b)) (check-sat) (get-value (f 5 3))",
           "sat\n2\n"},
          {"(declare-fun g (Int Bool) Int) (assert (distinct (g 1 true) (g 1 (= 2 2)))) "
           "(check-sat)",
           "unsat\n"},
          {"(define-sort Int () Bool) (declare-const b Int) (assert b) (check-sat)", "sat\n"},
          {"(declare-sort S 0 2) (declare-const a S) (declare-const b S) (declare-const c S)"
           "(assert (distinct a b)) (check-sat) (assert (distinct a b c)) (check-sat)",
           "sat\nunsat\n"},
      },
      "(set-logic all)");
}

TEST(Commands, AssertionsAndChecks) {
  // An assert takes several formulas or none. With x > 2 and x < 4 the model has no choice but x =
  // 3. push 2 and pop 1 leave one level open, so pop 2 asks for too much. Assumptions last for one
  // check: the core names p alone, since (= x 1) takes no part in the conflict, and the next check
  // without assumptions is sat again. In |1| the bars make a symbol, so push does not accept it as
  // a number.
  expect_outcomes({
      {"(assert (> x 2) (< x 4) p) (assert) (check-sat) (get-model) (get-value (- x) (not p))",
       "sat\nx := 3,\np := true\n(- 3),\nfalse\n"},
      {"(assert p) (push 2) (assert (not p)) (check-sat) (pop 1) (check-sat) (get-assertions) "
       "(pop 2)",
       "unsat\nsat\n,\np\nother: Norvi2.Ext.PopLastLevel"},
      {"(assert false) (reset-assertions) (check-sat)", "sat\n"},
      {"(assert (not p)) (check-sat-assuming (= x 1) p) (get-unsat-core) (check-sat-assuming)",
       "unsat\np\nsat\n"},
      {"(assert (> x 2)) (check-sat-assuming-model (x p) (3 true)) (get-value x p)",
       "sat\n3,\ntrue\n"},
      {"(check-sat-assuming-model (x) (1 2))",
       "other: check-sat-assuming-model needs one value for each term"},
      {"(get-proof)", "Norvi produces no proof"},
      {"(get-assignment)", "Not sure how to treat get-assignment"},
      {"(get-unsat-assumptions)", "Not sure how to treat get-unsat-assumptions"},
      {"(push 1 (a |b c|))", "Not part of SMT2:\nhead is\n push\nwith arguments\n 1,\n (a |b c|)"},
      {"(push x)", "other: not an integer: x"},
      {"(push |1|)", "other: not an integer: |1|"},
      {"(context 5 (push 1))", "No live context with id 5 for instruction (context 5 (push 1))"},
  });
}

TEST(Commands, CoresAndInterpolantsWriteNamesAsSmtLibDoes) {
  // let is a reserved word and #b1 would read as a bit-vector constant, so both need their bars
  // again when a core is printed.
  expect_outcomes({
      {"(declare-const |let| Bool) (declare-const |#b1| Bool) (assert (not |let|) |#b1|)"
       "(check-sat-assuming |let|) (get-unsat-core) (check-sat-assuming (not |#b1|))"
       "(get-unsat-core)",
       "unsat\n|let|\nunsat\n(not |#b1|)\n"},
  });
  // The interpolant follows from the assertions and is false in the given model, where let is
  // true.
  expect_outcomes(
      {
          {"(declare-const |let| Bool) (assert (not |let|))"
           "(check-sat-assuming-model (|let|) (true)) (get-unsat-model-interpolant)",
           "unsat\n(not |let|)\n"},
      },
      "(set-logic mcsat)");
}

TEST(Commands, AQuotedSymbolIsANameAndAStringNoTerm) {
  // Bars turn a numeral into a name: |0| is looked up among the symbols and never taken for the
  // number, so it fails until it is declared. Once it equals 1 and |a b| equals 3, their sum is 4.
  // Around a plain name the bars change nothing, so |x| and x are one symbol. The failing rows end
  // before their echo, which shows that a failure stops the script.
  expect_outcomes({
      {"(assert (> x |0|)) (check-sat) (echo after)",
       "|0| is not a declared symbol, nor a bitvector/rational/float constant"},
      {"(assert (> x |-5|)) (check-sat) (echo after)",
       "|-5| is not a declared symbol, nor a bitvector/rational/float constant"},
      {"(assert (< x \"5\")) (check-sat) (echo after)",
       "Norvi does not support string literals: \"5\""},
      {"(assert |true| (= |x| 4)) (check-sat) (get-value |x| x)", "sat\n4,\n4\n"},
      {"(declare-const |0| Int) (declare-const |a b| Int) (assert (= |0| 1) (= |a b| 3))"
       "(check-sat) (get-value |0| (+ |0| |a b|))",
       "sat\n1,\n4\n"},
      {"(|assert| p)", "I doubt that this is an SMT2 instruction: (|assert| p)"},
      {"(declare-const \"y\" Int)",
       "Not part of SMT2:\nhead is\n declare-const\nwith arguments\n \"y\",\n Int"},
  });
  // This prelude declares nothing, so the printed model holds just the two names of the script.
  expect_outcomes(
      {
          {"(declare-const |0| Int) (declare-const |a b| Int) (assert (= |0| 1) (= |a b| 3))"
           "(check-sat) (get-model)",
           "sat\n|0| := 1,\n|a b| := 3\n"},
      },
      "(set-logic QF_LIA)");
  // A quoted symbol has no escape for a backslash, so such a name could not be written back. The
  // declaration itself is refused, and the echo after it never runs.
  const Transcript backslash = run_script(prelude + "(declare-const |a\\b| Int) (echo after)");
  EXPECT_TRUE(backslash.failure.ends_with("(\"SMT-LIB cannot write the name a\\b\")"))
      << backslash.failure;
  EXPECT_EQ(backslash.out, "");
}

TEST(Commands, InterpolantsAndIrrationalValues) {
  expect_outcomes(
      {
          {"(assert (not p)) (check-sat-assuming-model (p) (true)) (get-unsat-model-interpolant)",
           "unsat\n(not p)\n"},
      },
      "(set-logic mcsat) (declare-const p Bool)");
  // r squared is exactly 2, but r is irrational and its printed form is not fixed here. "sat\n2\n"
  // has 6 characters and an empty value line would make 7, so more than 7 means that some value
  // was printed.
  const Transcript root = run_script<Checked>(
      "(set-logic QF_NRA) (declare-const r Real) (assert (= (* r r) 2)) (check-sat)"
      "(get-value (* r r)) (get-value r)");
  EXPECT_EQ(root.failure, "");
  EXPECT_TRUE(root.out.starts_with("sat\n2\n") && root.out.size() > 7) << root.out;
}

TEST(Commands, AModelIsThatOfTheLastCheckOnTheContextAddressed) {
  const std::string none = "get-value needs a check that answered sat on the current assertions";
  // new-context does not switch to the context it makes: plain commands still go to the first one,
  // and (context 1 ...) redirects a single command. Each context keeps its own model, so x is 1 in
  // one and 2 in the other. A model is gone once its level is popped or a later check answers
  // unsat, and get-value must then refuse instead of answering from the old model.
  expect_outcomes({
      {"(check-sat-assuming (= x 1)) (get-value x) (check-sat-assuming (= x 2)) (get-value x)",
       "sat\n1\nsat\n2\n"},
      {"(new-context) (assert (= x 1)) (context 1 (assert (= x 2))) (check-sat)"
       "(context 1 (check-sat)) (get-value x) (context 1 (get-value x)) (get-value x)",
       "sat\nsat\n1\n2\n1\n"},
      {"(get-value x)", none},
      {"(new-context) (check-sat) (context 1 (get-value x))", "sat\n" + none},
      {"(check-sat) (get-value 1) (check-sat-assuming false) (get-value x)",
       "sat\n1\nunsat\n" + none},
      {"(push 1) (check-sat) (get-value 1) (pop 1) (get-value x)", "sat\n1\n" + none},
      {"(check-sat) (get-unsat-core)",
       "sat\nget-unsat-core needs a check that answered unsat on the current assertions"},
  });
}

TEST(Commands, ResetStartsAfresh) {
  // reset forgets the logic, the declarations and the sorts, which is why the first script repeats
  // the prelude before it uses x again.
  expect_outcomes({
      {"(check-sat) (get-value 1) (reset)" + prelude + "(assert (= x 4)) (check-sat) (get-value x)",
       "sat\n1\nsat\n4\n"},
      {"(reset) (new-context) (assert p)",
       "p is not a declared symbol, nor a bitvector/rational/float constant"},
      {"(declare-sort S 0) (reset) (declare-const s S)", "ParseType.atom does not understand: S"},
  });
}

TEST(Commands, WhatTheLibraryRefusesNeverSucceeds) {
  for (const std::string command :
       {"(assert x)", "(assert p (+ x p))", "(check-sat-assuming x)", "(declare-sort S 0 0)",
        "(declare-const v (_ BitVec 0))", "(define-sort S () (Tuple))"}) {
    // Without checks, a refused command yields a mere sentinel. The run must still end there, so
    // the check-sat behind it prints nothing.
    const Transcript unchecked = run_script<Unchecked>(prelude + command + "(check-sat)");
    EXPECT_EQ(unchecked.out, "") << command;
    // Compared before the checked run below, because that run fails too and writes the shared
    // error report anew.
    EXPECT_EQ(unchecked.failure, Unchecked::ErrorPrint::string()) << command;
    EXPECT_NE(outcome<Checked>(prelude + command).find("NorviException"), std::string::npos);
  }
  // A quantifier does not belong to QF_LIA. The check answers with an error status, which is
  // printed like any other answer and does not count as a failure.
  EXPECT_EQ(outcome(prelude + "(assert (forall ((y Int)) (< x y))) (check-sat)"),
            "`STATUS_ERROR\n");
}

TEST(Commands, VerbosityAddsMessagesAndTraces) {
  // The count in the last line is that of the top-level expressions, so it must change along with
  // the script.
  const std::string start = std::string("Now initialising Norvi version ") + norvi_version +
                            "\nInit done\nLoading sexps done: 2 of them were found.\n";
  const std::string script = "(set-info :a) (define-fun c () Int (+ (- 1) 2))";
  EXPECT_EQ(run_script(script, 1).out, start + "Silently ignoring set-info\n");
  // Level 3 also repeats each command and traces the compound terms from the outside in. Atoms
  // such as 2 leave no trace.
  EXPECT_EQ(run_script(script, 3).out,
            start +
                "(set-info :a)\nSilently ignoring set-info\n(define-fun c () Int (+ (- 1) 2))\n"
                "Parsing (+ (- 1) 2)\nParsing (- 1)\n");
}

}  // namespace
}  // namespace Norvi2::SMT2
