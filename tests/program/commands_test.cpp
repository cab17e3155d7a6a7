/*
 * Feeds sequences of SMT-LIB commands to the program and checks what they print and how they fail.
 * The scripts start from x_is_3, whose assertions force x to be 3 and p to be true, so models and
 * values are known exactly. Failures come in two kinds: interpreter errors, which also print a
 * message on standard output, and others, which leave nothing there but the earlier answers.
 */
#include "program.hpp"

namespace {

using Commands = Program;

// It has a quantifier, so that a check-sat leaves contexts of the game behind.
const std::string x_is_3 =
    "(set-logic LRA) (declare-const x Real) (declare-fun p () Bool)"
    "(assert (forall ((y Real)) (= (< y x) (< y 3))) p)";

TEST_F(Commands, ActOnTheAssertionsOfTheScript) {
  // Where x > 3 is asserted, "sat" means that the assertions of x_is_3 are gone and "unsat" that
  // they still hold. In the case with (push 3), not p sits on the third level, so (pop 0) leaves
  // it in place and (pop 2) removes it. After (reset-assertions) x can still be used, whereas
  // (reset) also frees the names, so p can return as an Int.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"(check-sat) (assert (> x 3)) (check-sat)", "sat\nunsat\n"},
      {"(push 1) (assert (> x 3)) (check-sat) (pop 1) (check-sat)", "unsat\nsat\n"},
      {"(push 3) (assert (not p)) (push 1) (pop 1) (pop 0) (check-sat) (pop 2) (check-sat)",
       "unsat\nsat\n"},
      {"(assert) (assert p (not p)) (check-sat) (reset-assertions) (assert (> x 3)) (check-sat)",
       "unsat\nsat\n"},
      {"(check-sat) (reset) (set-logic LIA) (declare-const p Int) (assert (< 3 p 5)) (check-sat)"
       "(get-model)",
       "sat\nsat\np := 4\n"},
      {"(check-sat) (get-model) (get-value (+ x 1) p)", "sat\nx := 3,\np := true\n4,\ntrue\n"},
      {"(define-fun c () Int 3) (define-fun t () Bool true) (check-sat) (get-model) (get-value c "
       "p)",
       "sat\nx := 3,\np := true\n3,\ntrue\n"},
      {"(push 1) (declare-const z Int) (pop 1) (declare-const z Bool) (assert z) (check-sat)"
       "(get-model)",
       "sat\nx := 3,\np := true,\nz := true\n"},
      {"(declare-const |0| Real) (assert (> |0| 0) (let ((|0.5| 1) (|#b1| #b0))"
       "(and (> |0.5| 0.5) (distinct |#b1| #b1)))) (check-sat)",
       "sat\n"},
      {"(set-option :a) (set-info :a b) (get-info :a) (exit) (check-sat)", "b\nsat\n"},
      {"(check-sat) (new-context) (context 0 (assert false)) (context 0 (check-sat)) (check-sat)",
       "sat\nunsat\nsat\n"},
      {"(echo a) (set-logic lra) (assert false) (check-sat)", "a\nUnknown logic: lra\nunsat\n"},
  };
  for (const auto& [commands, output] : cases)
    EXPECT_EQ(answers(x_is_3 + commands), output) << commands;
}

TEST_F(Commands, WhatCannotBeAnsweredIsAnInterpreterError) {
  for (const char* command :
       {"(assert (> x 0)) (get-model)", "(push 1) (get-value x)",
        "(assert false) (check-sat) (get-model)", "(get-value (forall ((y Real)) (< y x)))",
        "(context 0 (pop 1))", "(context 1 (get-model))", "(new-context) (check-sat-assuming p)",
        "(new-context) (check-sat-assuming-model (x) (1))", "(new-context) (get-assertions)",
        "(get-unsat-core)", "(assert x)", "(assert (and p (< p 1)))",
        "(declare-const v (_ BitVec 0))", "(reset) (assert p)", "(check-sat 1)"}) {
    // The command stands between a check that succeeds and an echo: "sat" must survive the error,
    // and the echo must not run. The earlier check also leaves a model behind, which a later
    // assert or push has to invalidate, even when x > 0 already follows from x = 3.
    const Outcome outcome = solve(x_is_3 + "(check-sat)" + command + "(echo reached)");
    EXPECT_TRUE(fails_with(outcome, "Norvi_SMT2_exception")) << command;
    EXPECT_TRUE(outcome.out.starts_with("sat\n"));
    EXPECT_TRUE(contains(outcome.out, "\nSMT2 error: "));
    EXPECT_FALSE(contains(outcome.out, "reached"));
  }
}

TEST_F(Commands, AQuotedSymbolIsANameAndAStringNoTerm) {
  // |true| and |x| mean the same as without bars, while |0| is a name and not the number. It
  // equals x + 1 = 4, and the quantifier then requires |a b| to be at least 4.
  const std::string works =
      "(declare-const |0| Real) (declare-const |a b| Real) (assert |true| (= |x| 3))"
      "(assert (= |0| (+ x 1)) (forall ((y Real)) (=> (> y |a b|) (> y |0|)))) (check-sat)"
      "(get-model) (get-value |0| (+ |0| |a b|))";
  EXPECT_EQ(answers(x_is_3 + works), "sat\nx := 3,\np := true,\n|0| := 4,\n|a b| := 4\n4,\n8\n");

  const std::pair<std::string, std::string> failures[] = {
      {"(assert (> x |0|))",
       "|0| is not a declared symbol, nor a bitvector/rational/float constant"},
      {"(assert (< x \"5\"))", "Norvi does not support string literals: \"5\""},
  };
  for (const auto& [command, message] : failures) {
    const Outcome outcome = solve(x_is_3 + "(check-sat)" + command + "(check-sat) (echo reached)");
    EXPECT_TRUE(fails_with(outcome, "Norvi_SMT2_exception")) << command;
    // Comparing the whole output also shows that the second check-sat was not answered.
    EXPECT_EQ(outcome.out, "sat\nSMT2 error: " + message + "\nBacktrace is:\n");
  }
}

TEST_F(Commands, OtherFailuresKeepTheEarlierAnswers) {
  // (reset-assertions) drops the pushed levels along with the assertions, so the pop after it has
  // nothing to remove. Equality over an uninterpreted sort fails under a quantifier, also when the
  // sort is hidden inside a tuple.
  const std::pair<std::string, std::string> cases[] = {
      {"(pop 1)", "PopLastLevel"},
      {"(push 2) (reset-assertions) (pop 1)", "PopLastLevel"},
      {"(declare-sort U 0) (assert (forall ((a U) (b U)) (= a b))) (check-sat)", "CannotTreat"},
      {"(declare-sort U 0) (assert (forall ((a (Tuple U Bool)) (b (Tuple U Bool))) (= a b)))"
       "(check-sat)",
       "CannotTreat"},
  };
  for (const auto& [commands, report] : cases) {
    const Outcome outcome = solve(x_is_3 + "(check-sat)" + commands);
    EXPECT_TRUE(fails_with(outcome, report));
    // Exactly the first answer, with no "SMT2 error" line after it.
    EXPECT_EQ(outcome.out, "sat\n");
  }
}

}  // namespace
