/*
 * Spells names and handles as symbols and recognises the reserved spellings. Writing joins a
 * prefix to a decimal number, and reading goes through number_after, which undoes that. spell_name
 * consults the same readers, so a name stays bare only where no reserved symbol could be meant by
 * it.
 */
#include "text/symbols.hpp"

#include <charconv>

#include "text/lexer.hpp"
#include "text/operators.hpp"

namespace norvi {
namespace {

constexpr std::string_view kTermPrefix = "t!";
constexpr std::string_view kTypePrefix = "tau!";
constexpr std::string_view kAbbreviationPrefix = "s!";

/// The number after the prefix, or a negative one.
int32_t number_after(std::string_view prefix, std::string_view symbol) {
  if (!symbol.starts_with(prefix)) return -1;
  int32_t number = -1;
  const char* end = symbol.data() + symbol.size();
  // The digits must reach the end of the symbol: "t!12" gives 12, while "t!12x" stops at the x and
  // gives -1. For "t!" alone, or a number too large for int32_t, from_chars leaves number at -1.
  return std::from_chars(symbol.data() + prefix.size(), end, number).ptr == end ? number : -1;
}

std::string numbered(std::string_view prefix, size_t number) {
  return std::string(prefix) + std::to_string(number);
}

bool is_reserved(std::string_view symbol) {
  for (std::string_view prefix : {kTermPrefix, kTypePrefix, kAbbreviationPrefix})
    if (number_after(prefix, symbol) >= 0) return true;
  // The loop has settled the numbered symbols, so only true, false, Bool, Int and Real can give a
  // handle here.
  return !reserved_term(symbol).is_null() || !reserved_type(symbol).is_null();
}

}  // namespace

std::string spell_name(const std::string& name, bool is_function) {
  const bool clashes = is_reserved(name) || (is_function && is_keyword(name));
  return is_plain_symbol(name) && !clashes ? name : between_bars(name);
}

std::string spell_handle(Term t) { return numbered(kTermPrefix, t.handle()); }
std::string spell_handle(Type type) { return numbered(kTypePrefix, type.handle()); }
std::string abbreviation(size_t number) { return numbered(kAbbreviationPrefix, number); }

Term reserved_term(std::string_view symbol) {
  if (symbol == "true") return true_term;
  if (symbol == "false") return false_term;
  const int32_t handle = number_after(kTermPrefix, symbol);
  return handle < 0 ? Term() : Term::checked(handle);
}

Type reserved_type(std::string_view symbol) {
  if (symbol == "Bool") return bool_type;
  if (symbol == "Int") return int_type;
  if (symbol == "Real") return real_type;
  const int32_t handle = number_after(kTypePrefix, symbol);
  return handle < 0 ? Type() : Type::checked(handle);
}

}  // namespace norvi
