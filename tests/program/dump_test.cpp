#include "program.hpp"

namespace {

namespace fs = std::filesystem;

const std::string script =
    "(set-logic LIA) (declare-const x Int)\r\n"
    "(assert (forall ((y Int)) (or (< y 0) (< x y)))) (check-sat) (assert (> x 77)) (check-sat)";

class Dumps : public Program {
 protected:
  Dumps() {
    fs::create_directories(directory_ / "out/good");
    fs::create_directories(directory_ / "out/SMT_exc");
  }

  // The two engines are asked differently.
  bool ends_on_mcsat(const std::string& problem, const std::string& options) const {
    answers(problem, options + " -filedump out");
    return contains(read("out/good/a.trace.smt2"), "(check-sat-assuming-model");
  }
};

TEST_F(Dumps, SuccessLeavesTheInputAndTheLastTrace) {
  write("out/good/a.smt2", std::string(5000, ';'));
  const std::string writing = "Writing trace to out/good/a.trace.smt2\n";
  EXPECT_EQ(answers(script, "-filedump out"), "sat\nunsat\n" + writing + writing);
  EXPECT_EQ(read("out/good/a.smt2"), script);
  const std::string trace = read("out/good/a.trace.smt2");
  EXPECT_TRUE(
      trace.starts_with("(set-option :produce-unsat-model-interpolants true) \n"
                        "(set-logic QF_LIA) \n"
                        "(declare-fun x () Int) \n"
                        "(declare-fun trig2 () Bool) \n"
                        "(declare-fun name2 () Bool) \n"
                        "(declare-fun y!2 () Int) \n"))
      << trace;
  EXPECT_TRUE(contains(trace, "(check-sat)"));
  EXPECT_TRUE(fs::is_empty(directory_ / "out/SMT_exc"));
}

TEST_F(Dumps, AnInterpreterErrorLeavesOnlyTheInput) {
  const Outcome outcome = solve("(check-sat)", "-filedump out/");
  EXPECT_TRUE(fails_with(outcome, "Norvi_SMT2_exception"));
  EXPECT_EQ(outcome.out,
            "SMT2 error: You need to have (set-logic ...) before (check-sat)\nBacktrace is:\n");
  EXPECT_EQ(read("out/SMT_exc/a.smt2"), "(check-sat)");
  EXPECT_TRUE(fs::is_empty(directory_ / "out/good"));
}

TEST_F(Dumps, AScriptSurvivesBeingItsOwnCopy) {
  write("out/good/a.smt2", script);
  EXPECT_EQ(run("-filedump out ./out/good/a.smt2").status, 0);
  EXPECT_EQ(read("out/good/a.smt2"), script);
}

TEST_F(Dumps, AFileThatCannotBeWrittenIsAFailure) {
  EXPECT_TRUE(fails_with(solve(script, "-filedump nowhere"), "nowhere/good/a.smt2"));
  for (const char* file : {"out/good/a.trace.smt2", "out/good/a.smt2"}) {
    fs::remove(directory_ / file);
    fs::create_symlink("/dev/full", directory_ / file);
    EXPECT_TRUE(fails_with(solve(script, "-filedump out"), file));
  }
}

TEST_F(Dumps, OnlyBVRunsOnCdclTUnlessForced) {
  const auto problem = [](const std::string& logic) {
    return "(set-logic " + logic + ") (assert (forall ((x (_ BitVec 2))) (= x #b00))) (check-sat)";
  };
  EXPECT_FALSE(ends_on_mcsat(problem("BV"), ""));
  EXPECT_TRUE(ends_on_mcsat(problem("BV"), "-mcsat"));
  EXPECT_TRUE(ends_on_mcsat(problem("QF_BV"), ""));
  EXPECT_FALSE(ends_on_mcsat(problem("QF_BV"), "-cdclT"));
}

TEST_F(Dumps, TheTimeSwitchRescuesAGameThatCdclTCannotEnd) {
  // The reasons that CDCL(T) gives hold for one real each.
  const std::string endless =
      "(set-logic LRA) (declare-const a Real)"
      "(assert (forall ((x Real)) (exists ((y Real)) (and (< a y) (< y x))))) (check-sat)";
  EXPECT_TRUE(ends_on_mcsat(endless, "-cdclT-mcsat 1 -cdclT"));
}

}  // namespace
