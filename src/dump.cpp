/*
 * Copies the input and writes a trace of the solver's log into the dump directory. Both go through
 * write_file, which empties its target on opening, so each first checks that the target is not the
 * input itself. The copy is then simply skipped, whereas the trace is refused with an error.
 */
#include "qe/dump.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace qe {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

bool is_same_file(const fs::path& a, const fs::path& b) {
  std::error_code missing;
  // With an error code, a path that does not exist yet gives false instead of an exception.
  return fs::equivalent(a, b, missing);
}

// `mode` applies to a file that does not exist yet. A stream cannot be told one.
template <class Write>
void write_file(const fs::path& path, mode_t mode, Write write) {
  const int descriptor = ::creat(path.c_str(), mode);
  if (descriptor < 0) fail(path);
  std::ofstream file(path, std::ios::binary);
  ::close(descriptor);
  write(file);
  file.close();
  // Closing writes out what is still buffered, so a failure may show only here.
  if (!file) fail(path);
}

}  // namespace

void Dump::copy_input() const {
  const fs::path copy = directory_ / input_.filename();
  if (is_same_file(input_, copy)) return;
  std::ifstream input(input_, std::ios::binary);
  if (!input) fail(input_);
  write_file(copy, 0644, [&](std::ostream& file) {
    char chunk[1024];
    while (input.read(chunk, sizeof chunk).gcount() > 0) file.write(chunk, input.gcount());
  });
  if (input.bad()) fail(input_);
}

void Dump::print_trace(const SolverState& state) const {
  // The / binds tighter than +=, so the suffix joins the file name: a.smt2 gives a.trace.smt2.
  const fs::path trace = directory_ / input_.stem() += ".trace.smt2";
  if (is_same_file(input_, trace))
    throw std::system_error(make_error_code(std::errc::file_exists), trace.string());
  const auto log = Ext::Context::to_sexp(state.context);
  Format::printf("%s@,%!", "Writing trace to " + trace.string());
  write_file(trace, 0666, [&](std::ostream& file) {
    Format::Formatter out(file);
    SolverState::pp_log_raw(out, state, log);
    out.flush();
  });
}

}  // namespace qe
