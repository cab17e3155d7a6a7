// The tokens of the printed form. A comment runs from a semicolon to the end of its line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/failure.hpp"

namespace norvi {

struct Token {
  enum Kind { Open, Close, Numeral, Symbol, QuotedSymbol, End };

  Kind kind = End;
  std::string text = {};
  uint32_t line = 1;
  uint32_t column = 1;

  Failure failure(error_code_t code) const {
    return {.code = code, .line = line, .column = column};
  }
};

class Lexer {
 public:
  explicit Lexer(std::string_view text) : rest_(text) {}

  Token next();

 private:
  char take();
  void skip_blanks();
  void read_quoted(Token& token);

  std::string_view rest_;
  uint32_t line_ = 1;
  uint32_t column_ = 1;
};

/// Whether the text reads as one Symbol.
bool is_plain_symbol(std::string_view text);
/// The QuotedSymbol that reads as this text. It stays on one line.
std::string between_bars(std::string_view text);

}  // namespace norvi
