/*
 * Runs the commands of a script one after another in a single session. The file is parsed before
 * the session is created, so a syntax error is thrown before the library is initialised.
 */
#include "smt2/script.hpp"

#include "smt2/parse_instruction.hpp"
#include "smt2/reader.hpp"

namespace Norvi2::SMT2 {

template <class Api>
std::vector<Sexp> Scripts<Api>::load_file(const std::string& path) {
  return read_file(path);
}

template <class Api>
void Scripts<Api>::process_all(SessionState& session, Sexps commands) {
  for (const Sexp& command : commands) {
    // Tested before each command, so nothing after (exit) is echoed or run.
    if (session.exited) return;
    print(session.verbosity, 3, "%a@,", Ext::pp_sexp, command);
    InstructionParser<Api>::parse(session, command);
  }
}

template <class Api>
void Scripts<Api>::process_file(const std::string& path, int verbosity) {
  const std::vector<Sexp> commands = load_file(path);
  SessionState session = Sessions<Api>::create(verbosity);
  print(verbosity, 0, "@[<v>");
  print(verbosity, 1, "Loading sexps done: %i of them were found.@,", commands.size());
  process_all(session, commands);
  print(verbosity, 0, "@]");
}

NORVI_SMT2_INSTANTIATE(Scripts);

}  // namespace Norvi2::SMT2
