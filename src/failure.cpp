/*
 * Reports a fatal failure on standard error and ends the process. trap_failures comes first and
 * turns exhausted memory into a direct report and a failed write into an ordinary error; other
 * exceptions reach exit_with, which names them through describe. Both ways out end in _Exit, which
 * runs no destructors and flushes no streams, so output has to be flushed before it.
 */
#include "qe/failure.hpp"

#include <gmp.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <new>
#include <system_error>

#include "support/ext.hpp"
#include "timer/timer.hpp"

namespace qe {
namespace {

// Allocates nothing.
[[noreturn]] void exit_reporting(const char* description) {
  std::cout.flush();
  std::cerr << "Fatal error: exception " << description << std::endl;
  std::_Exit(failure_status);
}

[[noreturn]] void out_of_memory() { exit_reporting("Out_of_memory"); }

void* reallocate(void* block, size_t, size_t size) {
  block = std::realloc(block, size);
  if (!block) out_of_memory();
  return block;
}

void* allocate(size_t size) { return reallocate(nullptr, 0, size); }

template <class Exception>
bool is(const std::exception& failure) {
  // A derived class matches as well, so a filesystem_error is described as a Sys_error.
  return dynamic_cast<const Exception*>(&failure) != nullptr;
}

// The exceptions that are not named here name themselves.
std::string describe(const std::exception& failure) {
  const std::string quoted = std::string("(\"") + failure.what() + "\")";
  if (is<Failure>(failure)) return "Failure" + quoted;
  if (is<std::invalid_argument>(failure)) return "Invalid_argument" + quoted;
  if (is<std::system_error>(failure)) return "Sys_error" + quoted;
  if (is<TimerException>(failure)) return "TimerException" + quoted;
  if (is<std::bad_alloc>(failure)) return "Out_of_memory";
  return failure.what();
}

}  // namespace

void trap_failures() {
  // With the signal ignored, a write to a closed pipe fails with an error that the stream records.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::set_new_handler(out_of_memory);
  // Null keeps GMP's own release function, which calls free and so matches realloc.
  mp_set_memory_functions(allocate, reallocate, nullptr);
  Ext::Global::set_out_of_mem_callback(out_of_memory);
}

void flush_output() {
  Format::std_formatter().flush();
  if (Format::std_formatter().failed())
    throw std::system_error(std::make_error_code(std::errc::io_error), "standard output");
}

void exit_with(const std::exception& failure) {
  Format::std_formatter().flush();
  Format::err_formatter().flush();
  exit_reporting(describe(failure).c_str());
}

void exit_with_success() {
  flush_output();
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace qe
