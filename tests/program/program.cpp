/*
 * Gives each test a temporary directory, runs the solver there through a shell, and collects its
 * exit status and the two output files into an Outcome. The helpers build on one another: answers
 * calls solve, which writes the script and calls run.
 */
#include "program.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

Program::Program() {
  std::string name = std::filesystem::temp_directory_path() / "norvi-qe-XXXXXX";
  // mkdtemp fills in the X's within the string itself, so `name` holds the real path only after
  // this call.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  directory_ = name;
}

Program::~Program() { std::filesystem::remove_all(directory_); }

// `setup` is pasted in front of the program and must bring its own "&&". The final exit makes the
// shell outlive the program and report a signal as 128 plus its number, 137 for signal 9, which
// WEXITSTATUS can then extract.
Outcome Program::run(const std::string& arguments, const std::string& setup) const {
  // A game that goes round in circles must fail its test, and not outlive it.
  const std::string command = "cd '" + directory_.string() + "' && ulimit -t 300 && " + setup +
                              " '" PROGRAM "' >stdout 2>stderr " + arguments + "; exit $?";
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), read("stdout"), read("stderr")};
}

Outcome Program::solve(const std::string& script, const std::string& options) const {
  write("a.smt2", script);
  return run("a.smt2 " + options);
}

std::string Program::answers(const std::string& script, const std::string& options) const {
  const Outcome outcome = solve(script, options);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return outcome.out;
}

void Program::write(const std::string& path, const std::string& content) const {
  std::ofstream(directory_ / path, std::ios::binary) << content;
}

std::string Program::read(const std::string& path) const {
  std::ostringstream content;
  // A file that cannot be opened reads as an empty string.
  content << std::ifstream(directory_ / path, std::ios::binary).rdbuf();
  return content.str();
}

testing::AssertionResult contains(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no \"" << part << "\" in:\n" << text.substr(0, 2000);
}

testing::AssertionResult fails_with(const Outcome& outcome, const std::string& part) {
  // The part is sought only from the report onwards, so earlier output on stderr cannot satisfy
  // it.
  const size_t report = outcome.err.find("Fatal error: exception ");
  if (outcome.status == 2 && report != std::string::npos)
    return contains(outcome.err.substr(report), part);
  return testing::AssertionFailure() << "status " << outcome.status << '\n'
                                     << outcome.out << outcome.err;
}
