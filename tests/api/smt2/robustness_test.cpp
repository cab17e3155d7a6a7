/*
 * Drives whole scripts through run_script, first with very deep or long terms and then with
 * randomly damaged text. The deep cases check the answer, the number of terms left behind or the
 * size of the error output, so that neither a depth limit nor quadratic growth goes unnoticed. The
 * damaged ones need no particular answer, but a run must end in output or in a recorded failure.
 */
#include <iterator>
#include <numeric>
#include <random>

#include "run_script.hpp"

namespace Norvi2::SMT2 {
namespace {

constexpr int depth = 100'000;

std::string nested(const std::string& before, const std::string& core, const std::string& after) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += before;
  text += core;
  for (int i = 0; i < depth; ++i) text += after;
  return text;
}

TEST(Robustness, DepthIsNoLimit) {
  // Each level adds one to an n that starts at 0, so 100,000 levels give 100000. The let terms
  // nest once in the body and once in the binding, and the other two nest in the first and in the
  // last operand.
  for (const std::string& term :
       {nested("(let ((n (+ n 1))) ", "n", ")"), nested("(let ((m ", "n", ")) (+ m 1))"),
        nested("(- ", "n", " -1)"), nested("(+ 1 ", "n", ")")}) {
    EXPECT_EQ(outcome("(new-context) (check-sat) (get-value (let ((n 0)) " + term + "))"),
              "sat\n100000\n");
  }
  // Only the library bounds the depth of a type.
  run_script("(declare-const t " + nested("(Tuple ", "Int", ")") + ")");
  EXPECT_EQ(norvi_error_code(), TOO_MANY_ARGUMENTS);
}

TEST(Robustness, ADeepSumBuildsNoPartialSums) {
  std::string declarations, sum;
  for (int i = 0; i < 1000; ++i) {
    declarations += "(declare-const x" + std::to_string(i) + " Int)";
    sum += "(+ x" + std::to_string(i) + " ";
  }
  // The sums take 1000 of the closing parentheses and define-fun the last. The thousand constants
  // are terms themselves, so keeping the partial sums would come to about 2000 terms, well over
  // the bound of 1100.
  EXPECT_EQ(outcome(declarations + "(define-fun s () Int " + sum + "0" + std::string(1001, ')')),
            "");
  EXPECT_LT(Unchecked::GC::num_terms(), 1100);
}

TEST(Robustness, ADeepFailureIsReportedBriefly) {
  const Transcript transcript =
      run_script("(new-context) (assert " + nested("(not ", "()", ")") + ")");
  EXPECT_EQ(transcript.failure, "I doubt this is in the SMT2 language: ()");
  // The nested term alone is 600,002 characters long, so the bound fails if even one of the outer
  // levels is printed in full.
  EXPECT_LT(transcript.err.size(), 100'000u);
}

// Swapping tokens reaches the interpreter; damaging bytes mostly exercises the reader.
TEST(Robustness, DamagedScriptsEndInAnswersOrFailures) {
  // The stream splits at white space, which is why each parenthesis stands apart. A quoted symbol
  // such as |a b| becomes two tokens, and join puts the space back.
  std::istringstream script(R"( ( set-info :source |a b| ) ( set-logic all ) ( set-logic mcsat )
    ( declare-sort S 0 3 ) ( define-sort W ( ) ( _ BitVec 4 ) ) ( declare-const v W )
    ( declare-fun f ( Int ) ( Tuple Int S ) ) ( declare-const x Int ) ( declare-const p Bool )
    ( define-fun g ( ( y Int ) ) Bool ( < 0 y 2.5 ) ) ( push 1 ) ( echo "hi" )
    ( assert ( let ( ( w ( ( _ extract 1 0 ) v ) ) ) ( bvult ( concat w #b01 ) ( _ bv9 4 ) ) ) )
    ( check-sat ) ( get-model ) ( get-value x ( select 1 ( f 2 ) ) ( _ Const 1 S ) ) ( pop 1 )
    ( context 1 ( assert ( g x ) ) ) ( context 1 ( check-sat-assuming-model ( x ) ( 7 ) ) )
    ( context 1 ( get-unsat-model-interpolant ) ) ( check-sat-assuming p ( not p ) )
    ( get-unsat-core ) ( assert ( exists ( ( z Int ) ) ( = ( store f z ( f x ) ) f ) ) )
    ( get-assertions ) ( reset-assertions ) ( reset ) ( exit ) )");
  const std::vector<std::string> tokens{std::istream_iterator<std::string>(script), {}};
  const auto join = [](const std::vector<std::string>& parts) {
    return std::accumulate(
        parts.begin(), parts.end(), std::string(),
        [](std::string text, const std::string& part) { return std::move(text) + part + ' '; });
  };
  // The undamaged script must succeed, or the failures counted below would say nothing about the
  // damage.
  ASSERT_EQ(run_script(join(tokens)).failure, "");

  std::mt19937 random(1);
  int answered = 0, failed = 0;
  for (int round = 0; round < 600; ++round) {
    std::vector<std::string> changed = tokens;
    std::string& victim = changed[random() % tokens.size()];
    const std::string& other = tokens[random() % tokens.size()];
    // Parentheses are not replaced, and one chosen as the replacement becomes the balanced pair
    // (). The token swap therefore keeps the script well nested, and the reader passes it on.
    if (victim != "(" && victim != ")") victim = other == "(" || other == ")" ? "()" : other;
    std::string text = join(changed);
    // Of every eight rounds, one also overwrites a byte, one also cuts the text short, and six
    // keep the swap alone.
    if (round % 8 == 0) text[random() % text.size()] = static_cast<char>(random());
    if (round % 8 == 1) text.resize(random() % text.size());
    const Transcript transcript =
        round % 3 ? run_script<Unchecked>(text) : run_script<Checked>(text);
    ++(transcript.failure.empty() ? answered : failed);
  }
  // Both counts must be positive, since a run in which everything failed, or nothing did, would
  // have exercised one path alone.
  EXPECT_GT(answered, 0);
  EXPECT_GT(failed, 0);
}

}  // namespace
}  // namespace Norvi2::SMT2
