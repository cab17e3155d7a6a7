/*
 * Runs the program with various arguments and checks its exit status and both output streams.
 * Three outcomes are told apart: an accepted command line, which gives the answer or the help; a
 * malformed option, which gives status 2 and the usage on the error stream; and a failure reported
 * by name. Most tests share one small script, so a changed answer can only come from the options.
 */
#include "program.hpp"

namespace {

using CommandLine = Program;

// Unsatisfiable, since x = 0 is a counter-example.
const std::string script = "(set-logic LRA) (assert (forall ((x Real)) (> x 0))) (check-sat)";

TEST_F(CommandLine, HelpListsEveryOption) {
  for (const char* option : {"-help", "--help"}) {
    const Outcome outcome = run(option);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(contains(
        outcome.out,
        "QE in Norvi\n"
        "  -under \t\tDesired number of underapproximations in SAT answers (default is 1)\n"
        "  -no_bv_invert \tDisables invertibility conditions for BV (default is false, i.e. "
        "invertibility conditions are computed)\n"
        "  -mcsat \t\tForces usage of MCSAT\n"
        "  -cdclT \t\tForces usage of CDCL(T)\n"
        "  -cdclT-mcsat X \tIn BV: tries CDCL(T) for up to X seconds, then switches to MCSAT; no "
        "effect if logic is not BV\n"
        "  -trace trace pattern with verbosity level (default is: don't trace anything)\n"
        "  -step step through last trace (default is false)\n"
        "  -filedump Dump file in case of error: if so, give path prefix (default is no file "
        "dump)\n"));
  }
}

TEST_F(CommandLine, AcceptedOptionsLeaveTheAnswerAlone) {
  // The third entry sets a time limit, then a limit of 0, and then -cdclT. It has to be accepted,
  // although -cdclT followed by a limit of 5 is refused further down. The pattern is quoted to
  // keep the shell from expanding it.
  for (const char* options : {"-under 0", "-under -4", "-under 2147483647", "-no_bv_invert",
                              "-cdclT-mcsat 5 -cdclT-mcsat 0 -cdclT", "-step -trace '.*' 9 -step"})
    EXPECT_EQ(answers(script, options), "unsat\n") << options;
}

TEST_F(CommandLine, MistakesShowTheUsage) {
  // Covers an unknown option, missing operands, a number with trailing text and one too large for
  // 32 bits.
  for (const char* options : {"-what", "-under", "-under 1x", "-under 99999999999", "-trace a"}) {
    const Outcome outcome = solve(script, options);
    EXPECT_EQ(outcome.status, 2) << options;
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(contains(outcome.err, "QE in Norvi"));
  }
}

TEST_F(CommandLine, FailuresComeBeforeAnyOutput) {
  // The script is valid and would print "unsat", so the empty output checked below shows that the
  // arguments were rejected before it was run.
  write("a.smt2", script);
  const std::string forced = "Failure(\"Trying to force solver more than once.\")";
  const std::pair<std::string, std::string> cases[] = {
      {"", "Failure(\"Too few arguments in the command\")"},
      {"a.smt2 a.smt2", "Failure(\"Too many arguments in the command\")"},
      {"-mcsat -cdclT a.smt2", forced},
      {"-cdclT -cdclT-mcsat 5 a.smt2", forced},
      {"missing.smt2", "missing.smt2"},
  };
  for (const auto& [arguments, report] : cases) {
    const Outcome outcome = run(arguments);
    EXPECT_TRUE(fails_with(outcome, report));
    EXPECT_EQ(outcome.out, "");
  }
}

TEST_F(CommandLine, LostOutputIsAFailure) {
  // Linux lets /dev/full be opened but fails each write to it as if the disk were full. An answer,
  // an echo and the help text must each turn that into a failure, not a silent success.
  EXPECT_TRUE(fails_with(solve(script, ">/dev/full"), "standard output"));
  EXPECT_TRUE(fails_with(solve("(echo a)", ">/dev/full"), "standard output"));
  EXPECT_TRUE(fails_with(run("-help >/dev/full"), "standard output"));
}

// The address sanitizer cannot start within such a limit.
#ifndef __SANITIZE_ADDRESS__
TEST_F(CommandLine, RunningOutOfMemoryIsReported) {
  std::string number = "(let ((x 12345678901234567890))";
  // Each let squares a number of 64 bits, so after 40 of them x would need about 2^46 bits, far
  // beyond the limit set below. The 42 parentheses close the 41 lets and the assert.
  for (int i = 0; i < 40; ++i) number += " (let ((x (* x x)))";
  write("a.smt2", "(echo before) (assert " + number + " (> x 0)" + std::string(42, ')'));
  const Outcome outcome = run("a.smt2", "ulimit -v 200000 &&");
  EXPECT_TRUE(fails_with(outcome, "Out_of_memory"));
  // What was printed before memory ran out must still arrive.
  EXPECT_EQ(outcome.out, "before\n");
}
#endif

}  // namespace
