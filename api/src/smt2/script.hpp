// Whole scripts. A file is read to its end before anything runs, so a truncated one does nothing.
#pragma once

#include <string>
#include <vector>

#include "smt2/session.hpp"

namespace Norvi2::SMT2 {

template <class Api>
struct Scripts {
  static std::vector<Sexp> load_file(const std::string& path);
  // Stops at (exit).
  static void process_all(SessionState& session, Sexps commands);
  // In a new session, which only the script's own (exit) ends.
  static void process_file(const std::string& path, int verbosity = 0);
};

}  // namespace Norvi2::SMT2
