#include "format/symbol.hpp"

#include <algorithm>

namespace Format {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_symbol_character(char c) {
  constexpr std::string_view others = "~!@$%^&*_-+=<>.?/";
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         others.find(c) != others.npos;
}

// A numeral or a decimal starts with a digit, so excluding those covers them too.
bool is_simple_symbol(std::string_view name) {
  return !name.empty() && !is_digit(name.front()) && std::ranges::all_of(name, is_symbol_character);
}

// The reader also takes a signed number, such as -5 or -1/2, for the number it spells.
bool spells_signed_number(std::string_view name) {
  return name.size() > 1 && (name[0] == '-' || name[0] == '+') &&
         (is_digit(name[1]) || name[1] == '.');
}

}  // namespace

bool needs_bars(std::string_view name) {
  return !is_simple_symbol(name) || is_reserved(name) || spells_signed_number(name);
}

bool can_be_written(std::string_view name) { return name.find_first_of("|\\") == name.npos; }

bool is_reserved(std::string_view word) {
  // clang-format off
  static constexpr std::string_view words[] = {
      "!", "_", "as", "BINARY", "DECIMAL", "exists", "HEXADECIMAL", "forall", "let", "match",
      "NUMERAL", "par", "STRING",
      "assert", "check-sat", "check-sat-assuming", "declare-const", "declare-datatype",
      "declare-datatypes", "declare-fun", "declare-sort", "define-fun", "define-fun-rec",
      "define-funs-rec", "define-sort", "echo", "exit", "get-assertions", "get-assignment",
      "get-info", "get-model", "get-option", "get-proof", "get-unsat-assumptions",
      "get-unsat-core", "get-value", "pop", "push", "reset", "reset-assertions", "set-info",
      "set-logic", "set-option"};
  // clang-format on
  return std::ranges::find(words, word) != std::end(words);
}

}  // namespace Format
