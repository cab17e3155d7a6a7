// How the front end refuses input that it cannot interpret.
#pragma once

#include <stdexcept>
#include <string>

#include "format/format.hpp"
#include "norvi.h"

namespace Norvi2::SMT2 {

// what() names the exception and quotes the message.
struct Norvi_SMT2_exception : std::runtime_error {
  explicit Norvi_SMT2_exception(const std::string& message);

  std::string message;
};

template <class... Args>
[[noreturn]] void raise_smt2(std::string_view format, const Args&... args) {
  throw Norvi_SMT2_exception(Format::asprintf(format, args...));
}

// These return their argument, unless it is the error value that an unchecked instance lets pass.
// Raising at once keeps the library's message from being overwritten by the next failure.
term_t accepted_term(term_t term);
type_t accepted_type(type_t type);

}  // namespace Norvi2::SMT2
