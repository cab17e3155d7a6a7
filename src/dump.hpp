// The files that -filedump leaves under prefix/kind, a directory that must exist. Any failure to
// read or write throws std::system_error.
#pragma once

#include <filesystem>
#include <string>

#include "qe/solver_state.hpp"

namespace qe {

class Dump {
 public:
  Dump(const std::filesystem::path& prefix, const std::string& kind, std::filesystem::path input)
      : directory_(prefix / kind), input_(std::move(input)) {}

  void copy_input() const;
  // What the state's top context was asked, as a script. It replaces any earlier trace.
  void print_trace(const SolverState& state) const;

 private:
  std::filesystem::path directory_;
  std::filesystem::path input_;
};

}  // namespace qe
