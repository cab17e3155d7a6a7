// The command line, and the course of a run from the script to the dump files.
#include <iostream>

#include "qe/dump.hpp"
#include "qe/failure.hpp"
#include "qe/script.hpp"
#include "smt2/smt2.hpp"
#include "support/command_options.hpp"
#include "tracing/tracing.hpp"

namespace qe {
namespace {

using Command_options::Engine;

// Keeps the engine options from overriding one another: after -mcsat, a later -cdclT throws
// instead of silently winning.
void force_fail() {
  if (Command_options::qsolver) throw Failure("Trying to force solver more than once.");
}

// The engine is captured by value and set only when the parser meets the option, not when the
// table is built.
Arg::Flag force(Engine engine) {
  return [engine] {
    force_fail();
    Command_options::qsolver = engine;
  };
}

void set_time_limit(int seconds) {
  force_fail();
  Command_options::cdclT_mcsat = seconds;
}

// The actions write straight into the global options as they are parsed. A count below one is
// raised, so -under 0 means 1.
std::vector<Arg::Option> options() {
  std::vector<Arg::Option> table = {
      {"-under",
       {[](int n) { Command_options::underapprox = std::max(n, 1); }},
       "\t\tDesired number of underapproximations in SAT answers (default is 1)"},
      {"-no_bv_invert",
       {[] { Command_options::bv_invert = false; }},
       "\tDisables invertibility conditions for BV (default is false, i.e. invertibility "
       "conditions are computed)"},
      {"-mcsat", {force(Engine::MCSAT)}, "\t\tForces usage of MCSAT"},
      {"-cdclT", {force(Engine::CDCLT)}, "\t\tForces usage of CDCL(T)"},
      {"-cdclT-mcsat",
       {set_time_limit},
       "X \tIn BV: tries CDCL(T) for up to X seconds, then switches to MCSAT; no effect if logic "
       "is not BV"},
  };
  for (Arg::Option& option : Tracing::options()) table.push_back(std::move(option));
  return table;
}

// Returns the name of the script.
std::string read_command_line(const std::vector<std::string>& arguments) {
  // Parsing runs the option actions, so tracing is compiled only afterwards, when its own options
  // have taken effect.
  const std::vector<std::string> files = Arg::parse(arguments, options(), "QE in Norvi");
  Tracing::compile();
  if (files.empty()) throw Failure("Too few arguments in the command");
  if (files.size() > 1) throw Failure("Too many arguments in the command");
  return files[0];
}

void run(const std::string& file) {
  // Without a prefix no dump is written, and the run only prints its answers.
  const std::optional<std::string>& prefix = Tracing::filedump();
  try {
    // This box stays open while the script prints its answers. Both the normal end and the SMT2
    // handler close it and flush.
    Format::printf("@[<v>");
    const std::vector<SolverState> states = Solver::treat(file);
    if (prefix) {
      const Dump dump(*prefix, "good", file);
      dump.copy_input();
      // The states arrive with the latest first, so walking them backwards prints the traces in
      // the order of the script's checks.
      for (auto state = states.rbegin(); state != states.rend(); ++state) dump.print_trace(*state);
    }
    Format::printf("@]%!");
  } catch (const Norvi2::SMT2::Norvi_SMT2_exception& error) {
    // The states are lost with the exception, so only the input can be dumped here.
    if (prefix) Dump(*prefix, "SMT_exc", file).copy_input();
    Format::printf("@[SMT2 error: %s@]@,", error.message);
    Format::printf("Backtrace is:@,@[%s@]@]%!", "");
    // Rethrown so that main still ends the process as a failure.
    throw;
  }
}

void run_command(const std::vector<std::string>& arguments) {
  if (!Ext::Global::has_mcsat()) throw Failure("The library has no MCSAT");
  try {
    run(read_command_line(arguments));
  } catch (const Arg::Help& help) {
    // A request for help arrives as an exception but is a normal end: control returns to main,
    // which exits with success.
    std::cout << help.what();
  }
}

}  // namespace
}  // namespace qe

int main(int argc, char** argv) {
  // Comes before anything that can fail, so that the traps are in place for the whole run.
  qe::trap_failures();
  try {
    qe::run_command({argv + 1, argv + argc});
    qe::exit_with_success();
  } catch (const Arg::Bad& mistake) {
    // A mistake in the command line gets a plain message and a returned status; other exceptions
    // go through exit_with.
    std::cerr << "norvi-qe: " << mistake.what();
    return qe::failure_status;
  } catch (const std::exception& failure) {
    qe::exit_with(failure);
  }
}
