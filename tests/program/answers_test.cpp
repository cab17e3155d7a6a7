/*
 * Runs whole scripts through the solver and compares what it prints with answers known beforehand.
 * Most scripts are written by hand around one difficulty, such as nested quantifiers, division by
 * zero, huge degrees or deep nesting. The last test draws random sentences instead:
 * RandomSentences builds the text of a formula together with a closure that evaluates it, so that
 * enumeration over a small range gives the expected answer without the solver.
 */
#include <algorithm>
#include <functional>
#include <random>

#include "program.hpp"

namespace {

using Answers = Program;

std::string repeat(const std::string& text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

TEST_F(Answers, TheExamplesAreAnsweredAsTheySay) {
  // The whole output is compared, values included, so an example must keep printing the same model
  // and not just the same verdict.
  const std::pair<std::string, std::string> cases[] = {{"lra", "unsat\n"},
                                                       {"nra", "unsat\n"},
                                                       {"lia", "sat\namount := 7\n"},
                                                       {"nia", "sat\n29\n"},
                                                       {"bv", "sat\ninverse := #b10101011\n"}};
  for (const auto& [name, output] : cases)
    EXPECT_EQ(run(EXAMPLES "/" + name + ".smt2").out, output);
}

TEST_F(Answers, WhatAParentHasChosenStaysChosen) {
  // Each script is a list of commands put after the common declarations below. In the first, any a
  // of at least 4 will do, since x stays below 4. In the one with small, the definition amounts to
  // m < 1, so f has to be below 1 at 0 and not at 1, which contradicts their equality.
  const struct {
    std::string logic, script, answer;
  } cases[] = {
      // A counter-example found for one divisor says nothing of the others.
      {"NRA", "(assert (> a 0) (forall ((x Real)) (=> (< 0 x 4) (< (/ x a) 1))))", "sat"},
      // Division by zero is one function throughout.
      {"NRA", "(assert (forall ((x Real)) (=> (= x 1) (= (/ x 0) 5))) (= (/ 1 0) 6))", "unsat"},
      {"NRA", "(assert (= p (forall ((x Real)) (=> (= x 1) (= (/ x 0) 5)))) (or p (= (/ 1 0) 5)))",
       "sat"},
      {"NIA",
       "(assert (= p (forall ((n Int)) (=> (< 0 n 3) (= (div n 0) n))))"
       "(or p (= (div 1 0) 1 (- (div 2 0) 1))))",
       "sat"},
      // So is a declared function, at any depth.
      {"LIA", "(assert (forall ((n Int)) (=> (< 0 n 3) (> (f n) 0))) (< (f 2) 0))", "unsat"},
      {"LIA",
       "(assert (= p (forall ((n Int)) (=> (< 0 n 3) (> (f n) 0))))"
       "(or p (and (> (f 1) 0) (> (f 2) 0))))",
       "sat"},
      {"LIA",
       "(assert (forall ((m Int)) (=> (< 0 m 3) (= (> m 1)"
       "(forall ((n Int)) (=> (= n m) (> (f n) 0)))))))",
       "sat"},
      {"LIA",
       "(define-fun small ((m Int)) Bool (forall ((n Int)) (=> (< 0 n 3) (< m n))))"
       "(assert (small (f 0)) (not (small (f 1))) (= (f 0) (f 1)))",
       "unsat"},
      {"LIA", "(declare-sort S 0 2) (assert (forall ((s S) (t S)) (= s t)))", "unsat"},
  };
  for (const auto& [logic, script, answer] : cases) {
    EXPECT_EQ(answers("(set-logic " + logic + ") (declare-const a Real) (declare-const p Bool)" +
                      "(declare-fun f (Int) Int)" + script + "(check-sat)"),
              answer + "\n")
        << script;
  }
}

// By values alone, each of these would take billions of refutations.
TEST_F(Answers, InvertingALiteralRefutesAllCandidatesAtOnce) {
  std::filesystem::create_directories(directory_ / "good");
  // For each a some x makes the two sides equal, so all three claims are false: x is a - 5 in the
  // first, the complement of a * a in the second and -a in the third. At 32 bits, a alone has over
  // four billion values.
  for (const std::string claim : {"(distinct (bvadd x #x00000005) a)",
                                  "(distinct (concat (bvnot x) a) (concat (bvmul a a) a))",
                                  "(distinct (bvor x a) (bvor a (bvneg a)))"}) {
    const std::string output = answers(
        "(set-logic BV) (declare-const a (_ BitVec 32)) (assert (forall ((x (_ BitVec 32))) " +
            claim + ")) (check-sat)",
        "-filedump .");
    EXPECT_TRUE(output.starts_with("unsat\n")) << claim;
    // The verdict would be the same if values were refuted one by one; the short trace is what
    // shows that they were not.
    EXPECT_LT(std::ranges::count(read("good/a.trace.smt2"), '\n'), 100) << claim;
  }
}

// The witness for the quotient need not be a remainder by 5, and then the refutation says nothing.
TEST_F(Answers, ACandidateThatEvadesItsRefutationIsRefutedByValues) {
  // With a = 1 and b = 5 the claim says that x modulo 5 is at most 1, which x = 2 refutes. A
  // quotient of 7 would refute it too, but no x has 7 as its remainder by 5.
  EXPECT_EQ(answers("(set-logic BV) (declare-const a (_ BitVec 8)) (declare-const b (_ BitVec 8))"
                    "(assert (= a #x01) (= b #x05)"
                    "(forall ((x (_ BitVec 8))) (bvule (bvudiv (bvurem x b) a) a))) (check-sat)"),
            "unsat\n");
}

// x^3 - 3x + 1 changes sign between -2 and -1, 0 and 1, 1 and 2. Z3 refutes its three roots in
// order, in any of the orders of its variables, and only our own search shows them.
TEST_F(Answers, ThreeRootsOfACubicCanBeOrdered) {
  // Says only that a, b and c are roots, which one root could satisfy three times over. The order
  // added in each script forces them to be distinct.
  std::string roots;
  for (const char* x : {"a", "b", "c"})
    roots += std::string("(= (+ (* ") + x + " " + x + " " + x + ") (* (- 3) " + x + ") 1) 0)";
  const std::string declared =
      "(declare-const a Real) (declare-const b Real) (declare-const c Real)";
  EXPECT_EQ(answers("(set-logic QF_NRA)" + declared + "(assert (and " + roots +
                    "(< a b) (< b c))) (check-sat)"),
            "sat\n");
  EXPECT_EQ(answers("(set-logic NRA) (assert (exists ((a Real) (b Real) (c Real)) (and " + roots +
                    "(> a b) (> b c)))) (check-sat)"),
            "sat\n");
  // Here the order holds only under p, so it takes effect through the assumption and not through
  // an assertion.
  EXPECT_EQ(answers("(set-logic QF_NRA)" + declared +
                    "(declare-const p Bool) (new-context) (context 0 (assert (and " + roots +
                    "(=> p (and (< a b) (< b c)))))) (context 0 (check-sat-assuming (p)))"),
            "sat\n");
}

// Solving for x multiplies y to the power 2^29 + 1 by y to the power 2^29, past the library's
// degree. With y = 2 both are zero at 4 bits, and a quotient by zero is never zero.
TEST_F(Answers, AProductPastTheLibrarysDegreeLeavesTheVariableToValues) {
  // Each let squares the one before, so q29 is y to the power 2^29 after 29 multiplications. The
  // 30 parentheses appended below close q0 to q29.
  std::string squares = "(let ((q0 y)) ";
  for (int i = 1; i <= 29; ++i)
    squares += "(let ((q" + std::to_string(i) + " (bvmul q" + std::to_string(i - 1) + " q" +
               std::to_string(i - 1) + "))) ";
  EXPECT_EQ(
      answers("(set-logic BV) (assert (forall ((y (_ BitVec 4))) (exists ((x (_ BitVec 4))) " +
              squares + "(= (bvudiv x (bvmul q29 y)) q29)" + std::string(30, ')') +
              "))) (check-sat)"),
      "unsat\n");
}

TEST_F(Answers, DepthAndSharingAreNoObstacle) {
  const auto answer = [&](const std::string& formula) {
    return answers("(set-logic LRA) (declare-const a Real) (declare-const p Bool) (assert " +
                   formula + ") (check-sat)");
  };
  const auto nested = [](const std::string& opening, const std::string& core, int depth) {
    // Counts what one opening leaves unclosed, so that the core can be followed by the right
    // number of parentheses. "(and (< a 1) (or p " opens three and closes one, which at depth
    // 50,000 leaves 100,000 to close.
    const int unclosed = std::ranges::count(opening, '(') - std::ranges::count(opening, ')');
    return repeat(opening, depth) + core + std::string(unclosed * depth, ')');
  };
  EXPECT_EQ(answer(nested("(and (< a 1) (or p ", "(> a 2)", 50'000)), "sat\n");
  // With p false each disjunction passes the demand on to the next level, down to x > 2, which
  // fails for some x. The solver has to get through all the levels to see it.
  EXPECT_EQ(answer("(forall ((x Real)) " + nested("(and (< a 1) (or p ", "(> x 2)", 50'000) +
                   ") (not p)"),
            "unsat\n");
  // Each level binds x anew, so the core speaks of the innermost one. There x < a or x >= a always
  // holds, while the strict variant below fails at x = a.
  EXPECT_EQ(answer(nested("(forall ((x Real)) (or (< x a) ", "(>= x a)", 1000)), "sat\n");
  EXPECT_EQ(answer(nested("(forall ((x Real)) (or (< x a) ", "(> x a)", 1000)), "unsat\n");
  // Each let uses the previous q twice, so the formula written out as a tree would hold 2^200
  // copies of the first. That one is false, and so is each q built on it.
  EXPECT_EQ(answer("(let ((q (forall ((x Real)) (< x a)))) " +
                   nested("(let ((q (ite p (and q (< a 1)) (and q (< a 2))))) ", "q", 200) + ")"),
            "unsat\n");
}

// Sentences over Booleans and the integers 0 to 2, with their truth by enumeration.
class RandomSentences {
 public:
  using Values = std::vector<int>;
  // The same formula twice: as SMT-LIB text and as a predicate on values, where v[i] belongs to
  // the variable named "v" and i. A predicate may extend the vector while it runs but must leave
  // it as it was.
  struct Formula {
    std::string text;
    std::function<bool(Values&)> holds;
  };

  // The first two variables are the script's constants.
  Formula formula(int depth) {
    if (depth == 0) return atom();
    if (below(2)) return quantified(depth);
    const Formula a = formula(depth - 1), b = formula(depth - 1);
    const int op = below(3);
    const char* const names[] = {"and", "or", "xor"};
    // The count of true operands decides all three: with one of two true, "and" fails while "or"
    // and "xor" hold. The closure copies a and b, as it outlives this call.
    return {std::string("(") + names[op] + " " + a.text + " " + b.text + ")", [=](Values& v) {
              const int count = a.holds(v) + b.holds(v);
              return op == 0 ? count == 2 : op == 1 ? count > 0 : count == 1;
            }};
  }

 private:
  int below(int n) { return static_cast<int>(random_() % n); }
  static std::string name(int i) { return "v" + std::to_string(i); }
  // Gives a Boolean the number that the evaluation stores for it, so atoms can compare variables
  // of either sort.
  std::string number(int i) const { return is_bool_[i] ? "(ite " + name(i) + " 1 0)" : name(i); }

  Formula atom() {
    // The left operand is one of the two newest variables, which makes it likely that the
    // innermost quantifiers matter. This needs at least two variables in scope, and the two
    // constants guarantee them.
    const int n = std::ssize(is_bool_), i = n - 1 - below(2), j = below(n), gap = below(2);
    const bool equal = below(2);
    return {
        (equal ? "(= " : "(< ") + number(i) + " (+ " + number(j) + " " + std::to_string(gap) + "))",
        [=](Values& v) { return equal ? v[i] == v[j] + gap : v[i] < v[j] + gap; }};
  }

  Formula quantified(int depth) {
    const bool is_bool = below(3) == 0, universal = below(2);
    const std::string x = name(std::ssize(is_bool_));
    // The variable is in scope only while its body is drawn. Its index is thus the number of
    // variables around it, which is also where the evaluation pushes its value; sibling
    // quantifiers reuse the name.
    is_bool_.push_back(is_bool);
    const Formula body = formula(depth - 1);
    is_bool_.pop_back();
    const std::string binder = " ((" + x + (is_bool ? " Bool)) " : " Int)) ");
    // Confines an integer to 0, 1 and 2 in the text as well, as a premise under forall and as a
    // conjunct under exists. Without it the sentence would range over all integers and enumeration
    // would prove nothing.
    const std::string range = is_bool ? " true " : " (<= 0 " + x + " 2) ";
    return {(universal ? "(forall" + binder + "(=>" : "(exists" + binder + "(and") + range +
                body.text + "))",
            [=](Values& v) {
              bool result = universal;
              // Tries the values in turn at the end of v and stops at the first that settles the
              // matter: a false body for forall, a true one for exists. The body restores v, so
              // v.back() is again this variable when it is incremented.
              for (v.push_back(0); v.back() < (is_bool ? 2 : 3) && result == universal; ++v.back())
                result = body.holds(v);
              v.pop_back();
              return result;
            }};
  }

  std::mt19937 random_{1};
  // Must agree with the declarations that open the script: v0 is Bool and v1 is Int.
  std::vector<bool> is_bool_ = {true, false};
};

TEST_F(Answers, AgreeWithEnumeration) {
  std::string script = "(declare-const v0 Bool) (declare-const v1 Int) (assert (<= 0 v1 2))";
  std::string expected;
  RandomSentences sentences;
  for (int i = 0; i < 150; ++i) {
    const auto formula = sentences.formula(5);
    script += "(push 1) (assert " + formula.text + ") (check-sat) (pop 1)\n";
    bool satisfiable = false;
    // The six values of k cover both Booleans and the integers 0 to 2: k = 5 stands for v0 true
    // and v1 = 2.
    for (int k = 0; k < 6; ++k) {
      RandomSentences::Values values = {k % 2, k / 2};
      satisfiable |= formula.holds(values);
    }
    expected += satisfiable ? "sat\n" : "unsat\n";
  }
  // All 150 sentences go through one run per setting, each in its own push and pop, so a leftover
  // from one would also show in the answers after it.
  for (const char* options : {"", "-cdclT", "-under 9"})
    EXPECT_EQ(answers("(set-logic LIA)" + script, options), expected) << options;
  EXPECT_EQ(answers("(set-logic LRA)" + script), expected);
}

}  // namespace
