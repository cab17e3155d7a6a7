// Script text to s-expressions, by SMT-LIB's lexical rules. Quoted symbols and string literals
// become atoms without their delimiters, and |x| is just x, as x needs no bars.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "format/sexp.hpp"

namespace Norvi2::SMT2 {

// Lines and columns count from 1.
struct SyntaxError : std::runtime_error {
  SyntaxError(const std::string& problem, size_t line, size_t column);

  size_t line;
  size_t column;
};

std::vector<Format::Sexp> read_text(std::string_view text);
// Throws std::system_error if the file cannot be read.
std::vector<Format::Sexp> read_file(const std::string& path);

}  // namespace Norvi2::SMT2
