/*
 * Runs the solver with -filedump and checks what it leaves on disk: a copy of the input under good
 * or SMT_exc, and the trace of the last check. The fixture makes both directories before a test
 * body starts, and the tests go through Program's helpers to write a script, run the binary and
 * read the files back. Traces are compared as text or parsed into a session by read_back, and the
 * form of their check commands tells which engine ran.
 */
#include <map>

#include "program.hpp"
#include "smt2/smt2.hpp"

namespace {

namespace fs = std::filesystem;
namespace SMT2 = Norvi2::SMT2;
using Front = SMT2::Make<Norvi2::Ext::WithNoErrorHandling>;
using Format::Sexp;
using Norvi2::Ext::Terms;

// Taking y = 0 forces x < 0, so the first check is sat, with x = -1 for one, and x > 77 makes the
// second unsat. The \r\n makes any change of line ends show when the saved copy is compared.
const std::string script =
    "(set-logic LIA) (declare-const x Int)\r\n"
    "(assert (forall ((y Int)) (or (< y 0) (< x y)))) (check-sat) (assert (> x 77)) (check-sat)";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains `from` is not
  // replaced again. `from` must not be empty, or the loop would never end.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Both lists keep the order of the trace, so two results can be compared element by element.
struct ReadBack {
  std::vector<std::string> declared;
  std::vector<Terms> asserted;
};

// The names that a trace declares, each made a constant unless the session knows it already, and
// what each assertion reads as.
ReadBack read_back(Front::Session::t& session, const std::string& trace) {
  ReadBack read;
  for (const Sexp& command : SMT2::read_text(trace)) {
    const SMT2::Sexps items = command.items();
    if (items[0].is_atom("declare-fun")) {
      read.declared.push_back(items[1].text());
      // Symbols stay in the session between calls. A second trace read in the same session
      // therefore gets the same constants for the same names, and its assertions can equal those
      // of the first.
      if (!Front::Variables::mem(session.symbols, items[1].text())) {
        Front::ParseInstruction::parse(session, command);
      }
    } else if (items[0].is_atom("assert")) {
      read.asserted.push_back(Front::ParseTerm::terms(session, items.subspan(1)));
    }
  }
  return read;
}

class Dumps : public Program {
 protected:
  Dumps() {
    // A run does not make these itself: without them it fails, as the test with "nowhere" shows.
    fs::create_directories(directory_ / "out/good");
    fs::create_directories(directory_ / "out/SMT_exc");
  }

  // The two engines are asked differently.
  bool ends_on_mcsat(const std::string& problem, const std::string& options) const {
    answers(problem, options + " -filedump out");
    // The parenthesis is left open because a model follows the command's name; a plain (check-sat)
    // does not match.
    return contains(read("out/good/a.trace.smt2"), "(check-sat-assuming-model");
  }
};

TEST_F(Dumps, SuccessLeavesTheInputAndTheLastTrace) {
  // Older content longer than the script: if the file were not truncated, semicolons would remain
  // behind the copy.
  write("out/good/a.smt2", std::string(5000, ';'));
  const std::string writing = "Writing trace to out/good/a.trace.smt2\n";
  // Each of the two checks reports its trace, and both go to one file, so the second replaces the
  // first.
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

// Two names as long as |0| and |a b| need no bars, so they change nothing else in the trace.
TEST_F(Dumps, ATraceNamesTheScriptsSymbolsAsTheScriptDid) {
  const auto run = [&](const std::string& zero, const std::string& ab) {
    answers("(set-logic LIA) (declare-const " + zero + " Int) (declare-const " + ab + " Int)" +
                "(assert (> " + zero + " 0)) (assert (forall ((x Int)) (=> (> x " + ab + ") (> x " +
                zero + ")))) (check-sat)",
            "-filedump out");
    return read("out/good/a.trace.smt2");
  };
  const std::string quoted = run("|0|", "|a b|"), plain = run("nul", "ab_cd");
  EXPECT_EQ(replaced(replaced(quoted, "|0|", "nul"), "|a b|", "ab_cd"), plain);
  EXPECT_TRUE(contains(quoted, "(declare-fun |0| () Int) \n(declare-fun |a b| () Int) \n"));
  // Over the integers |0| > 0 is written as -1 + |0| >= 0.
  EXPECT_TRUE(contains(quoted, "(assert (and (>= (+ (- 1) |0|) 0) name1))"));

  const std::map<std::string, std::string> renaming = {{"0", "nul"}, {"a b", "ab_cd"}};
  auto session = Front::Session::create();
  ReadBack read = read_back(session, quoted);
  for (std::string& name : read.declared) {
    if (!renaming.contains(name)) continue;
    // Binds each plain name to the constant already made for its quoted twin. This must come
    // before the second read_back, which would otherwise declare new constants and yield
    // assertions that differ.
    Front::Variables::permanently_add(session.symbols, renaming.at(name),
                                      Front::Variables::find(session.symbols, name));
    name = renaming.at(name);
  }
  const ReadBack expected = read_back(session, plain);
  EXPECT_EQ(read.declared, expected.declared);
  EXPECT_EQ(read.asserted, expected.asserted);
  // Keeps the comparison above from passing on two empty lists.
  EXPECT_EQ(read.asserted.size(), 5u);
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
  // Input and copy are one file under two spellings, so comparing the paths as strings would not
  // reveal it. Opening the copy for writing before the input is read would empty both.
  EXPECT_EQ(run("-filedump out ./out/good/a.smt2").status, 0);
  EXPECT_EQ(read("out/good/a.smt2"), script);
}

TEST_F(Dumps, AFileThatCannotBeWrittenIsAFailure) {
  EXPECT_TRUE(fails_with(solve(script, "-filedump nowhere"), "nowhere/good/a.smt2"));
  // The device /dev/full opens normally but refuses each write. On the second pass the trace is
  // still linked to it, yet the report must name the input's copy, so that failure has to come
  // first.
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

// With x = a there is no room for y, so the claim fails for every a, but refuting one real at a
// time never finishes.
TEST_F(Dumps, TheTimeSwitchRescuesAGameThatCdclTCannotEnd) {
  // The reasons that CDCL(T) gives hold for one real each.
  const std::string endless =
      "(set-logic LRA) (declare-const a Real)"
      "(assert (forall ((x Real)) (exists ((y Real)) (and (< a y) (< y x))))) (check-sat)";
  EXPECT_TRUE(ends_on_mcsat(endless, "-cdclT-mcsat 1 -cdclT"));
}

}  // namespace
